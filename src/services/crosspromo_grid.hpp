#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/geometry.hpp"

namespace services {

/// Games by their place in the list, from `first` up to but not including `end`.
struct Span {
    std::size_t first = 0;
    std::size_t end = 0;

    [[nodiscard]] bool contains(std::size_t index) const { return first <= index && index < end; }
    [[nodiscard]] Span within(std::size_t count) const { return {std::min(first, count), std::min(end, count)}; }
    friend bool operator==(Span, Span) = default;
};

/// The games of a scrolled grid: those in sight, and those near enough to come into it with the next swipe. Only the
/// near ones hold their icons, and only theirs are fetched, those in sight first.
struct IconWindow {
    Span seen;
    Span near;

    /// Hands the near games of a list of `count` to `visit` until it answers true: those in sight first, then those
    /// below them, then those above.
    template <class Visit>
    void visit(std::size_t count, Visit visit) const {
        const Span all = near.within(count);
        const std::size_t start = std::clamp(seen.first, all.first, all.end);
        for (std::size_t i = 0; i < all.end - all.first; ++i) {
            if (visit(all.first + (start - all.first + i) % (all.end - all.first))) {
                return;
            }
        }
    }
};

/// Where the icons of the more-games panel stand, counted from the top-left corner of its scroll view.
struct IconGrid {
    static constexpr engine::Size icon_size{96, 130};
    /// An icon with more pixels than this is no icon: it would only cost memory that no screen can show.
    static constexpr engine::PixelSize largest_icon{4 * 96, 4 * 130};
    /// The scroll view begins this far below the top of the screen, a little under the header.
    static constexpr double view_top = 48;

    /// `safe_width` is as much of the visible width as no notch can cover.
    IconGrid(engine::Size visible, double safe_width)
        : columns(visible.height > visible.width ? 4 : 6),
          side_inset(std::max(0.0, visible.width - safe_width) / 2),
          view_height(visible.height - view_top) {
        constexpr engine::Point gap{15, 10};
        constexpr engine::Point margin{10, 60};
        const double cell_width = (visible.width - 2 * (side_inset + margin.x)) / columns - gap.x;
        icon_scale = std::min(1.0, cell_width / icon_size.width);
        pitch = engine::Point{cell_width, cell_width * icon_size.height / icon_size.width} + gap;
        first = pitch / 2.0 + margin + engine::Point{side_inset, 0};
    }

    /// The centre of an icon; `index` counts from 0.
    [[nodiscard]] engine::Point cell(std::size_t index) const {
        const auto per_row = static_cast<std::size_t>(columns);
        return first +
               pitch * engine::Point(static_cast<double>(index % per_row), static_cast<double>(index / per_row));
    }
    /// How far down the icons of `count` games reach.
    [[nodiscard]] double bottom(std::size_t count) const {
        return count == 0 ? 0 : cell(count - 1).y + icon_size.height * icon_scale / 2;
    }

    /// The games of the view when its content has moved up by `offset`. The near ones reach half a view beyond it
    /// either way, so at most two views' worth of rows hold icons, however long the list.
    [[nodiscard]] IconWindow window(double offset) const {
        const double margin = view_height / 2;
        return {games_between(offset, offset + view_height),
                games_between(offset - margin, offset + view_height + margin)};
    }

    int columns;
    double side_inset;
    double view_height;
    double icon_scale = 1;
    engine::Point pitch;
    engine::Point first;

private:
    /// The games of the rows that reach into the content between the heights `top` and `bottom`, where each row takes
    /// its share of the gaps above and below it.
    [[nodiscard]] Span games_between(double top, double bottom) const {
        const auto row = [this](double y) { return std::floor((y - first.y) / pitch.y + 0.5); };
        const double first_row = std::max(0.0, row(top));
        const double end_row = std::max(first_row, row(bottom) + 1);
        return {static_cast<std::size_t>(first_row) * static_cast<std::size_t>(columns),
                static_cast<std::size_t>(end_row) * static_cast<std::size_t>(columns)};
    }
};

}  // namespace services
