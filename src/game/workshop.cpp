/*
 * Turns presses in the game scene into changes of the cake, then brings the bar, the buttons and
 * the placing into line with it. The presses arrive through callbacks that hold `this`, handed to
 * the parts as they are built. The current step is kept in the cake alone, so a handler moves the
 * cake first and refreshes the rest afterwards.
 */
#include "game/workshop.hpp"

namespace game {

// Members are built in the order the class declares them, and take what they need from those
// before: `placing_` needs `buttons_`, which needs `room_`. `button_actions` therefore runs before
// `celebration_` and `puzzle_` exist, and its lambdas must not be called until the constructor is
// done.
Workshop::Workshop(const Context& context, const Catalogue& catalogue, engine::Group& view)
    : context_(context),
      shell_(context.shell),
      catalogue_(catalogue),
      places_(shell_.layout, shell_.settings),
      room_(view, places_),
      cake_(room_, places_, shell_.layout.sizeMultiply()),
      buttons_(room_.interface, places_, shell_.sounds, button_actions()),
      bar_(room_.bar, places_, shell_.sounds, [this](const Record& header) { open_item_popup(header); }),
      placing_(shell_, places_, cake_, room_.background, buttons_.flip()),
      celebration_(shell_, room_, cake_, buttons_.blow()),
      puzzle_(shell_) {
    ItemPopup::preload_panel(room_.popup);
    update_buttons();
}

// In the windows edition `minigame` is an empty function, which throws if called, so it has to be
// tested first.
Buttons::Actions Workshop::button_actions() {
    const bool has_minigame = shell_.settings.targetPlatform != shell::Edition::windows;
    return {.back = [this] { previous_step(); },
            .next = [this] { next_step(); },
            .fireworks = [this] { celebration_.launch_rocket(); },
            .blow = [this] { celebration_.press_blow(); },
            .minigame = has_minigame ? Action([this] { start_minigame(); }) : Action(),
            .home = [this] { go_home(); }};
}

void Workshop::begin() {
    select_item(catalogue_.default_dough(), Click::silent);
    celebration_.start_particle_update();
    bar_.relayout();
    buttons_.relayout();
    build_category_bar();
}

void Workshop::reset() {
    stop_celebration();
    placing_.stop();
    cake_.reset();
    bar_.clear();
    update_buttons();
}

void Workshop::press_back_key() {
    if (!puzzle_.is_open() && buttons_.offers_back()) {
        previous_step();
    }
}

void Workshop::select_item(const Record& item, Click click) {
    close_item_popup();
    cake_.drop_backdrop_copies();
    if (click == Click::heard) {
        shell_.sounds.playSound(shell::SoundName::button);
    }
    if (item.is_out_image_fixed) {
        placing_.stop();
        cake_.place_fixed(item);
    } else {
        placing_.start(item);
    }
    // Needed although `close_item_popup` has just done the same: that was before the cake changed.
    update_buttons();
}

// The step is read after the cake has moved, so arriving at step 2 asks for "step_2".
void Workshop::next_step() {
    cake_.next();
    change_step();
    context_.show_interstitial(fmt::format("step_{}", step()));
    if (step() == step::celebration) {
        show_final_buttons();
        celebration_.start();
    }
}

void Workshop::previous_step() {
    // Asked before the cake goes back, since afterwards the step no longer tells that a
    // celebration was on.
    if (step() == step::celebration) {
        stop_celebration();
        celebration_.start_particle_update();
    }
    if (cake_.back() == Steps::Back::went_back) {
        change_step();
    }
    update_buttons();
    if (cake_.steps().at_beginning()) {
        context_.go_to(menu_scene);
    }
}

void Workshop::change_step() {
    // The back key can change the step under a finger, which must not go on to press what has since been hidden.
    shell_.engine.stage.cancel_touch();
    placing_.stop();
    bar_.rewind();
    build_category_bar();
    update_buttons();
}

void Workshop::build_category_bar() {
    bar_.build_category_bar(catalogue_.headers(step(), cake_.steps().shape_filter()));
}

void Workshop::open_item_popup(const Record& header) {
    ItemPopup::Actions actions{.choose = [this](const Record& item) { select_item(item, Click::heard); },
                               .close = [this] { close_item_popup(); }};
    popup_ = room_.popup.add<ItemPopup>(places_, shell_.sounds, catalogue_.items(header), std::move(actions));
    buttons_.hide_for_popup();
}

// Also runs with no pop-up open, as when `begin` selects the dough. The refresh undoes
// `hide_for_popup`.
void Workshop::close_item_popup() {
    popup_.remove();
    update_buttons();
}

void Workshop::show_final_buttons() {
    bar_.set_frame_visible(false);
    buttons_.set_final_visible(true);
}

void Workshop::hide_final_buttons() {
    bar_.set_frame_visible(true);
    buttons_.set_final_visible(false);
}

void Workshop::stop_celebration() {
    celebration_.stop();
    hide_final_buttons();
}

void Workshop::start_minigame() {
    const auto logo = room_.add_logo();
    // Hidden just for the snapshot, to keep them out of the picture, and shown again whether or
    // not it succeeds.
    buttons_.set_visible(false);
    const bool has_picture = puzzle_.takeSnapshot(room_.main);
    buttons_.set_visible(true);
    if (has_picture) {
        puzzle_.startGame({.columns = 2, .rows = 3}, 1, room_.main,
                          [this] { context_.show_interstitial("minigame_puzzle"); });
    }
}

void Workshop::go_home() {
    if (context_.show_interstitial("home_button")) {
        shell_.notifications_init_blocked = true;
    }
    context_.go_to(menu_scene);
}

}  // namespace game
