/*
 * Puts layout aids on the stage root and saves pictures of the stage or the current view. Each aid
 * is held by one owning member, so a new one takes the place of the old, and a touch on the
 * shutter strip leads to take_screenshot.
 */
#include "shell/dev_tools.hpp"

#include <cmath>
#include <fmt/core.h>
#include <utility>

#include "engine/core/text.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace shell {
namespace {

using engine::Point;

constexpr int max_grid_lines = 100;
constexpr engine::Color grid_color{1, 1, 1, 0.5};
constexpr engine::Color landmark_color{1, 0, 0, 0.5};
constexpr engine::Color label_color{1, 0, 0};
constexpr double shutter_height = 50;
constexpr engine::Size banner_size{360, 50};

/// The lines at every multiple of `step` along one axis: 0 is x, 1 is y.
void add_grid_lines(engine::Group& grid, const engine::Screen& screen, int axis, double step) {
    // Written this way, the test also turns away NaN; a step of 0 would divide by zero below.
    if (!(step > 0)) {
        return;
    }
    Point from = screen.visible().point_at(engine::anchor::top_left);
    Point to = screen.visible().point_at(engine::anchor::bottom_right);
    // Rounds up to the first multiple in view: from -30 with step 20, -1.5 becomes -1, and the
    // lines begin at -20.
    const double first = std::ceil(from[axis] / step);
    const double end = to[axis];
    const double middle = screen.centre()[axis];
    for (int i = 0; i < max_grid_lines && (first + i) * step <= end; ++i) {
        // Both ends get the same coordinate on this axis and keep the visible edges on the other.
        // Multiplying afresh avoids the rounding drift of repeated adding, which could upset the
        // exact comparisons below.
        const double at = from[axis] = to[axis] = (first + i) * step;
        // With a centre at 160 the red lines are 0, 160 and 320, and only where the step lands on
        // them: step 50 marks just 0.
        const bool is_landmark = at == 0 || at == middle || at == 2 * middle;
        grid.add<engine::Line>(from, to, 1, is_landmark ? landmark_color : grid_color);
        grid.add_at<engine::Text>(from, engine::number_text(at), engine::TextStyle{.size = 6, .color = label_color})
            .set_anchor(engine::anchor::top_left);
    }
}

}  // namespace

void DevTools::grid(double x_step, double y_step) {
    auto& lines = engine_.stage.root().add<engine::Group>();
    grid_ = lines;
    add_grid_lines(lines, engine_.screen, 0, x_step);
    add_grid_lines(lines, engine_.screen, 1, y_step);
}

void DevTools::show_loading(bool show) {
    loading_ = {};
    if (show) {
        loading_ = engine_.stage.root().add_at<engine::Text>(
            engine_.screen.centre(), "Loading...", engine::TextStyle{.size = 22, .font = "FredokaOne-Regular.ttf"});
    }
}

void DevTools::screenshotButton(ShotMode mode) {
    const engine::Rect visible = engine_.screen.visible();
    const auto strip = engine::Rect::at({visible.left, visible.top}, {visible.width(), shutter_height});
    shutter_ = engine_.stage.root().add_at<engine::Rectangle>(strip.centre(), strip.size());
    shutter_->set_alpha(0.01);
    shutter_->on_touch([this, mode](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) {
            take_screenshot(mode);
        }
        return true;
    });
}

void DevTools::take_screenshot(ShotMode mode) {
    // The screen shows nothing but the stage, so those two modes give the same picture.
    engine::Group* subject = mode == ShotMode::scene ? scenes_.current_view() : &engine_.stage.root();
    // The number rises even when saving fails, and starts at 1 again with a new DevTools.
    const std::string name = fmt::format("shots_android_{}.jpg", ++shots_taken_);
    engine_.device.log("taking screenshot: " + name);
    if (subject == nullptr || !engine_.stage.save(*subject, name, engine::Directory::documents)) {
        engine_.device.log("could not save " + name);
    }
}

void DevTools::simulateAds(engine::TouchListener listener) {
    // Returning here leaves a banner from an earlier call in place; removeSimulateAds takes it
    // away.
    if (!settings_.simulateAds || !settings_.showAds) {
        return;
    }
    banner_ = engine_.stage.root().add_at<engine::Image>(engine_.screen.visible().point_at(engine::anchor::top_center),
                                                         "zenori_banner-vertical.png", banner_size);
    banner_->set_anchor(engine::anchor::top_center);
    banner_->on_touch(std::move(listener));
}

}  // namespace shell
