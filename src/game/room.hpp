#pragma once

#include <cstddef>

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "game/places.hpp"

namespace game {

/// The layers of the game scene. Those of `main` stand here from the bottom up.
struct Room {
    /// The cake's place in `main`, counted from 1.
    static constexpr std::size_t cake_place = 6;

    Room(engine::Group& view, const Places& places);

    /// Signs a picture that is about to be taken of `main`, for as long as the result is kept.
    [[nodiscard]] engine::Owned<engine::Image> add_logo() const;

    /// A second room behind every scene, which shows while they fade.
    engine::Owned<engine::Group> capture_group;
    engine::Group& main;

    engine::Image& background;
    engine::Image& table;
    engine::Group& back_eat;
    engine::Image& candle_light;
    engine::Image& plate;
    engine::Group& cake;
    engine::Group& smoke;  ///< a group of its own, so that it drifts on when the cake becomes a still picture
    engine::Group& bar;
    engine::Group& popup;
    engine::Group& interface;
    engine::Group& particles;
};

}  // namespace game
