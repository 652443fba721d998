#pragma once

#include <functional>
#include <string>

#include "lib_ads/house/creative.hpp"
#include "lib_ads/house/creative_layout.hpp"
#include "toolkit/lib_object.hpp"

namespace services {
class ParentalGate;
}

namespace lib_ads::house {

class CreativeImages;

/// A creative on screen, centred on its own origin. It holds the back key for as long as it lives.
class CreativeView : public toolkit::ManagedObject {
public:
    /// `creative` must have its assets. Items that cannot be drawn are skipped.
    CreativeView(engine::Stage& stage, shell::Shell& shell, services::ParentalGate& gate, const Creative& creative,
                 const CreativeLayout& layout);

    /// Lets go of the back key, runs `on_close` and destroys the view.
    void close(bool clicked = false);
    /// Takes the back key, which closes the view from a second later on, or lets go of it.
    void start(bool armed);
    /// Whether something drawn closes the view when touched. Without it, where there is no back key, only the
    /// action would lead out.
    [[nodiscard]] bool has_close_control() const { return has_close_control_; }

    std::function<void(bool clicked)> on_close;

private:
    engine::Group& parent_of(const LayoutItem& item);
    engine::Object* object_of(const LayoutItem& item, const Rating& rating, CreativeImages& images);
    engine::Object* existing_part(const ControlContent& control) const;
    bool touch(engine::Object& target, TouchRole role, const engine::TouchEvent& event);
    void follow_link();

    shell::Shell& shell_;
    services::ParentalGate& gate_;
    std::string action_url_;
    bool back_button_enabled_ = false;
    bool has_close_control_ = false;
    engine::Handle back_key_;
};

/// The view, on top of everything and at the stage's origin; null when the template has no layout or the creative no
/// assets.
CreativeView* new_creative_view(shell::Shell& shell, services::ParentalGate& gate, const Creative& assets_data,
                                const engine::Json& template_data, engine::Size size);

}  // namespace lib_ads::house
