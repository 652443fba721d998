#include "services/notice_bar.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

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
// Whatever a server sends, the bar stays readable and leaves the menu below it free: it holds only the lines that fit
// in a quarter of the screen, shrinks them to fit its width down to a quarter of their size, and cuts what is wider
// still. An honest notice of one long sentence shrinks to about 0.4 on a phone, so it is shown whole as before.
constexpr double tallest_share = 0.25;  // of the visible height
constexpr double smallest_scale = 0.25;
constexpr std::size_t longest_line = 1024;  // bytes: more than fit across any screen at the smallest size

/// Up to `most` pieces of `text`, cut as `my_split` cuts it.
std::vector<std::string_view> pieces_of(std::string_view text, std::string_view separator, std::size_t most) {
    std::vector<std::string_view> pieces;
    while (pieces.size() < most) {
        const auto end = separator.empty() ? text.npos : text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == text.npos) {
            break;
        }
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

bool starts_a_character(char byte) {
    constexpr unsigned continuation_mask = 0xc0;
    constexpr unsigned continuation = 0x80;
    return (static_cast<unsigned char>(byte) & continuation_mask) != continuation;
}

/// A line as one row: no longer than `longest_line`, and with no line feeds of its own.
std::string row_of(std::string_view line) {
    std::size_t end = std::min(line.size(), longest_line);
    while (end < line.size() && end > 0 && !starts_a_character(line[end])) {
        --end;
    }
    std::string row(line.substr(0, end));
    std::ranges::replace_if(
        row, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return row;
}

/// Cuts `text` between two characters, to the longest start of it that is at most `width` wide.
void cut_to(engine::Text& text, double width) {
    const std::string whole = text.text();
    std::vector<std::size_t> ends;  // of each character
    for (std::size_t end = 1; end <= whole.size(); ++end) {
        if (end == whole.size() || starts_a_character(whole[end])) {
            ends.push_back(end);
        }
    }
    const auto too_wide = std::ranges::partition_point(ends, [&](std::size_t end) {
        text.set_text(whole.substr(0, end));
        return text.size().width <= width;
    });
    text.set_text(whole.substr(0, too_wide == ends.begin() ? 0 : *std::prev(too_wide)));
}

}  // namespace

std::vector<std::string> my_split(std::string_view text, std::string_view separator, std::vector<std::string> pieces) {
    for (const std::string_view piece : pieces_of(text, separator, std::string_view::npos)) {
        pieces.emplace_back(piece);
    }
    return pieces;
}

NoticeBar::NoticeBar(engine::Stage& stage, shell::Shell& shell, ParentalGate& gate, const NoticeParams& params)
    : ManagedObject(stage, shell) {
    const engine::Rect visible = stage.screen().visible();
    const auto most_lines =
        static_cast<std::size_t>(std::max(1.0, std::floor((visible.height() * tallest_share - padding) / line_pitch)));
    std::vector<std::string> lines;
    for (const std::string_view line : pieces_of(params.text, "\\n", most_lines)) {
        lines.push_back(row_of(line));
    }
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
    const double scale = std::max(smallest_scale, room / widest);
    for (engine::Text* text : texts) {
        text->set_scale(scale);
        if (text->size().width * scale > room) {
            cut_to(*text, room / scale);
        }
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
