/*
 * Builds all the buttons once, at fixed places, and afterwards only switches which are seen. Some
 * share a place: next with blow, and flip with fireworks. The minigame and home buttons sit in a
 * group of their own, shown and placed apart from the rest.
 */
#include "game/buttons.hpp"

namespace game {
namespace {

constexpr double row_y = 445;
constexpr double side_x = 125;
constexpr engine::Size step_size{50, 50};
constexpr engine::Size final_size{55, 50};
constexpr double final_x = 0.78;  // of the way from the middle to the edge

toolkit::Toggle& add_flip(engine::Group& parent, engine::Point position, shell::Sounds& sounds) {
    constexpr engine::Size size{40, 56};
    // Keeps a reference to sounds, which must therefore outlive the toggle.
    const auto click = [&sounds](toolkit::Toggle&) { sounds.playSound(shell::SoundName::button); };
    return parent.add_at<toolkit::Toggle>(position, toolkit::ToggleParams{.state = false,
                                                                          .on = {"button_flip_12.png", size},
                                                                          .off = {"button_flip_11.png", size},
                                                                          .callback = click});
}

}  // namespace

Buttons::Buttons(engine::Group& parent, const Places& places, shell::Sounds& sounds, const Actions& actions)
    : places_(places),
      group_(parent.add<engine::Group>()),
      back_(add_button(group_, "button_back", step_size, places.on_table(-side_x, row_y),
                       with_click(sounds, actions.back))),
      next_(add_button(group_, "button_next", step_size, places.on_table(side_x, row_y),
                       with_click(sounds, actions.next))),
      flip_(add_flip(group_, places.on_table(0, row_y), sounds)),
      fireworks_(add_button(group_, "button_fireworks", {47, 61}, places.on_table(0, row_y),
                            with_click(sounds, actions.fireworks))),
      blow_(add_button(group_, "button_blow", {42, 56}, places.on_table(side_x, row_y), actions.blow)),
      final_(group_.add<engine::Group>()) {
    // With a middle of 160 this is 124.8, so the two buttons stand at -124.8 and 124.8. Home keeps
    // its side even when there is no minigame button.
    const double dx = final_x * places.middle();
    if (actions.minigame) {
        add_button(final_, "button_minigame", final_size, {-dx, 0}, with_click(sounds, actions.minigame));
    }
    add_button(final_, "button_home", final_size, {dx, 0}, with_click(sounds, actions.home));
    // Hidden by its alpha and not by its visibility, which update_buttons and hide_for_popup leave
    // alone.
    blow_.set_alpha(0);
    set_final_visible(false);
    relayout();
}

void Buttons::update_buttons(const Steps& steps) {
    back_.set_visible(true);
    next_.set_visible(steps.offers_next());
    flip_.set_visible(steps.offers_flip());
    // Stands where the flip button does, so the two overlap if a step offers both.
    fireworks_.set_visible(steps.current() == step::celebration);
}

// Does not note what was visible; a later update_buttons works that out again from the steps.
void Buttons::hide_for_popup() {
    back_.set_visible(false);
    next_.set_visible(false);
    flip_.set_visible(false);
}

void Buttons::set_final_visible(bool visible) {
    final_.set_visible(visible);
}

void Buttons::relayout() {
    final_.set_position(places_.in_bar(0));
}

}  // namespace game
