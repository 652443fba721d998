#pragma once

#include "engine/core/geometry.hpp"
#include "engine/ports/device.hpp"

namespace engine {

/// How the content frame lies on the device's screen: scaled uniformly to fit, whole and centred ("letterbox").
/// Everything is in content units, with (0, 0) at the frame's top-left corner.
class Screen {
public:
    Screen(Size content, PixelSize pixels, Insets safe_insets, double hd_threshold);

    [[nodiscard]] Size content() const { return content_; }
    [[nodiscard]] Point centre() const { return {content_.width / 2, content_.height / 2}; }
    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    /// Pixels per content unit.
    [[nodiscard]] double scale() const { return scale_; }
    /// Whether "-hd" images are preferred.
    [[nodiscard]] bool uses_hd() const { return uses_hd_; }

    /// The whole screen. Its size is the actual content size.
    [[nodiscard]] Rect actual() const { return actual_; }
    /// The whole screen less the device's insets.
    [[nodiscard]] Rect safe() const { return safe_; }
    /// The effective screen origin: the screen's top-left corner, or the limit where that lies beyond it.
    [[nodiscard]] Point origin() const { return origin_; }
    /// From the effective origin to its mirror image beyond the frame.
    [[nodiscard]] Rect visible() const {
        return {origin_.x, origin_.y, content_.width - origin_.x, content_.height - origin_.y};
    }

    /// Raises the effective origin to `minimum` on each axis where it lies beyond.
    void limit_origin(Point minimum);

private:
    Size content_;
    PixelSize pixels_;
    double scale_;
    bool uses_hd_;
    Rect actual_;
    Rect safe_;
    Point origin_;
};

}  // namespace engine
