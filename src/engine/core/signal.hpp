#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

/// Listeners that may add, remove and dispatch while they are being called. One added during a dispatch is first
/// called by the next; one removed is not called again.
template <class Signature>
class Listeners {
public:
    Subscription listen(std::function<Signature> listener) {
        if (dispatching_ == 0) {
            std::erase_if(slots_, [](const auto& slot) { return slot->over(); });
        }
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Subscription(slot);
    }

    [[nodiscard]] std::size_t size() const {
        return static_cast<std::size_t>(std::ranges::count_if(slots_, [](const auto& slot) { return !slot->over(); }));
    }

protected:
    enum class Order { oldest_first, newest_first };

    /// Hands each listener to `call` until that answers true.
    template <class Call>
    bool visit(Order order, Call call) {
        const Dispatching scope(dispatching_);
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Slot& slot = *slots_[order == Order::oldest_first ? i : count - 1 - i];
            if (!slot.over() && call(slot.listener)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Slot : Task {
        std::function<Signature> listener;
    };
    struct Dispatching {
        explicit Dispatching(int& counter) : depth(++counter) {}
        ~Dispatching() { --depth; }
        int& depth;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    int dispatching_ = 0;
};

/// An event that every listener hears, at once and oldest first.
template <class Event>
class Signal : public Listeners<void(const Event&)> {
public:
    void dispatch(const Event& event) {
        this->visit(Signal::Order::oldest_first, [&](const auto& listener) {
            listener(event);
            return false;
        });
    }
};

/// An event that goes to the newest listener first and stops where one answers true.
template <class Event>
class Chain : public Listeners<bool(const Event&)> {
public:
    /// Answers whether a listener consumed it.
    bool dispatch(const Event& event) {
        return this->visit(Chain::Order::newest_first, [&](const auto& listener) { return listener(event); });
    }
};

}  // namespace engine
