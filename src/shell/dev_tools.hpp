#pragma once

#include "engine/engine.hpp"
#include "engine/kits/scenes.hpp"
#include "shell/settings.hpp"

namespace shell {

enum class ShotMode { screen = 1, scene = 2, stage = 3 };

/// Aids for laying out screens and taking store pictures. What they put on the stage goes when they do.
class DevTools {
public:
    DevTools(engine::Engine& engine, const engine::Scenes& scenes, const Settings& settings)
        : engine_(engine), scenes_(scenes), settings_(settings) {}

    /// Labelled lines across the visible area, red along the content frame's edges and middle.
    void grid(double x_step = 20, double y_step = 20);
    void show_loading(bool show);
    /// An all but invisible strip across the top: a touch saves "shots_android_1.jpg", and so on, in the documents.
    void screenshotButton(ShotMode mode = ShotMode::screen);
    /// A placeholder banner, when the settings `simulateAds` and `showAds` are both on.
    void simulateAds(engine::TouchListener listener = {});
    void removeSimulateAds() { banner_ = {}; }

private:
    void take_screenshot(ShotMode mode);

    engine::Engine& engine_;
    const engine::Scenes& scenes_;
    const Settings& settings_;
    int shots_taken_ = 0;
    engine::Owned<engine::Object> grid_;
    engine::Owned<engine::Object> loading_;
    engine::Owned<engine::Object> shutter_;
    engine::Owned<engine::Object> banner_;
};

}  // namespace shell
