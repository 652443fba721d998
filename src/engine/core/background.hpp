#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Work that the event thread hands off and does not wait for, such as writing a file: one job at a time, on a thread
/// of its own, in the order given. A job tells the app nothing, so nothing of the app can be left to it: it owns
/// what it uses, or uses what outlives the engine. Whatever is queued is done before the engine goes.
class Background {
public:
    Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background();

    void run(std::function<void()> job);
    /// Waits until every job queued so far is done.
    void finish();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    bool working_ = false;
    std::jthread thread_;  // last, so that it has stopped before the rest goes
};

}  // namespace engine
