#pragma once

#include <functional>
#include <string>

#include "engine/kits/push_button.hpp"

namespace toolkit {

/// The column of push buttons that a module's debug panel is made of. The first is centred on the origin.
class DebugColumn : public engine::Group {
public:
    using Group::Group;

    engine::PushButton& add_button(std::string label, std::function<void()> action);
    /// A button that shows some state: it asks `label` again after each `action`.
    engine::PushButton& add_switch(std::function<std::string()> label, std::function<void()> action);
    /// Sets the next button apart from those above.
    void add_gap();

private:
    double next_y_ = 0;
};

}  // namespace toolkit
