/*
 * Keeps one signal per event type in a map keyed by the type's runtime identity, and creates it
 * when that type is first listened for or dispatched. Channels sit behind a type-erased base, so
 * listeners can be counted without knowing the event type. A channel, once made, stays for the
 * life of the bus.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/signal.hpp"

namespace engine {

/// The global event bus. An event's type is its name: any struct can be dispatched and listened for.
class EventBus {
public:
    template <class Event>
    Subscription listen(std::function<void(const Event&)> listener) {
        return signal<Event>().listen(std::move(listener));
    }

    /// Every listener has run when this returns.
    template <class Event>
    void dispatch(const Event& event) {
        signal<Event>().dispatch(event);
    }

    template <class Event>
    [[nodiscard]] bool has_listeners() const {
        // Looks up without creating a channel, which keeps this const and the map unchanged.
        const auto found = channels_.find(typeid(Event));
        return found != channels_.end() && found->second->size() > 0;
    }

    [[nodiscard]] std::size_t listener_count() const {
        std::size_t count = 0;
        for (const auto& [type, channel] : channels_) {
            count += channel->size();
        }
        return count;
    }

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        [[nodiscard]] virtual std::size_t size() const = 0;
    };
    template <class Event>
    struct Channel : AnyChannel {
        [[nodiscard]] std::size_t size() const override { return signal.size(); }
        Signal<Event> signal;
    };

    template <class Event>
    Signal<Event>& signal() {
        auto& channel = channels_[typeid(Event)];
        if (!channel) {
            channel = std::make_unique<Channel<Event>>();
        }
        // The cast holds because the key and the channel's type come from the same Event.
        return static_cast<Channel<Event>&>(*channel).signal;
    }

    std::map<std::type_index, std::unique_ptr<AnyChannel>> channels_;
};

}  // namespace engine
