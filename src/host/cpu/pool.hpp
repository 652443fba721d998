#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host::cpu {

/// Threads that each take bands until none is left, made once.
class Pool {
public:
    /// `threads` counts the calling thread.
    explicit Pool(int threads);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    /// Runs `job` for each of `count` bands, on this thread too, and returns when all are done.
    void run(int count, const std::function<void(int)>& job);

private:
    void work();
    void take(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, busy_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;  // last, so that they are joined before the rest goes
};

}  // namespace host::cpu
