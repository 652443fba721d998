#include "host/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "host/sdl_surface.hpp"

namespace host {
namespace {

/// Sizes are whole points, so at 9 dots to the inch a point is an eighth of a pixel.
constexpr int dots_per_inch = 9;
constexpr double points_per_pixel = 72.0 / dots_per_inch;
constexpr double largest_size = 1024;
/// More than any screen can show; the rest of a text is left out.
constexpr std::size_t longest_text = 8192;

bool continues_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

/// How many bytes of `text` go on one line: up to the last blank that fits, or as many characters as do.
std::size_t first_line_length(TTF_Font* font, const std::string& text, int wrap_width) {
    int characters = 0;
    if (wrap_width <= 0 || TTF_MeasureUTF8(font, text.c_str(), wrap_width, nullptr, &characters) != 0) {
        return text.size();
    }
    std::size_t end = 0;
    for (int i = 0; i < std::max(characters, 1) && end < text.size(); ++i) {
        while (++end < text.size() && continues_character(text[end])) {
        }
    }
    const std::size_t blank = end < text.size() ? text.rfind(' ', end) : std::string::npos;
    return blank == std::string::npos ? end : blank + 1;
}

/// Lays white letters over the bitmap, with the coverage that `letters` holds as its alpha.
void stamp(engine::Bitmap& bitmap, const SDL_Surface& letters, int left, int top) {
    for (int y = 0; y < std::min(letters.h, bitmap.size.height - top); ++y) {
        const auto* row = static_cast<const Uint32*>(letters.pixels) + y * (letters.pitch / sizeof(Uint32));
        for (int x = 0; x < std::min(letters.w, bitmap.size.width - left); ++x) {
            engine::Pixel& pixel = bitmap.pixels[(top + y) * bitmap.size.width + left + x];
            pixel.fill(std::max(pixel[3], static_cast<std::uint8_t>(row[x] >> 24U)));
        }
    }
}

}  // namespace

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    for (const auto& [file, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* Fonts::open(const std::filesystem::path& file, double size) {
    const int points = static_cast<int>(std::lround((size > 1 ? std::min(size, largest_size) : 1) * points_per_pixel));
    auto [entry, is_new] = fonts_.try_emplace(file);
    TTF_Font*& font = entry->second;
    if (is_new && (font = TTF_OpenFontDPI(file.c_str(), points, dots_per_inch, dots_per_inch))) {
        // Unhinted across, so that a text is as wide at one scale as at another.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font && TTF_SetFontSizeDPI(font, points, dots_per_inch, dots_per_inch) == 0 ? font : nullptr;
}

Fonts::Block Fonts::set(const engine::TextLayout& layout) {
    Block block{.font = open(layout.font, layout.size)};
    if (!block.font) {
        return block;
    }
    std::istringstream paragraphs(layout.text.substr(0, longest_text) + "\n");
    for (std::string rest; std::getline(paragraphs, rest);) {
        do {
            const std::size_t length = first_line_length(block.font, rest, layout.wrap_width);
            Line& line = block.lines.emplace_back(Line{rest.substr(0, length)});
            rest.erase(0, length);
            if (!rest.empty() && line.text.ends_with(' ')) {
                line.text.pop_back();
            }
            TTF_SizeUTF8(block.font, line.text.c_str(), &line.width, nullptr);
            block.size.width = std::max({block.size.width, line.width, layout.wrap_width});
        } while (!rest.empty());
    }
    block.size.height = static_cast<int>(block.lines.size()) * TTF_FontHeight(block.font);
    return block;
}

std::optional<engine::Bitmap> Fonts::render(const engine::TextLayout& layout) {
    const Block block = set(layout);
    const auto [width, height] = block.size;
    if (std::min(width, height) <= 0 || std::max(width, height) > engine::Graphics::max_image_side) {
        return std::nullopt;
    }
    engine::Bitmap bitmap{block.size, std::vector<engine::Pixel>(static_cast<std::size_t>(width) * height)};
    int top = 0;
    for (const Line& line : block.lines) {
        const int spare = width - line.width;
        const int left = layout.align == engine::TextAlign::left     ? 0
                         : layout.align == engine::TextAlign::centre ? spare / 2
                                                                     : spare;
        if (const Surface letters{TTF_RenderUTF8_Blended(block.font, line.text.c_str(), {255, 255, 255, 255})}) {
            stamp(bitmap, *letters, left, top);
        }
        top += TTF_FontHeight(block.font);
    }
    return bitmap;
}

}  // namespace host
