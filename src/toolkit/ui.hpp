#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"

namespace toolkit {

struct ButtonEvent {
    enum class Phase { press, release };

    Phase phase = Phase::press;
    std::string id;
};

/// A button's words, over a shadow.
struct Caption {
    std::optional<std::string> text;
    double size = 20;
    std::string font{engine::system_font};
    engine::Color textColor = engine::white;
    double offset = 0;    ///< downwards
    bool outline = true;  ///< a black rim, one unit wide
};

struct ButtonParams {
    std::string defaultSrc;
    engine::Size defaultSize;
    std::string overSrc;                   ///< the pressed picture; empty for none
    std::optional<engine::Size> overSize;  ///< that of the normal picture unless given
    engine::Point position{0, 0};
    /// Without it the button answers only its first release.
    bool multiClick = false;
    /// A touch that began on the button has ended inside it.
    std::function<void()> onRelease;
    /// A touch begins on the button. Answers whether to keep it from what lies below.
    std::function<bool(const engine::TouchEvent&)> onPress;
    /// Replaces both of the above.
    std::function<bool(const ButtonEvent&)> onEvent;
    std::string id;
    Caption caption;
};

/// An image button, centred on its origin. Its callbacks may hide or remove it.
class Button : public engine::Group {
public:
    Button(engine::Stage& stage, ButtonParams params);

    void setText(const std::string& text);
    /// True while a touch that began on it is held.
    [[nodiscard]] bool isFocus() const;

private:
    bool touch(const engine::TouchEvent& event);
    bool press(const engine::TouchEvent& event);
    bool release();
    void show_pressed(bool pressed);

    ButtonParams params_;
    engine::Image& normal_;
    engine::Image* pressed_ = nullptr;
    engine::Ref<engine::Group> caption_;
};

inline Button& newButton(engine::Group& parent, ButtonParams params) {
    return parent.add<Button>(std::move(params));
}

struct LabelParams {
    std::optional<engine::Rect> bounds;  ///< without them the label is empty
    std::string text;
    engine::TextAlign align = engine::TextAlign::centre;
    double size = 20;
    std::string font{engine::system_font};
    engine::Color textColor = engine::white;
};

/// A text that hangs from the top edge of its bounds.
class Label : public engine::Group {
public:
    Label(engine::Stage& stage, const LabelParams& params);

    void setText(std::string text);
    void setTextColor(engine::Color color);

private:
    engine::Text* text_ = nullptr;
};

inline Label& newLabel(engine::Group& parent, const LabelParams& params) {
    return parent.add<Label>(params);
}

}  // namespace toolkit
