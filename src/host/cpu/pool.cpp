#include "host/cpu/pool.hpp"

namespace host::cpu {

Pool::Pool(int threads) {
    for (int i = 1; i < threads; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

Pool::~Pool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void Pool::run(int count, const std::function<void(int)>& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    ++round_;
    wake_.notify_all();
    take(lock);
    done_.wait(lock, [&] { return next_ == count_ && busy_ == 0; });
    job_ = nullptr;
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
        ++busy_;
        lock.unlock();
        (*job_)(band);
        lock.lock();
        --busy_;
    }
    done_.notify_all();
}

}  // namespace host::cpu
