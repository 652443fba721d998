/*
 * Shows a scrolling log on the stage and can copy it to the device log. Starting makes a group;
 * print adds each line below the last one, shifts the whole group so that the newest line rests on
 * the bottom edge, then drops lines that have risen too high. The group is also the on switch:
 * without it print returns at once, so info shows nothing either.
 */
#include "shell/console.hpp"

#include <fmt/core.h>
#include <string>
#include <utility>
#include <vector>

#include "shell/scalar.hpp"

namespace shell {
namespace {

std::vector<std::pair<std::string_view, Scalar>> system_facts(const engine::Engine& engine) {
    const engine::DeviceInfo& device = engine.device.info();
    const engine::BuildInfo& build = engine.config.build;
    const engine::Screen& screen = engine.screen;
    const auto number = [](int value) { return static_cast<double>(value); };
    return {
        {"model", device.model},
        {"platform", std::string(name_of(device.platform))},
        {"environment", device.is_simulator ? "simulator" : "device"},
        {"android_api_level", number(device.android_api_level)},
        {"utc_offset", number(engine.device.utc_offset())},
        {"app_name", build.app_name},
        {"app_version", build.version},
        {"package", build.package},
        {"mode", build.mode},
        {"build", build.build},
        {"engine_build", build.engine_build},
        {"frames_per_second", number(engine.config.frames_per_second)},
        {"pixel_width", number(device.pixels.width)},
        {"pixel_height", number(device.pixels.height)},
        {"content_width", screen.content().width},
        {"content_height", screen.content().height},
        {"actual_width", screen.actual().width()},
        {"actual_height", screen.actual().height()},
        {"origin_x", screen.origin().x},
        {"origin_y", screen.origin().y},
        {"scale", screen.scale()},
        {"hd_images", screen.uses_hd()},
        {"inset_top", number(device.safe_insets.top)},
        {"inset_left", number(device.safe_insets.left)},
        {"inset_bottom", number(device.safe_insets.bottom)},
        {"inset_right", number(device.safe_insets.right)},
    };
}

}  // namespace

void Console::start(const ConsoleOptions& options) {
    // An empty console_height_ has a meaning of its own, so it is replaced only when a height is
    // given.
    if (options.height) {
        console_height_ = options.height;
    }
    font_color_ = options.font_color.value_or(font_color_);
    font_size_ = options.font_size.value_or(font_size_);
    terminal_ = options.terminal.value_or(terminal_);
    // The old lines must go with the old group, since print places a new line under lines_.back().
    stop();
    group_ = engine_.stage.root().add<engine::Group>();
}

void Console::stop() {
    lines_.clear();
    group_ = {};
}

void Console::print(std::string_view text, std::optional<engine::Color> color) {
    if (!enabled()) {
        return;
    }
    if (terminal_) {
        engine_.device.log(fmt::format("> ({}): {}", engine_.device.wall_clock(), text));
    }
    const engine::Rect visible = engine_.screen.visible();
    const double top = lines_.empty() ? visible.top : lines_.back()->bounds().bottom;
    const engine::TextStyle style{
        .size = font_size_, .color = color.value_or(font_color_), .wrap_width = visible.width()};
    auto& line = group_->add_at<engine::Text>({visible.left, top}, fmt::format("> {}", text), style);
    line.set_anchor(engine::anchor::top_left);
    lines_.emplace_back(line);

    group_->to_front();
    group_->set_y(visible.bottom - line.bounds().bottom);
    const double ceiling = visible.bottom - console_height_.value_or(visible.height());
    // Must follow the shift, as it measures on the stage. With a height of 25 the ceiling is 455,
    // so a third line lifts the first to 450 and removes it. A line taller than the height removes
    // even itself, hence the check for empty.
    while (!lines_.empty() && lines_.front()->stage_bounds().top < ceiling) {
        lines_.pop_front();
    }
}

void Console::info() {
    print("-- SYS INFO " + std::string(45, '-'));
    for (const auto& [key, value] : system_facts(engine_)) {
        print(fmt::format("{}: {}", key, text_of(value)));
    }
    print(std::string(57, '-'));
}

}  // namespace shell
