/*
 * Keeps timers and transitions in one list and fires them on a clock that moves only in advance().
 * Each step there picks the earliest running entry, sets the clock to its due time, fires it
 * inside a turn and clears out finished entries, until nothing is due by the target time or the
 * turns are halted. An entry with a motion is a transition, which falls due at the end of its
 * delay and again at its own end.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// The shortest period, and the delay that breaks an endless chain of 0 ms timers.
constexpr Duration tick{1};
constexpr int most_callbacks_at_one_instant = 10'000;

Duration not_negative(Duration duration) {
    return duration > Duration::zero() ? duration : Duration::zero();
}

}  // namespace

struct Scheduler::Entry : Task {
    explicit Entry(const Duration& clock) : clock(clock) {}

    void set_paused(bool paused) override {
        if (paused && !paused_at) {
            paused_at = clock;
        } else if (!paused && paused_at) {
            // The due time moves by the length of the pause: due at 100, paused at 40 and resumed
            // at 70, the entry falls due at 130.
            due += clock - *std::exchange(paused_at, {});
        }
    }
    [[nodiscard]] bool running() const { return !over() && !paused_at; }

    const Duration& clock;
    Duration due{};
    std::uint64_t order = 0;
    std::optional<Duration> paused_at;
    Callback callback;
    Duration period{};
    int firings_left = 1;
    std::optional<Motion> motion;
    bool moving = false;  ///< a transition whose delay is over; `due` is then its end
};

Scheduler::Scheduler(Turns& turns) : turns_(turns) {}

Scheduler::~Scheduler() = default;

std::shared_ptr<Scheduler::Entry> Scheduler::arm(Duration delay) {
    // Once 10,000 entries have fired at one instant, new ones fall due at least a tick later. The
    // clock can then move on, and advance() does not loop for ever on timers that rearm with no
    // delay.
    const Duration least = fired_at_this_instant_ < most_callbacks_at_one_instant ? Duration::zero() : tick;
    auto entry = std::make_shared<Entry>(now_);
    entry->due = now_ + std::max(least, not_negative(delay));
    entry->order = ++armed_;
    entries_.push_back(entry);
    return entry;
}

Timer Scheduler::after(Duration delay, Callback callback) {
    const auto entry = arm(delay);
    entry->callback = std::move(callback);
    return Timer(entry);
}

Timer Scheduler::every(Duration period, Callback callback, int count) {
    period = std::max(tick, not_negative(period));
    const auto entry = arm(period);
    entry->callback = std::move(callback);
    entry->period = period;
    entry->firings_left = count;
    return Timer(entry);
}

std::shared_ptr<Task> Scheduler::start(Motion motion) {
    motion.time = not_negative(motion.time);
    // With no delay and no on_start there is nothing to wait for, so the transition begins inside
    // this call and reports progress 0 before it returns.
    const bool at_once = motion.delay <= Duration::zero() && !motion.on_start;
    auto entry = arm(at_once ? motion.time : motion.delay);
    entry->motion = std::move(motion);
    if (at_once) {
        entry->moving = true;
        entry->motion->on_progress(0);
    }
    return entry;
}

void Scheduler::advance(Duration elapsed) {
    const Duration end = now_ + not_negative(elapsed);
    for (auto entry = first_due(end); entry && !turns_.halted(); entry = first_due(end)) {
        move_clock_to(entry->due);
        ++fired_at_this_instant_;
        turns_.run(entry->motion ? "transition" : "timer", [&] { fire(*entry); });
        drop_finished();
    }
    move_clock_to(end);
    drop_finished();
}

std::shared_ptr<Scheduler::Entry> Scheduler::first_due(Duration limit) const {
    const std::shared_ptr<Entry>* first = nullptr;
    for (const auto& entry : entries_) {
        if (entry->running() && entry->due <= limit &&
            (!first || std::tie(entry->due, entry->order) < std::tie((*first)->due, (*first)->order))) {
            first = &entry;
        }
    }
    return first ? *first : nullptr;
}

void Scheduler::move_clock_to(Duration time) {
    // Leaving early when time stands still keeps the count of firings at this instant; resetting
    // it would defeat the limit in arm().
    if (time <= now_) {
        return;
    }
    now_ = time;
    fired_at_this_instant_ = 0;
    for (const auto& entry : entries_) {
        // A motion of zero time is left out because the division would be by zero. For the rest, a
        // time of 200 with due at 500 and the clock at 450 gives 1 - 50 / 200 = 0.75.
        if (entry->moving && entry->running() && entry->motion->time > Duration::zero()) {
            entry->motion->on_progress(std::clamp(1 - (entry->due - now_) / entry->motion->time, 0.0, 1.0));
        }
    }
}

void Scheduler::fire(Entry& entry) {
    if (!entry.motion) {
        // The count and the next due time are settled before the callback runs, so a callback that
        // pauses or cancels its own timer acts on the new state. A count of forever is 0 and is
        // not decremented.
        if (entry.firings_left != forever && --entry.firings_left == 0) {
            entry.finish();
        }
        entry.due += entry.period;
        entry.callback();
        return;
    }
    const Motion& motion = *entry.motion;
    const bool starting = !std::exchange(entry.moving, true);
    if (starting) {
        entry.due += motion.time;
    } else {
        entry.finish();
    }
    motion.on_progress(starting ? 0 : 1);
    if (const Callback& callback = starting ? motion.on_start : motion.on_complete) {
        callback();
    }
}

void Scheduler::drop_finished() {
    // Freeing a callback frees what it holds, which may arm or cancel others: the list must be whole by then.
    std::size_t kept = 0;
    for (auto& entry : entries_) {
        if (entry->over()) {
            finished_.push_back(std::move(entry));
        } else {
            std::swap(entries_[kept++], entry);
        }
    }
    entries_.resize(kept);
    finished_.clear();
}

std::optional<Duration> Scheduler::next_due() const {
    std::optional<Duration> next;
    for (const auto& entry : entries_) {
        if (entry->running()) {
            const Duration due = entry->moving ? now_ : entry->due;
            next = std::min(next.value_or(due), due);
        }
    }
    return next;
}

std::size_t Scheduler::timer_count() const {
    // Cancelled entries stay in the list until the next drop_finished(), hence the test for
    // over(); paused ones still count.
    return std::ranges::count_if(entries_, [](const auto& entry) { return !entry->over() && !entry->motion; });
}

std::size_t Scheduler::transition_count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return !entry->over() && entry->motion; });
}

}  // namespace engine
