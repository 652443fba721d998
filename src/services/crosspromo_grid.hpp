#pragma once

#include <algorithm>

#include "engine/core/geometry.hpp"

namespace services {

/// Where the icons of the more-games panel stand, counted from the top-left corner of its scroll view.
struct IconGrid {
    static constexpr engine::Size icon_size{96, 130};
    /// An icon with more pixels than this is no icon: it would only cost memory that no screen can show.
    static constexpr engine::PixelSize largest_icon{4 * 96, 4 * 130};

    /// `safe_width` is as much of the visible width as no notch can cover.
    IconGrid(engine::Size visible, double safe_width)
        : columns(visible.height > visible.width ? 4 : 6), side_inset(std::max(0.0, visible.width - safe_width) / 2) {
        constexpr engine::Point gap{15, 10};
        constexpr engine::Point margin{10, 60};
        const double cell_width = (visible.width - 2 * (side_inset + margin.x)) / columns - gap.x;
        icon_scale = std::min(1.0, cell_width / icon_size.width);
        pitch = engine::Point{cell_width, cell_width * icon_size.height / icon_size.width} + gap;
        first = pitch / 2.0 + margin + engine::Point{side_inset, 0};
    }

    /// The centre of an icon; `index` counts from 0.
    [[nodiscard]] engine::Point cell(int index) const {
        return first + pitch * engine::Point(index % columns, index / columns);
    }

    int columns;
    double side_inset;
    double icon_scale = 1;
    engine::Point pitch;
    engine::Point first;
};

}  // namespace services
