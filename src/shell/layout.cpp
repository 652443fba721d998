/*
 * Turns the engine screen's rectangles into layout numbers: pixel sizes, the picture variant, y
 * positions near the edges and safe area offsets. Nothing is cached, so a call reads the screen
 * and the settings anew. `calcY` and `calcYBottom` build on the overhang, while the safe area
 * getters share one inset calculation per axis, which sorts an inset into near side, far side or
 * both.
 */
#include "shell/layout.hpp"

#include <cmath>

#include "shell/config.hpp"

namespace shell {
namespace {

/// Where the safe area's insets lie along one axis.
struct Inset {
    double total = 0;      ///< of both sides
    double near_side = 0;  ///< of the top or the left side

    static constexpr double tolerance = 0.5;

    [[nodiscard]] bool all_far() const { return near_side < tolerance; }
    [[nodiscard]] bool all_near() const { return !all_far() && std::abs(near_side - total) < tolerance; }
    // An inset on one side counts in full, one on both sides as half: a total of 44 gives 44 when
    // the near side has 44 or 0 of it, and 22 when it has 22.
    [[nodiscard]] double offset() const {
        if (total == 0 || all_far()) {
            return total;
        }
        return all_near() ? near_side : total / 2;
    }
};

Inset horizontal_inset(const engine::Screen& screen) {
    return {std::abs(screen.actual().width() - screen.safe().width()),
            std::abs(screen.safe().left - screen.origin().x)};
}

Inset vertical_inset(const engine::Screen& screen) {
    return {std::abs(screen.actual().height() - screen.safe().height()),
            std::abs(screen.safe().top - screen.origin().y)};
}

}  // namespace

double Layout::physicalW() const {
    return std::round(screen_.visible().width() * screen_.scale());
}

double Layout::physicalH() const {
    return std::round(screen_.visible().height() * screen_.scale());
}

double Layout::scale() const {
    constexpr double ten_decimals = 1e10;
    return std::round(screen_.scale() * ten_decimals) / ten_decimals;
}

ImageSize Layout::getSuffix() const {
    // A scale equal to the threshold already takes the "-hd" pictures.
    return scale() < hd_threshold ? ImageSize{"", 1, scale()} : ImageSize{"-hd", 0.5, scale()};
}

double Layout::overhang() const {
    // `scale` is rounded, and may leave a whole number a hair short: rounding that down would lose a unit.
    constexpr double rounding_error = 1e-6;
    // With 1136 pixels, 480 units and a scale of 2 this is (1136 - 960) / 2 / 2 = 44 units.
    const double units = (physicalH() - screenH() * scale()) / scale() / 2;
    return std::abs(units - std::round(units)) < rounding_error ? std::round(units) : units;
}

double Layout::calcY(double y) const {
    return y - overhang();
}

double Layout::calcYBottom(double y) const {
    return y + std::floor(overhang());
}

double Layout::utils_calcY(double y) const {
    return y + screen_.origin().y + (settings_.showAds ? settings_.ads_offset : 0);
}

double Layout::utils_calcYBottom(double y) const {
    return y - screen_.origin().y;
}

double Layout::get_safe_offset(Orientation orientation) const {
    return (orientation == Orientation::portrait ? vertical_inset(screen_) : horizontal_inset(screen_)).offset();
}

double Layout::get_safe_width() const {
    // The offset comes off twice even when the inset lies on one side: 568 units with 44 at the
    // left leave 480.
    return screen_.actual().width() - 2 * get_safe_offset();
}

double Layout::get_left_safe_offset() const {
    return horizontal_inset(screen_).near_side;
}

double Layout::get_right_safe_offset() const {
    const Inset inset = horizontal_inset(screen_);
    // With the whole inset at the left, `offset` would answer that left inset, so the right side
    // is set to 0 here.
    return inset.all_near() ? 0 : inset.offset();
}

double Layout::get_safe_origin() const {
    return screen_.origin().x + get_safe_offset();
}

}  // namespace shell
