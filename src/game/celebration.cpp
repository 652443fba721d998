#include "game/celebration.hpp"

#include "game/particle_types.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using shell::SoundName;

constexpr engine::Emission crumb_spray{.rate = 20, .duration = 200ms};
constexpr engine::Emission confetti_shower{.rate = 24, .duration = 3000ms};
constexpr double downwards = 180;
// position, rotation, strength, radius
constexpr engine::WindField winds[] = {
    {{-40, 100}, 90, 2, 60}, {{360, 180}, 270, 2, 60}, {{-40, 260}, 90, 2, 60}, {{360, 340}, 270, 2, 60}};

}  // namespace

Celebration::Celebration(shell::Shell& shell, Room& room, const Cake& cake, engine::Object& blow_button)
    : shell_(shell),
      room_(room),
      cake_(cake),
      blow_button_(blow_button),
      particles_(shell.engine),
      fireworks_(shell.engine.random, shell.sounds, particles_, room.particles),
      candles_(shell.engine, shell.sounds, room),
      eating_(shell, {.front_eat_group = room.cake,
                      .insert_snapshot_to_group = room.main,
                      .insert_snapshot_to_pos = Room::cake_place,
                      .interfaceGroup = room.interface,
                      .eat_listener = [this](const engine::TouchEvent& event) { return eat_touch(event); }}) {
    candles_.on_last_flame_out = [this] {
        shell_.sounds.playSound(SoundName::applause);
        start_eating();
    };
}

void Celebration::start() {
    setup_eat_particles();
    light_candles();
    fireworks_.setup_fireworks();
    fireworks_.launch_rocket();
    start_confetti();
}

void Celebration::stop() {
    particles_.clean_up();
    candles_.snuff();
    eating_.bites_toBack();
    blow_button_.set_alpha(0);
    blow_busy_ = false;
}

void Celebration::press_blow() {
    if (blow_busy_) {
        return;
    }
    shell_.sounds.playSound(SoundName::button);
    if (candles_.lit_count() > 0) {
        shell_.sounds.playSound(SoundName::blow);
        candles_.blow_all();
    } else {
        light_candles();
    }
}

void Celebration::setup_eat_particles() {
    crumbs_ = particles_.create_emitter(room_.particles, {0, 0});
    crumbs_->attach(particle_types::crumbs(), crumb_spray);
}

void Celebration::start_confetti() {
    const engine::Point top = shell_.engine.screen.visible().point_at(engine::anchor::top_center);
    engine::Emitter& confetti = particles_.create_emitter(room_.particles, top, downwards);
    confetti.attach(particle_types::confetti(), confetti_shower);
    confetti.start();
    for (const engine::WindField& wind : winds) {
        particles_.create_field(wind);
    }
}

void Celebration::light_candles() {
    eating_.bites_toBack();
    candles_.light_candles(cake_.placed());
    if (candles_.lit_count() > 0) {
        blow_button_.set_alpha(1);
    } else {
        start_eating();
    }
}

void Celebration::start_eating() {
    blow_busy_ = true;
    eating_.load([this] { blow_busy_ = false; });
}

// Needs no look at the flames: the picture that it listens on exists only while none burns.
bool Celebration::eat_touch(const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) {
        blow_button_.set_alpha(0);
        shell_.sounds.playSound(SoundName::eat);
        eating_.bite(event.position);
        crumbs_->set_source(event.position);
        crumbs_->start();
        crumbs_->to_front();
    }
    return true;
}

}  // namespace game
