/*
 * Turns an alert into a stack of tinted textures and hit boxes, draws them over a veil, and turns
 * touches into an answer number. The first draw, and a later one with a changed viewport, goes
 * through fit, which runs lay_out at smaller and smaller scales until the card fits and then once
 * more at its final place. lay_out rebuilds pieces_ and targets_ together, and touch looks up
 * positions in those targets. A press goes back to the drawing through pressed_, which sinks the
 * button, and changed_, which asks for a redraw.
 */
#include "host/desktop/alert_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/display/painter.hpp"
#include "engine/display/text.hpp"

namespace host {

using engine::Color;
using engine::Point;
using engine::Rect;

namespace {

constexpr engine::Size frame{320, 480};
constexpr double card_width = 264;
constexpr double card_radius = 22;
constexpr double rim = 4;
constexpr double padding = 20;
constexpr double gap = 10;
constexpr double button_height = 38;
constexpr double button_depth = 3;
constexpr double title_size = 21;
constexpr double message_size = 13.5;
constexpr double label_size = 16;
constexpr double shrink_step = 0.85;
constexpr double smallest_unit = 0.3;
constexpr std::string_view rounded_font = "FredokaOne-Regular.ttf";

constexpr Color veil{0.21, 0.08, 0.17, 0.62};
constexpr Color plum = Color::from_bytes(0x5a, 0x22, 0x48);
constexpr Color ink = Color::from_bytes(0x6b, 0x48, 0x5c);
constexpr Color warm_white = Color::from_bytes(0xff, 0xfa, 0xf0);
constexpr Color pink = Color::from_bytes(0xff, 0x7f, 0xa8);
constexpr Color button_face = Color::from_bytes(0xff, 0xd3, 0xe1);

engine::Bitmap rounded_bitmap(engine::PixelSize size, double radius) {
    const Point half = Point(size.width, size.height) / 2.0;
    engine::Bitmap bitmap{size};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Along the straight sides one coordinate is 0, so the same formula serves sides and
            // corners. Coverage falls from 1 to 0 within a pixel of the arc: in a 10 by 10 bitmap
            // of radius 5, pixel (0, 5) has length 4.53 and gets 0.97, level 248, while (0, 0) has
            // 6.36 and gets 0.
            const Point into_corner = glm::max(glm::abs(Point(x, y) + 0.5 - half) - (half - radius), 0.0);
            const double coverage = std::clamp(radius - glm::length(into_corner) + 0.5, 0.0, 1.0);
            const auto level = static_cast<std::uint8_t>(std::lround(coverage * 255));
            // The same level in the four channels is white already multiplied by its coverage;
            // draw gives it the piece's colour.
            bitmap.pixels.push_back({level, level, level, level});
        }
    }
    return bitmap;
}

}  // namespace

AlertSheet::AlertSheet(engine::Graphics& graphics, std::filesystem::path resources, engine::Alert alert)
    : graphics_(graphics), resources_(std::move(resources)), alert_(std::move(alert)) {}

void AlertSheet::draw(engine::TextureId target, const Rect& viewport) {
    if (viewport != viewport_) {
        fit(viewport);
    }
    engine::DrawList list;
    const auto painter = engine::Painter(list, engine::Transform{1}).clipped(viewport);
    painter.fill(viewport, veil);
    for (const Piece& piece : pieces_) {
        // The test of pressed_ itself matters: a piece that belongs to no button holds nullopt,
        // which equals an empty pressed_, and would sink while nothing is pressed. The rounding is
        // that of add_button, so a sunk face comes to lie on the pink shape beneath it.
        const double sunk = pressed_ && piece.sinks_with == pressed_ ? std::round(button_depth * unit_) : 0;
        const Rect box = Rect::at({piece.box.left, piece.box.top + sunk}, piece.box.size());
        painter.picture(*piece.texture, box, engine::Painter::whole_texture, piece.color);
    }
    graphics_.draw(target, list, std::nullopt);
    changed_ = false;
}

std::optional<int> AlertSheet::touch(engine::TouchPhase phase, Point position) {
    const auto under = answer_at(position);
    if (phase == engine::TouchPhase::began) {
        held_ = under;
    }
    // Worked out before held_ is cleared below. Once it is cleared, pressed comes out empty
    // wherever the touch ended, so the button rises again.
    const auto answer = phase == engine::TouchPhase::ended && under == held_ ? held_ : std::nullopt;
    if (engine::TouchEvent{phase}.is_over()) {
        held_.reset();
    }
    const auto pressed = under == held_ ? held_ : std::nullopt;
    changed_ = changed_ || pressed != pressed_;
    pressed_ = pressed;
    return answer;
}

