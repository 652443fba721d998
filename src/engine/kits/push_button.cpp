/*
 * Follows one touch at a time through the stage's focus: a touch that begins here takes the focus,
 * and later phases count only while the button still holds it. The face is recoloured on each of
 * them, and on_release runs last.
 */
#include "engine/kits/push_button.hpp"

#include <utility>

#include "engine/display/stage.hpp"

namespace engine {
namespace {

constexpr Color idle_face = Color::from_bytes(255, 250, 240);
constexpr Color pressed_face = Color::from_bytes(255, 201, 77);
constexpr Color ink = Color::from_bytes(90, 34, 72);

}  // namespace

PushButton::PushButton(Stage& stage, std::string label, Size size, double font_size)
    : Group(stage),
      face_(add<Rectangle>(size, idle_face)),
      label_(add<Text>(std::move(label), TextStyle{.size = font_size, .color = ink})) {
    on_touch([this](const TouchEvent& event) { return touch(event); });
}

bool PushButton::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        stage().set_focus(*this);
    }
    if (!stage().has_focus(*this)) {
        return true;
    }
    const bool inside = face_.stage_bounds().contains(event.position);
    face_.set_color(inside && !event.is_over() ? pressed_face : idle_face);
    // Given up before on_release runs, so the callback finds the focus already free and may set it
    // elsewhere.
    if (event.is_over()) {
        stage().release_focus();
    }
    if (event.phase == TouchPhase::ended && inside && on_release) {
        on_release();
    }
    return true;
}

}  // namespace engine
