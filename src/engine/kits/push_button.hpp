#pragma once

#include <functional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace engine {

/// A plain labelled button, centred on its origin.
class PushButton : public Group {
public:
    PushButton(Stage& stage, std::string label, Size size, double font_size);

    void set_label(std::string label) { label_.set_text(std::move(label)); }

    /// Runs when a touch that began on the button ends on it.
    std::function<void()> on_release;

private:
    bool touch(const TouchEvent& event);

    Rectangle& face_;
    Text& label_;
};

}  // namespace engine
