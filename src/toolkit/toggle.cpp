/*
 * Builds a switch from two looks in one group and keeps its state only as which of them is
 * visible. setState shows one and hides the other, and state() reads the answer back from the "on"
 * look. A beginning touch flips the state and notifies the callback; it is heard by the group
 * itself, or by transparent rectangles when the "on" look is a text.
 */
#include "toolkit/toggle.hpp"

#include <stdexcept>

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"

namespace toolkit {

namespace {

// A text's box is taller than its letters, and a short word is hard to hit.
constexpr engine::Point hit_area_factor{1.25, 0.6};
constexpr double hit_area_drop = 0.2;

// A size makes a look an image even if it has a text too; without a size the text wins over the
// image.
bool is_text(const ToggleLook& look) {
    return look.text && !look.size;
}

}  // namespace

Toggle::Toggle(engine::Stage& stage, const ToggleParams& params)
    : Group(stage),
      on_(add_look(params.on, engine::white, params)),
      off_(add_look(params.off, params.on.textColor.value_or(engine::white), params)),
      callback_(params.callback) {
    // Does not notify, so the callback stays silent during construction.
    setState(params.state);
    Object& target = is_text(params.on) ? add_text_hit_area() : *this;
    target.on_touch([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            setState(!state(), true);
        }
        return false;
    });
}

void Toggle::setState(bool state, bool notify) {
    on_.set_visible(state);
    off_.set_visible(!state);
    if (notify && callback_) {
        callback_(*this);
    }
}

engine::Object& Toggle::add_look(const ToggleLook& look, engine::Color default_color, const ToggleParams& params) {
    if (look.image.empty() && !look.text) {
        throw std::invalid_argument("You must supply parameters to make a new Toggle");
    }
    const engine::TextStyle style{params.textSize, params.font, look.textColor.value_or(default_color)};
    Object& made = is_text(look) ? static_cast<Object&>(add<engine::Text>(*look.text, style))
                                 : add<engine::Image>(look.image, look.size);
    made.set_anchor(params.referencePoint);
    return made;
}

engine::Object& Toggle::add_text_hit_area() {
    auto& area = add<Group>();
    // Both rectangles stay whichever look shows, so the touch area does not change with a flip. A
    // look of 40 by 20 gets one of 50 by 12.
    for (const Object* look : {&on_, &off_}) {
        const engine::Size size{look->size().width * hit_area_factor.x, look->size().height * hit_area_factor.y};
        area.add_at<engine::Rectangle>(look->bounds().centre(), size, engine::transparent);
    }
    area.set_y(area.size().height * hit_area_drop);
    return area;
}

}  // namespace toolkit
