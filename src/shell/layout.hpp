#pragma once

#include <string_view>

#include "engine/display/screen.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Which variant of a picture suits the screen, for modules that build file names themselves.
struct ImageSize {
    std::string_view suffix;  ///< "" or "-hd"
    double sizeMultiply = 1;  ///< 1 or 0.5
    double scale = 1;
};

/// The screen's metrics, and positions near its edges. All of it follows the effective screen origin.
class Layout {
public:
    Layout(const engine::Screen& screen, const Settings& settings) : screen_(screen), settings_(settings) {}

    [[nodiscard]] double screenW() const { return screen_.content().width; }
    [[nodiscard]] double screenH() const { return screen_.content().height; }
    /// The visible area, in whole pixels.
    [[nodiscard]] double physicalW() const;
    [[nodiscard]] double physicalH() const;
    /// Pixels per content unit, to 10 decimals.
    [[nodiscard]] double scale() const;

    [[nodiscard]] ImageSize getSuffix() const;
    [[nodiscard]] std::string_view suffix() const { return getSuffix().suffix; }
    [[nodiscard]] double sizeMultiply() const { return getSuffix().sizeMultiply; }

    /// `y` counted from the visible top edge.
    [[nodiscard]] double calcY(double y) const;
    /// `y` counted so that 480 lies at the visible bottom edge; it moves by whole units.
    [[nodiscard]] double calcYBottom(double y) const;
    /// The utilities' forms of the two go by the screen origin, unrounded, and this one leaves room for a banner.
    [[nodiscard]] double utils_calcY(double y) const;
    [[nodiscard]] double utils_calcYBottom(double y) const;

    /// The safe area's inset in content units: the vertical one for `portrait`, otherwise the horizontal one.
    [[nodiscard]] double get_safe_offset(Orientation orientation = Orientation::landscape) const;
    [[nodiscard]] double get_safe_width() const;
    [[nodiscard]] double get_left_safe_offset() const;
    [[nodiscard]] double get_right_safe_offset() const;
    [[nodiscard]] double get_safe_origin() const;

private:
    /// Half of the visible height beyond the content frame.
    [[nodiscard]] double overhang() const;

    const engine::Screen& screen_;
    const Settings& settings_;
};

}  // namespace shell
