#pragma once

#include <functional>
#include <string_view>

#include "engine/kits/scenes.hpp"
#include "shell/shell.hpp"

namespace game {

inline constexpr const char* menu_scene = "menu";
inline constexpr const char* game_scene = "game";

/// Offers a named moment of play to the ads. Answers whether an interstitial is being shown for it.
using ShowInterstitial = std::function<bool(std::string_view hook)>;

/// What the app gives its two scenes.
struct Context {
    shell::Shell& shell;
    engine::Scenes& scenes;
    ShowInterstitial show_interstitial;

    void go_to(const char* scene) const { scenes.go_to(scene, shell::Shell::effect, shell::Shell::effect_time); }
};

}  // namespace game
