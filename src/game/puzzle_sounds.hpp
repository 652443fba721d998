#pragma once

#include "engine/io/audio.hpp"
#include "shell/sounds.hpp"

namespace game {

/// The puzzle's sounds, loaded for as long as this lives. They share one channel, so each ends the one before.
class PuzzleSounds {
public:
    PuzzleSounds(engine::Audio& audio, const shell::Sounds& sounds)
        : audio_(audio), win_(sounds.load("win")), slide_(sounds.load("slide_short")) {}

    /// Goes on until it is stopped.
    void playShuffleSound() { play(slide_, 0.4, -1); }
    void playSlideSound() { play(slide_, 1, 0); }
    void playWinSound() { play(win_, 0.6, 0); }
    void stop() { audio_.stop(channel); }

private:
    static constexpr int channel = 16;

    void play(const engine::Sound& sound, double volume, int loops) {
        stop();
        audio_.set_volume(channel, volume);
        audio_.play(sound, {.channel = channel, .loops = loops});
    }

    engine::Audio& audio_;
    engine::Sound win_;
    engine::Sound slide_;
};

}  // namespace game
