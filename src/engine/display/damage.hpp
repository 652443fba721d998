#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/display/painter.hpp"

namespace engine {

/// Where a screen's draw list differs from the one drawn before it.
///
/// Each owner of quads is compared with itself: its quads, their state, the drawings of their textures and the owners
/// that its quads stand around. One that changed, appeared or vanished damages its old and its new bounds; one that
/// only changed its place among the others damages its bounds.
class Damage {
public:
    /// More rectangles than this become one around them all.
    static constexpr std::size_t most_rects = 8;

    /// Compares `list`, whose quads came from `origins`, with the list last compared, and answers the rectangles that
    /// may look different, in whole pixels within `viewport`, or just `viewport` when that is nearly all of it. The
    /// first list, one on another viewport and one after `forget` answer `viewport`.
    const std::vector<Rect>& compare(const DrawList& list, std::span<const QuadOrigin> origins, const Rect& viewport);
    /// Whether the last answer was the whole viewport.
    [[nodiscard]] bool whole() const { return whole_; }
    void forget() { viewport_.reset(); }

private:
    struct Painted {
        const void* owner;
        std::optional<Rect> bounds;
        std::uint64_t digest;
    };
    /// What each owner painted, in the order of its first quad.
    struct Screen {
        std::vector<Painted> painted;
        std::unordered_map<const void*, std::size_t> places;
    };

    /// Takes `rects_` onto whole pixels within `viewport`, uniting what overlaps.
    void merge(const Rect& viewport);

    Screen last_;
    Screen next_;
    std::optional<Rect> viewport_;
    std::vector<Rect> rects_;
    bool whole_ = true;
};

/// What of `list` falls within `rects`, each first filled with `background` in place of what it held.
DrawList redrawn_within(const DrawList& list, std::span<const Rect> rects, Pixel background);

}  // namespace engine
