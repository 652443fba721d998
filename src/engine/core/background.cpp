/*
 * Runs queued jobs one after another on a single worker thread; callers and worker meet at one
 * mutex, which guards the queue and the working flag.
 */
#include "engine/core/background.hpp"

namespace engine {

Background::Background() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

Background::~Background() {
    finish();
}

void Background::run(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    queued_.notify_one();
}

void Background::finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void Background::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        working_ = true;
        // The lock is released while the job runs, so a job may itself call run(). It must not
        // call finish(), which would wait for ever on working_.
        lock.unlock();
        try {
            job();
        } catch (
            ...) {  // NOLINT(bugprone-empty-catch): a job tells no one, so one that fails leaves only itself undone
        }
        lock.lock();
        working_ = false;
        done_.notify_all();
    }
}

}  // namespace engine
