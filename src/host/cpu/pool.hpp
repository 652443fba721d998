#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host::cpu {

/// Threads that each take the bands of a frame until none is left, started the first time a frame has bands enough to
/// share out.
class Pool {
public:
    /// `threads` counts the calling thread.
    explicit Pool(int threads);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    /// Runs `job` for each of `count` bands, on this thread too, and returns when all are done. A band that throws
    /// gives up its frame: the bands not yet begun are left, and once the others have ended the frame is logged, in one
    /// line, as given up.
    void run(int count, const std::function<void(int)>& job);

private:
    void work();
    void take(std::unique_lock<std::mutex>& lock);

    int threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, busy_ = 0;
    std::exception_ptr failure_;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;  // last, so that they are joined before the rest goes
};

}  // namespace host::cpu
