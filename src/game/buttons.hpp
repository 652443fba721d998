#pragma once

#include "game/places.hpp"
#include "game/steps.hpp"
#include "game/widgets.hpp"
#include "toolkit/toggle.hpp"

namespace game {

/// The buttons of the game scene, and which of them show when.
class Buttons {
public:
    /// All but `blow` are run after a click.
    struct Actions {
        Action back;
        Action next;
        Action fireworks;
        Action blow;
        Action minigame;  ///< without it there is no such button
        Action home;
    };

    Buttons(engine::Group& parent, const Places& places, shell::Sounds& sounds, const Actions& actions);

    void update_buttons(const Steps& steps);
    /// Until the next update.
    void hide_for_popup();
    /// Minigame and Home.
    void set_final_visible(bool visible);
    /// All of them at once, each keeping its own state.
    void set_visible(bool visible) { group_.set_visible(visible); }
    void relayout();

    [[nodiscard]] bool offers_back() const { return back_.visible(); }
    [[nodiscard]] const toolkit::Toggle& flip() const { return flip_; }
    /// Starts at alpha 0; the celebration shows and hides it.
    [[nodiscard]] engine::Object& blow() const { return blow_; }

private:
    const Places& places_;
    engine::Group& group_;
    toolkit::Button& back_;
    toolkit::Button& next_;
    toolkit::Toggle& flip_;
    toolkit::Button& fireworks_;
    toolkit::Button& blow_;
    engine::Group& final_;
};

}  // namespace game
