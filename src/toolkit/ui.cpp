/*
 * Provides an image button and a text label built on display groups. A touch that begins on the
 * button goes to press, which shows the pressed picture and takes the stage's focus; later phases
 * count only while that focus is held, and an end inside the bounds leads to release. A label
 * without bounds creates no text, and its setters then do nothing.
 */
#include "toolkit/ui.hpp"

#include <array>

#include "engine/display/stage.hpp"

namespace toolkit {

using engine::Point;
using engine::TouchPhase;

namespace {

// A caption of size 20 is made at 40 and shown at scale 0.5, so it still measures 20 on the
// button.
constexpr double caption_oversampling = 2;
constexpr Point shadow_offset{3, 2};
constexpr std::array<Point, 8> outline_offsets{{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

Point anchor_for(engine::TextAlign align) {
    if (align == engine::TextAlign::left) {
        return engine::anchor::top_left;
    }
    return align == engine::TextAlign::right ? engine::anchor::top_right : engine::anchor::top_center;
}

}  // namespace

// params_ is declared before normal_, so the picture can be made from it after the move.
Button::Button(engine::Stage& stage, ButtonParams params)
    : Group(stage), params_(std::move(params)), normal_(add<engine::Image>(params_.defaultSrc, params_.defaultSize)) {
    if (!params_.overSrc.empty()) {
        pressed_ = &add<engine::Image>(params_.overSrc, params_.overSize.value_or(params_.defaultSize));
        pressed_->set_visible(false);
    }
    if (params_.caption.text) {
        setText(*params_.caption.text);
    }
    set_position(params_.position);
    on_touch([this](const engine::TouchEvent& event) { return touch(event); });
}

void Button::setText(const std::string& text) {
    const Caption& style = params_.caption;
    // Removing the old group first makes a second call replace the caption, with its shadow and
    // rim, instead of stacking another on top. The copies are then added from back to front:
    // shadow, rim, coloured text.
    caption_.remove();
    caption_ = add_at<Group>({0, style.offset});
    const auto add_copy = [&](Point position, engine::Color color) {
        const engine::TextStyle large{.size = style.size * caption_oversampling, .font = style.font, .color = color};
        caption_->add_at<engine::Text>(position, text, large).set_scale(1 / caption_oversampling);
    };
    add_copy(shadow_offset, engine::black);
    if (style.outline) {
        for (const Point& offset : outline_offsets) {
            add_copy(offset, engine::black);
        }
    }
    add_copy({0, 0}, style.textColor);
}

bool Button::isFocus() const {
    return stage().has_focus(*this);
}

bool Button::touch(const engine::TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        return press(event);
    }
    if (!isFocus()) {
        return true;
    }
    const bool inside = stage_bounds().contains(event.position);
    // When the touch is over this is false wherever the finger is, so the normal picture comes
    // back before any release callback runs.
    show_pressed(inside && !event.is_over());
    if (event.is_over()) {
        stage().release_focus();
    }
    // Calling release comes last, after the focus is given up, because its callback may remove the
    // button.
    return event.phase == TouchPhase::ended && inside ? release() : true;
}

bool Button::press(const engine::TouchEvent& event) {
    show_pressed(true);
    bool consumed = true;
    if (params_.onEvent) {
        consumed = params_.onEvent({ButtonEvent::Phase::press, params_.id});
    } else if (params_.onPress) {
        consumed = params_.onPress(event);
    }
    // The focus is taken whatever the callback answered, so a press that is passed on to what lies
    // below still gets its release.
    stage().set_focus(*this);
    return consumed;
}

bool Button::release() {
    if (params_.onEvent) {
        return params_.onEvent({ButtonEvent::Phase::release, params_.id});
    }
    if (params_.onRelease) {
        // The handler is cleared before the callback runs, so a further tap finds nothing to call.
        // A button with onEvent has already returned above and keeps its handler.
        if (!params_.multiClick) {
            on_touch({});
        }
        params_.onRelease();
    }
    return true;
}

void Button::show_pressed(bool pressed) {
    if (pressed_ != nullptr) {
        normal_.set_visible(!pressed);
        pressed_->set_visible(pressed);
    }
}

Label::Label(engine::Stage& stage, const LabelParams& params) : Group(stage) {
    if (!params.bounds) {
        return;
    }
    // The same anchor picks the point on the bounds and the point of the text that sits there:
    // right-aligned text has its top right corner on that of the bounds.
    const Point anchor = anchor_for(params.align);
    const engine::TextStyle style{.size = params.size, .font = params.font, .color = params.textColor};
    text_ = &add_at<engine::Text>(params.bounds->point_at(anchor), params.text, style);
    text_->set_anchor(anchor);
}

void Label::setText(std::string text) {
    if (text_ != nullptr) {
        text_->set_text(std::move(text));
    }
}

void Label::setTextColor(engine::Color color) {
    if (text_ != nullptr) {
        text_->set_color(color);
    }
}

}  // namespace toolkit
