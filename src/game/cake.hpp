#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/room.hpp"
#include "game/steps.hpp"

namespace game {

/// An item on the cake. Its pictures go with it.
struct PlacedObject {
    const Record* record = nullptr;
    engine::Owned<engine::Image> picture;
    engine::Owned<engine::Group> masked_group;   ///< holds the picture of an item that has a mask
    engine::Owned<engine::Image> backdrop_copy;  ///< of a fixed item that cannot be eaten
};

/// The cake being built: its steps, and a picture for everything that they say lies on it.
class Cake {
public:
    /// `mask_scale` is the size of a mask's pixel, in units.
    Cake(Room& room, const Places& places, double mask_scale) : room_(room), places_(places), mask_scale_(mask_scale) {}

    [[nodiscard]] const Steps& steps() const { return steps_; }
    /// Oldest first.
    [[nodiscard]] std::span<const PlacedObject> placed() const { return placed_; }
    /// That of the newest item that has one.
    [[nodiscard]] engine::Ref<engine::Group> masked_group() const;

    void place_fixed(const Record& item);
    /// Mirrored when either the record or `flip` says so, but not both.
    engine::Image& place_free(const Record& item, engine::Point position, bool flip);
    /// Those of the current step.
    void drop_backdrop_copies();

    void next() { steps_.next(); }
    Steps::Back back();
    void reset();

private:
    PlacedObject& place(const Record& item, engine::Point position, engine::Point anchor);

    Room& room_;
    const Places& places_;
    double mask_scale_;
    Steps steps_;
    std::vector<PlacedObject> placed_;
};

}  // namespace game
