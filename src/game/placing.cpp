/*
 * Puts the chosen item on the cake where the child touches, in one of two ways. After start, a
 * touch on the background places a faint picture, which follows the finger and turns opaque on
 * release; after start_in_mask, lifting a finger from the masked layer places one inside it. Both
 * begin with stop, which clears the listeners of the other way. They also set item_, which place
 * reads without a check.
 */
#include "game/placing.hpp"

#include "toolkit/touch_module.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::TouchEvent;
using engine::TouchPhase;

constexpr auto hint_delay = 100ms;
constexpr double hint_y = 280;
constexpr engine::Color hint_color = engine::Color::from_bytes(255, 190, 255);
constexpr double dragged_alpha = 0.6;

}  // namespace

Placing::Placing(shell::Shell& shell, const Places& places, Cake& cake, engine::Object& background,
                 const toolkit::Toggle& flip)
    : shell_(shell), places_(places), cake_(cake), background_(background), flip_(flip) {}

void Placing::start(const Record& item) {
    stop();
    item_ = &item;
    // Sauce gets the hint but no listener on the background.
    if (item.parent != "sauce") {
        background_.on_touch([this](const TouchEvent& event) { return place_item_touch(event); });
    }
    hint_ = shell_.engine.scheduler.after(hint_delay, [this] {
        toolkit::touch_module::start(shell_.engine.stage.root(),
                                     {.position = places_.from_bottom(hint_y), .color = hint_color});
    });
}

void Placing::start_in_mask(const Record& item) {
    stop();
    item_ = &item;
    tapped_layer_ = cake_.masked_group();
    if (tapped_layer_) {
        tapped_layer_->on_touch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) {
                // The picture is first placed like a free item and then put into the layer.
                tapped_layer_->insert(place(event.position));
            }
            return true;
        });
    }
}

void Placing::stop() {
    drop();
    background_.on_touch({});
    if (tapped_layer_) {
        tapped_layer_->on_touch({});
    }
}

bool Placing::place_item_touch(const TouchEvent& event) {
    engine::Stage& stage = shell_.engine.stage;
    const bool in_band = places_.in_drag_band(event.position);
    if (event.phase == TouchPhase::began) {
        // With the focus, the background keeps getting this finger's touches until the release
        // below.
        stage.set_focus(background_);
        // The toggle lets its touches through and reaches into the band: a touch on it flips it and places nothing.
        const bool on_toggle = flip_.visible() && flip_.stage_bounds().contains(event.position);
        if (in_band && !on_toggle) {
            dragged_ = place(event.position);
            dragged_->set_alpha(dragged_alpha);
        }
    } else if (event.is_over()) {
        drop();
        stage.release_focus();
    } else if (dragged_ && in_band) {
        // Outside the band the picture waits at its last allowed position, and follows again once
        // the finger returns.
        dragged_->set_position(event.position);
    }
    return true;
}

engine::Image& Placing::place(engine::Point position) {
    play_item_sound();
    return cake_.place_free(*item_, position, flip_.state());
}

void Placing::drop() {
    // Emptying dragged_ makes a second call harmless; the picture itself stays on the cake.
    if (const auto dropped = std::exchange(dragged_, {})) {
        dropped->set_alpha(1);
    }
}

void Placing::play_item_sound() {
    if (!item_->fx_sound) {
        shell_.sounds.playSound(shell::SoundName::button);
        return;
    }
    // Each sound is loaded on first use: try_emplace adds an empty entry, and is_new tells that it
    // still needs filling.
    const auto [sound, is_new] = item_sounds_.try_emplace(*item_->fx_sound);
    if (is_new) {
        sound->second = shell_.sounds.load(*item_->fx_sound);
    }
    if (const int channel = shell_.engine.audio.play(sound->second); channel != 0) {
        shell_.sounds.soundChannels[channel] = channel;
    }
}

}  // namespace game
