/*
 * Turns a font description into a table of glyphs, and a string into a list of letters ready to
 * paint. The layout is done once, in the constructor of `BitmapText`, and painting just replays
 * it. The text shares the page's texture and copies what it needs of the measures, so it does not
 * refer to the font afterwards.
 */
#include "engine/kits/bitmap_font.hpp"

#include <algorithm>
#include <bit>
#include <fmt/core.h>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/text.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

constexpr double last_code_point = 0x10FFFF;

/// The value of `key` in a line such as `page id=0 file="a b.png"`; empty when it has none.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space makes the whole key match: `id` is not found inside `grid=5`.
    const std::string lead = fmt::format(" {}=", key);
    const auto at = line.find(lead);
    if (at == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(at + lead.size());
    // For `"a b.png"` the closing quote is at 8, so 7 characters are taken from 1. A bare value
    // ends at the next space or with the line.
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

// A missing or unreadable number counts as 0, which the loader's check of the sizes relies on.
double number(std::string_view line, std::string_view key) {
    return parse_number(field(line, key)).value_or(0);
}

BitmapFont::Glyph read_glyph(std::string_view line) {
    return {Rect::at({number(line, "x"), number(line, "y")}, {number(line, "width"), number(line, "height")}),
            {number(line, "xoffset"), number(line, "yoffset")},
            number(line, "xadvance")};
}

std::u32string code_points(std::string_view utf8) {
    std::u32string points;
    for (const unsigned char byte : utf8) {
        // The leading ones tell the bytes apart: none for ASCII, one for a continuation, more for
        // the start of a sequence. For C3 A9, C3 gives 3 and A9 gives 0x29, which join to 0xE9. A
        // continuation with nothing before it is dropped.
        const int marker_bits = std::countl_one(byte);
        const char32_t payload = byte & (0x7FU >> marker_bits);
        if (marker_bits != 1) {
            points.push_back(payload);
        } else if (!points.empty()) {
            points.back() = points.back() << 6U | payload;
        }
    }
    return points;
}

}  // namespace

BitmapFont load_bitmap_font(Stage& stage, std::string_view file) {
    BitmapFont font;
    std::string page;
    // An unreadable file counts as empty text, leaves the sizes at 0 and so ends in the throw
    // below.
    std::istringstream lines(stage.files().read(file, Directory::resources).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("info ")) {
            font.size = number(line, "size");
        } else if (line.starts_with("common ")) {
            font.line_height = number(line, "lineHeight");
            font.page_size = {number(line, "scaleW"), number(line, "scaleH")};
        } else if (line.starts_with("page ")) {
            page = field(line, "file");
        } else if (line.starts_with("char ")) {
            // Clamped first, since casting a double that is out of range is undefined. Of two
            // lines with one id, the later wins.
            font.glyphs[static_cast<char32_t>(std::clamp(number(line, "id"), 0.0, last_code_point))] = read_glyph(line);
        }
    }
    // The layout divides by all three.
    if (font.size <= 0 || font.page_size.width <= 0 || font.page_size.height <= 0) {
        throw std::runtime_error(fmt::format("the font {} cannot be loaded", file));
    }
    const std::string_view folder = file.substr(0, file.size() - last_path_component(file).size());
    font.page = stage.textures().require(std::string(folder) + page);
    return font;
}

BitmapText::BitmapText(Stage& stage, const BitmapFont& font, std::string text, double size, Color tint)
    : Drawable(stage, {}, tint), text_(std::move(text)), page_(font.page.texture) {
    const double scale = size / font.size;
    const Transform to_fractions = placement({0, 0}, {1 / font.page_size.width, 1 / font.page_size.height});
    Point pen{0, 0};
    // The pen moves in the font's units, and scaling comes last. At size 24 in a font of size 48,
    // an advance of 20 takes 10 units. A character without a glyph does not move the pen.
    for (const char32_t character : code_points(text_)) {
        if (const auto found = font.glyphs.find(character); found != font.glyphs.end()) {
            const auto& [frame, offset, advance] = found->second;
            letters_.push_back({Rect::at((pen + offset) * scale, {frame.width() * scale, frame.height() * scale}),
                                apply(to_fractions, frame)});
            pen.x += advance;
        }
    }
    set_size({pen.x * scale, font.line_height * scale});
}

void BitmapText::paint(const Painter& painter) {
    // Letters are placed from the line's corner, so a moved text needs no new layout.
    const Painter line = painter.within(placement({box().left, box().top}));
    for (const Letter& letter : letters_) {
        line.picture(*page_, letter.box, letter.region, color(), blend());
    }
}

void BitmapText::describe(const Describer& describer) const {
    // Reports the whole string, including characters that the font lacks.
    describer.add({.kind = Leaf::Kind::text, .text = text_, .box = box(), .alpha = color().a});
}

}  // namespace engine
