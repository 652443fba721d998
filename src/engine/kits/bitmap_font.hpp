#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/drawable.hpp"
#include "engine/display/textures.hpp"

namespace engine {

/// A font whose glyphs are cut from one picture, its page. All measures are in the page's units.
struct BitmapFont {
    struct Glyph {
        Rect frame;          ///< on the page
        Point offset{0, 0};  ///< of the frame's corner from the pen, which runs along the top of the line
        double advance = 0;
    };

    double size = 0;
    double line_height = 0;
    Size page_size;
    Picture page;
    std::map<char32_t, Glyph> glyphs;
};

/// Reads a ".fnt" file of the resources, in the text form, and the page that it names beside it.
/// A font ships with the app: a missing or broken one is a fault, and throws.
BitmapFont load_bitmap_font(Stage& stage, std::string_view file);

/// One line of UTF-8 text in a bitmap font, as wide as its advances and one line high.
/// Characters that the font lacks are left out.
class BitmapText : public Drawable {
public:
    BitmapText(Stage& stage, const BitmapFont& font, std::string text, double size, Color tint = white);

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;

private:
    struct Letter {
        Rect box;     ///< from the line's top-left corner
        Rect region;  ///< in fractions of the page
    };

    std::string text_;
    std::shared_ptr<Texture> page_;
    std::vector<Letter> letters_;
};

}  // namespace engine
