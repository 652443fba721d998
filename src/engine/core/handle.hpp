#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something pending that will call back later. Whoever runs it owns it; callers hold a `Handle`.
class Task {
public:
    virtual ~Task() = default;

    /// Once this has been called the task never calls back.
    void cancel() {
        if (!std::exchange(over_, true)) {
            on_cancel();
        }
    }
    /// Marks the task as having run its course.
    void finish() { over_ = true; }
    [[nodiscard]] bool over() const { return over_; }
    virtual void set_paused(bool /*paused*/) {}

private:
    virtual void on_cancel() {}

    bool over_ = false;
};

/// The caller's hold on a pending task: dropping or reassigning it cancels the task.
///
/// It may be dropped from inside the task's own callback, and may outlive the engine.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept {
        const Handle previous(std::exchange(task_, std::move(other.task_)));
        return *this;
    }
    ~Handle() { cancel(); }

    void cancel() {
        if (const auto task = std::exchange(task_, {}).lock()) {
            task->cancel();
        }
    }
    /// Fire and forget: the task goes on without an owner.
    void detach() { task_.reset(); }
    /// Holds or continues a timer or a transition.
    void set_paused(bool paused) {
        if (const auto task = task_.lock()) {
            task->set_paused(paused);
        }
    }
    /// False once the task is cancelled or its last callback has begun.
    [[nodiscard]] bool active() const {
        const auto task = task_.lock();
        return task && !task->over();
    }

private:
    std::weak_ptr<Task> task_;
};

using Timer = Handle;
using Transition = Handle;
using Subscription = Handle;
using Request = Handle;

}  // namespace engine
