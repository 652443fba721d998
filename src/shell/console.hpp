#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/display/text.hpp"
#include "engine/engine.hpp"

namespace shell {

/// What is not given stays as it was.
struct ConsoleOptions {
    std::optional<double> height;
    std::optional<engine::Color> font_color;
    std::optional<double> font_size;
    std::optional<bool> terminal;  ///< also copy each line to the device log
};

/// Lines of text in front of everything, the newest at the bottom of the screen.
class Console {
public:
    explicit Console(engine::Engine& engine) : engine_(engine) {}

    /// Starts afresh, with no lines.
    void start(const ConsoleOptions& options = {});
    void stop();
    [[nodiscard]] bool enabled() const { return static_cast<bool>(group_); }

    /// Does nothing while the console is stopped.
    void print(std::string_view text, std::optional<engine::Color> color = {});
    /// Prints what is known about the device and the build.
    void info();

private:
    engine::Engine& engine_;
    std::optional<double> console_height_;  ///< nothing: the visible height
    engine::Color font_color_{0, 1, 0};
    double font_size_ = 8;
    bool terminal_ = false;
    engine::Owned<engine::Group> group_;
    std::deque<engine::Owned<engine::Text>> lines_;
};

}  // namespace shell
