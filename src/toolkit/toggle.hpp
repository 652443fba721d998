#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/text.hpp"

namespace toolkit {

class Toggle;

/// One of a toggle's two looks: the image at `size`; without a size the text; without either the image as it is.
struct ToggleLook {
    std::string image;
    std::optional<engine::Size> size;
    std::optional<std::string> text;
    std::optional<engine::Color> textColor;  ///< white for "on", and the "on" colour for "off", unless given
};

struct ToggleParams {
    bool state = true;
    ToggleLook on;
    ToggleLook off;
    /// Runs after every flip.
    std::function<void(Toggle&)> callback;
    engine::Point referencePoint = engine::anchor::center;
    std::string font{engine::system_font};
    double textSize = 20;
};

/// A two-state switch that flips as soon as a touch begins on it. The touch goes on to what lies below.
class Toggle : public engine::Group {
public:
    /// Throws `std::invalid_argument` for a look that has neither an image nor a text.
    Toggle(engine::Stage& stage, const ToggleParams& params);

    [[nodiscard]] bool state() const { return on_.visible(); }
    /// With `notify`, the callback runs as after a flip.
    void setState(bool state, bool notify = false);

private:
    engine::Object& add_look(const ToggleLook& look, engine::Color default_color, const ToggleParams& params);
    engine::Object& add_text_hit_area();

    engine::Object& on_;
    engine::Object& off_;
    std::function<void(Toggle&)> callback_;
};

}  // namespace toolkit
