#include "engine/display/screen.hpp"

#include <algorithm>

namespace engine {

Screen::Screen(Size content, PixelSize pixels, Insets safe_insets, double hd_threshold)
    : content_(content),
      pixels_(pixels),
      scale_(std::min(pixels.width / content.width, pixels.height / content.height)),
      uses_hd_(scale_ >= hd_threshold) {
    // Measured from the pixels that are left over, so that the axis which fits has an origin of exactly 0.
    const auto margin = [this](int length, double units) {
        const double spare = length - units * scale_;
        return spare < 1e-6 ? 0 : spare / scale_ / 2;
    };
    const Point margins{margin(pixels.width, content.width), margin(pixels.height, content.height)};
    origin_ = Point{0, 0} - margins;
    actual_ = visible();
    safe_ = {actual_.left + safe_insets.left / scale_, actual_.top + safe_insets.top / scale_,
             actual_.right - safe_insets.right / scale_, actual_.bottom - safe_insets.bottom / scale_};
}

void Screen::limit_origin(Point minimum) {
    origin_ = {std::max(actual_.left, minimum.x), std::max(actual_.top, minimum.y)};
}

}  // namespace engine
