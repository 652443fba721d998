/*
 * Breaks text into lines and draws them, with measuring and rendering both going through the same
 * layout, so that a bitmap has the size that was measured.
 */
#pragma once

#include <SDL_ttf.h>
#include <map>
#include <string>
#include <vector>

#include "engine/ports/graphics.hpp"

namespace host {

/// Sets text in font files, each opened once.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    engine::PixelSize measure(const engine::TextLayout& layout) { return set(layout).size; }
    std::optional<engine::Bitmap> render(const engine::TextLayout& layout);

private:
    struct Line {
        std::string text;
        int width = 0;
    };
    struct Block {
        // Borrowed from `fonts_`; null when the file cannot be opened.
        TTF_Font* font = nullptr;
        std::vector<Line> lines;
        engine::PixelSize size;
    };

    Block set(const engine::TextLayout& layout);
    TTF_Font* open(const std::filesystem::path& file, double size);

    // A file that failed to open stays here as null and is not tried again.
    std::map<std::filesystem::path, TTF_Font*> fonts_;
};

}  // namespace host
