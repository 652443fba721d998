/*
 * Hands out the bands of a job by a counter under one mutex, to the calling thread and the workers
 * alike. Each shared run raises a round number that wakes the workers; all then claim bands until
 * the counter reaches the count, and the caller waits for the bands still running. A band's
 * exception is caught and kept, so that a run ends by logging one failure at most. The runs share
 * this state, so one must return before the next begins.
 */
#include "host/cpu/pool.hpp"

#include <iostream>
#include <utility>

namespace host::cpu {
namespace {

/// What `job` threw for `band`; nothing when it ended well.
std::exception_ptr failure_of(const std::function<void(int)>& job, int band) {
    try {
        job(band);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void give_up(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << "a frame was given up: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "a frame was given up: a band of it failed\n";
    }
}

}  // namespace

Pool::Pool(int threads) : threads_(threads) {}

Pool::~Pool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void Pool::run(int count, const std::function<void(int)>& job) {
    if (count <= 1 || threads_ <= 1) {
        for (int band = 0; band < count; ++band) {
            if (const std::exception_ptr failure = failure_of(job, band)) {
                give_up(failure);
                return;
            }
        }
        return;
    }
    while (static_cast<int>(workers_.size()) < threads_ - 1) {
        workers_.emplace_back([this] { work(); });
    }
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    ++round_;
    wake_.notify_all();
    take(lock);
    done_.wait(lock, [&] { return next_ == count_ && busy_ == 0; });
    // A worker that wakes late then finds no job and sleeps again, rather than calling one whose
    // caller has gone on.
    job_ = nullptr;
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    lock.unlock();
    if (failure) {
        give_up(failure);
    }
}

void Pool::work() {
    std::unique_lock lock(mutex_);
    for (std::uint64_t seen = 0;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) {
            return;
        }
        seen = round_;
        take(lock);
    }
}

void Pool::take(std::unique_lock<std::mutex>& lock) {
    while (job_ && next_ < count_) {
        const int band = next_++;
        // Counted before the lock is let go, so that `run` cannot see all bands claimed and none
        // busy while this one is starting.
        ++busy_;
        lock.unlock();
        const std::exception_ptr failure = failure_of(*job_, band);
        lock.lock();
        --busy_;
        if (failure) {
            if (!failure_) {
                failure_ = failure;
            }
            next_ = count_;
        }
    }
    done_.notify_all();
}

}  // namespace host::cpu
