#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/time.hpp"
#include "engine/core/turns.hpp"

namespace engine {

/// The run's clock, with its timers and transitions.
///
/// Callbacks run in order of due time, and in order of arming among equals. Inside one, `now()` is its due time, so
/// chains do not drift with the frame rate.
class Scheduler {
public:
    using Callback = std::function<void()>;
    static constexpr int forever = 0;

    /// What a transition does, apart from what it moves.
    struct Motion {
        Duration delay{};
        Duration time{};
        Callback on_start;
        std::function<void(double)> on_progress;  ///< 0 first, 1 last; must not arm or cancel anything
        Callback on_complete;
    };

    explicit Scheduler(Turns& turns);
    ~Scheduler();

    /// Time since the run began, suspensions left out.
    [[nodiscard]] Duration now() const { return now_; }

    /// A one-shot timer. A delay of 0 means a later turn.
    Timer after(Duration delay, Callback callback);
    /// A timer that fires `count` times, first after one period.
    Timer every(Duration period, Callback callback, int count = forever);
    /// The base of `Object::animate`, which most callers want instead.
    std::shared_ptr<Task> start(Motion motion);

    /// Moves the clock on, running whatever falls due.
    void advance(Duration elapsed);
    /// When the clock next has to be advanced: `now()` while a transition is under way.
    [[nodiscard]] std::optional<Duration> next_due() const;

    [[nodiscard]] std::size_t timer_count() const;
    [[nodiscard]] std::size_t transition_count() const;

private:
    struct Entry;

    std::shared_ptr<Entry> arm(Duration delay);
    [[nodiscard]] std::shared_ptr<Entry> first_due(Duration limit) const;
    void move_clock_to(Duration time);
    void fire(Entry& entry);
    void drop_finished();

    Turns& turns_;
    Duration now_{};
    std::uint64_t armed_ = 0;
    int fired_at_this_instant_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> finished_;
};

}  // namespace engine
