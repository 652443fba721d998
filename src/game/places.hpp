#pragma once

#include "engine/core/geometry.hpp"
#include "shell/layout.hpp"
#include "shell/settings.hpp"

namespace game {

/// Where things stand in the workshop on this screen, clear of its notches and of a banner at the top.
/// Each `dx` is counted from the middle, and each `y` is a design y.
class Places {
public:
    Places(const shell::Layout& layout, const shell::Settings& settings) : layout_(layout), settings_(settings) {}

    [[nodiscard]] engine::Point in_bar(double dx) const { return {middle() + dx, layout_.calcY(bar_y + bar_offset())}; }
    [[nodiscard]] engine::Point in_popup(double dx, double y) const {
        return {middle() + dx, layout_.calcY(y + top_offset(popup_lift))};
    }
    /// For what stands on the table, and rises with the safe area.
    [[nodiscard]] engine::Point on_table(double dx, double y) const {
        return {middle() + dx, layout_.calcYBottom(y) - safe_offset()};
    }
    [[nodiscard]] engine::Point from_bottom(double y) const { return {middle(), layout_.calcYBottom(y)}; }
    /// Whether an item may be put down here.
    [[nodiscard]] bool in_drag_band(engine::Point point) const {
        return point.y > layout_.calcY(band_top + bar_offset()) && point.y < layout_.calcYBottom(band_bottom);
    }
    [[nodiscard]] double middle() const { return layout_.screenW() / 2; }

private:
    static constexpr double bar_y = 95;
    static constexpr double band_top = 160;
    static constexpr double band_bottom = 430;
    // How far each moves up when no banner can come.
    static constexpr double bar_lift = 50;
    static constexpr double popup_lift = 15;

    [[nodiscard]] double safe_offset() const { return layout_.get_safe_offset(shell::Orientation::portrait); }
    [[nodiscard]] double top_offset(double lift) const {
        return safe_offset() - (settings_.showAds && !settings_.banners_disabled ? 0 : lift);
    }
    [[nodiscard]] double bar_offset() const { return top_offset(bar_lift); }

    const shell::Layout& layout_;
    const shell::Settings& settings_;
};

}  // namespace game
