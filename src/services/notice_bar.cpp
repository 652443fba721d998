#include "services/notice_bar.hpp"

#include <algorithm>

#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "shell/shell.hpp"

namespace services {

using namespace std::chrono_literals;

namespace {

constexpr engine::Color background_color{0, 0, 0, 0.6};
constexpr double text_size = 10;
constexpr double line_pitch = 13;
constexpr double padding = 10;
constexpr double side_margins = 30;
constexpr double close_inset = 13;  // of the button's centre from the corner
constexpr engine::Size close_size{25, 25};
constexpr auto fade_time = 50ms;

}  // namespace

std::vector<std::string> my_split(std::string_view text, std::string_view separator, std::vector<std::string> pieces) {
    for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

NoticeBar::NoticeBar(engine::Stage& stage, shell::Shell& shell, ParentalGate& gate, const NoticeParams& params)
    : ManagedObject(stage, shell) {
    const std::vector<std::string> lines = my_split(params.text, "\\n");
    const engine::Rect visible = stage.screen().visible();
    const engine::Size size{visible.width(), static_cast<double>(lines.size()) * line_pitch + padding};
    const bool portrait = shell.settings.orientation == shell::Orientation::portrait;
    const double notch = portrait ? shell.layout.get_safe_offset(shell::Orientation::portrait) : 0;
    set_position({visible.centre().x, visible.top + params.y_offset + notch + size.height / 2});

    add_background(size, gate, params.privacy_url);
    add_close_button({size.width / 2 - close_inset - shell.layout.get_safe_offset(), -size.height / 2 + close_inset});
    add_lines(lines, size);

    own(shell.engine.bus.listen<engine::FrameEvent>([this](const engine::FrameEvent&) { to_front(); }));
    fade_in();
    if (params.close_time > 0ms) {
        timer = stage.scheduler().after(params.close_time, [this] { close(); });
    }
}

void NoticeBar::close() {
    transition = animate(
        {.time = fade_time, .alpha = 0, .easing = engine::Easing::out_sine, .on_complete = [this] { destroy(); }});
}

void NoticeBar::add_background(engine::Size size, ParentalGate& gate, const std::string& privacy_url) {
    auto& background = add_item("bg", add<engine::Rectangle>(size, background_color));
    background.on_touch([this, &gate, privacy_url](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended && !clicked_) {
            gate.offer_privacy_policy(privacy_url);
        }
        return true;
    });
}

void NoticeBar::add_close_button(engine::Point position) {
    auto& button =
        add_item("close_button", add_at<engine::Image>(position, "images/gdpr_notice/cancel.png", close_size));
    button.on_touch([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began && !std::exchange(clicked_, true)) {
            close();
        }
        return true;
    });
}

void NoticeBar::add_lines(const std::vector<std::string>& lines, engine::Size bar) {
    // A bar lower than its close button holds a single line, which this centres.
    const double baseline = padding + std::max(0.0, 2 * close_inset - bar.height);
    double y = baseline / 2 - static_cast<double>(lines.size()) / 2 * line_pitch;
    const double room = bar.width - side_margins;
    double widest = room;
    std::vector<engine::Text*> texts;
    for (const std::string& line : lines) {
        auto& text = add_at<engine::Text>({0, y}, line, engine::TextStyle{.size = text_size});
        texts.push_back(&add_item(fmt::format("text_{}", texts.size() + 1), text));
        widest = std::max(widest, text.size().width);
        y += line_pitch;
    }
    for (engine::Text* text : texts) {
        text->set_scale(room / widest);
    }
}

void NoticeBar::fade_in() {
    const auto shown = [this] {
        if (on_shown) {
            on_shown();
        }
    };
    set_alpha(0);
    transition = animate({.time = fade_time, .alpha = 1, .easing = engine::Easing::in_sine, .on_complete = shown});
}

}  // namespace services