/// A long message makes all that is on the card smaller, so that the buttons stay within reach.
void AlertSheet::fit(const Rect& viewport) {
    viewport_ = viewport;
    unit_ = std::min(viewport.width() / frame.width, viewport.height() / frame.height);
    // Set once, before the scale shrinks, so smaller type keeps its line width and may wrap into
    // fewer lines. For a viewport of 640 by 960, unit_ is 2 and this is 448.
    inner_width_ = (card_width - 2 * padding) * unit_;
    double height = lay_out(0);
    // The scale bounds the loop even when the text can't fit: from 1 it takes at most eight steps,
    // as seven leave 0.32 and the eighth 0.27.
    while (height + 2 * gap * unit_ > viewport.height() && unit_ > smallest_unit) {
        unit_ *= shrink_step;
        height = lay_out(0);
    }
    // A card that fits is centred; a taller one is moved up until its bottom meets the viewport's,
    // which keeps the last buttons in view. For 480 pixels and a card of 500, the top is the
    // lesser of -10 and -20.
    lay_out(std::min(viewport.centre().y - height / 2, viewport.bottom - height));
}

double AlertSheet::lay_out(double top) {
    pieces_.clear();
    targets_.clear();
    double y = top + padding * unit_;
    if (!alert_.title.empty()) {
        y += add_text(text(alert_.title, rounded_font, title_size), y, plum) + gap * unit_;
    }
    if (!alert_.message.empty()) {
        y += add_text(text(alert_.message, engine::system_font, message_size), y, ink) + 1.5 * gap * unit_;
    }
    for (int number = 1; std::cmp_less_equal(number, alert_.buttons.size()); ++number) {
        y += add_button(number, y) + gap * unit_;
    }
    if (alert_.buttons.empty()) {
        targets_.push_back({0, viewport_});
    }

    // Swaps the gap that follows the last item for the padding. A single button of 41 at unit 1,
    // with no text, leaves y at 20 + 41 + 10 = 71 past the top, and the height is 81.
    const double height = y - top + (padding - gap) * unit_;
    const Rect face = band(inner_width_ + 2 * padding * unit_, top, height);
    const double edge = std::round(rim * unit_);
    const Rect outline{face.left - edge, face.top - edge, face.right + edge, face.bottom + edge};
    // The card's height is known only after its contents, but pieces are painted in list order.
    // Both shapes therefore go to the front, the outline last, so that it lies lowest.
    pieces_.insert(pieces_.begin(), rounded(face, card_radius * unit_, warm_white));
    pieces_.insert(pieces_.begin(), rounded(outline, card_radius * unit_ + edge, pink));
    return height;
}

double AlertSheet::add_text(engine::TextLayout layout, double top, Color color, std::optional<int> sinks_with) {
    const engine::PixelSize size = graphics_.measure_text(layout);
    auto source = [&graphics = graphics_, layout = std::move(layout)] { return graphics.render_text(layout); };
    pieces_.push_back({std::make_unique<engine::Texture>(graphics_, texture_tally_, size, std::move(source)),
                       band(size.width, top, size.height), color, sinks_with});
    return size.height;
}

double AlertSheet::add_button(int number, double top) {
    const auto label = text(alert_.buttons.at(static_cast<std::size_t>(number - 1)), rounded_font, label_size);
    const double label_height = graphics_.measure_text(label).height;
    // A label that wraps makes its button taller: at unit 1 a label of 19 pixels leaves it at 38,
    // and one of 40 makes it 50.
    const double height = std::max(button_height * unit_, label_height + gap * unit_);
    const double depth = std::round(button_depth * unit_);
    const double radius = button_height * unit_ / 2;

    pieces_.push_back(rounded(band(inner_width_, top + depth, height), radius, pink));
    pieces_.push_back(rounded(band(inner_width_, top, height), radius, button_face, number));
    add_text(label, top + (height - label_height) / 2, plum, number);
    // The depth is part of the hit box, which so covers the face both raised and sunk.
    targets_.push_back({number, band(inner_width_, top, height + depth)});
    return height + depth;
}

AlertSheet::Piece AlertSheet::rounded(const Rect& box, double radius, Color color, std::optional<int> sinks_with) {
    const engine::PixelSize size{std::max(1, static_cast<int>(box.width())),
                                 std::max(1, static_cast<int>(box.height()))};
    auto source = [size, radius] { return rounded_bitmap(size, radius); };
    return {std::make_unique<engine::Texture>(graphics_, texture_tally_, size, source), box, color, sinks_with};
}

engine::TextLayout AlertSheet::text(const std::string& words, std::string_view font, double size) const {
    return {words, resources_ / font, size * unit_, static_cast<int>(inner_width_), engine::TextAlign::centre};
}

Rect AlertSheet::band(double width, double top, double height) const {
    const engine::Size size{std::round(width), std::round(height)};
    return Rect::at(glm::round(Point(viewport_.centre().x - size.width / 2, top)), size);
}

std::optional<int> AlertSheet::answer_at(Point position) const {
    const auto found = std::ranges::find_if(targets_, [&](const Target& each) { return each.box.contains(position); });
    return found == targets_.end() ? std::nullopt : std::optional(found->answer);
}

}  // namespace host
