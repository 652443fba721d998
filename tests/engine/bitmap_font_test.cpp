/*
 * Writes a small font description and its page image into a temporary resource folder, loads them
 * as a bitmap font, and checks the box and the drawn pixels of a line set with it. The font is
 * made for size 20 and the text is set at 40, so each measure of the description counts twice on
 * the screen. The page is found beside the description, by a name with a space in it.
 */
#include <fstream>

#include "engine/kits/bitmap_font.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

/// "I" is the page's left half, which is white, and "é" its right half, which is clear.
constexpr const char* two_letters = R"(info face="Two Letters" size=20
common lineHeight=30 base=24 scaleW=20 scaleH=10 pages=1
page id=0 file="the page.png"
chars count=3
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5
char id=73 x=0 y=0 width=10 height=10 xoffset=-2 yoffset=14 xadvance=12
char id=233 x=10 y=0 width=10 height=10 xoffset=0 yoffset=14 xadvance=13
)";

TEST(BitmapFont, SetsALineGlyphByGlyph) {
    const test::TemporaryDirectory resources;
    test::Rig rig({.screen = PixelSize{320, 480}, .resources = resources.path()});
    Bitmap page{{20, 10}, {}};
    // Pixels go row by row, 20 to a row, so the remainder is the column.
    for (int i = 0; i < 200; ++i) {
        page.pixels.push_back(i % 20 < 10 ? Pixel{255, 255, 255, 255} : Pixel{});
    }
    std::filesystem::create_directory(resources.path() / "fonts");
    std::ofstream(resources.path() / "fonts/two.fnt") << two_letters;
    std::ofstream(resources.path() / "fonts/the page.png") << *rig.graphics.encode_image(page, ImageFormat::png);

    const BitmapFont font = load_bitmap_font(rig.engine.stage, "fonts/two.fnt");
    rig.engine.stage.root()
        .add_at<BitmapText>({100, 100}, font, "é €I", 40, Color{1, 0, 0})
        .set_anchor(anchor::top_left);

    // The font has no "€", which takes no room. The "I" covers x 132 to 152 and y 128 to 148.
    EXPECT_EQ(rig.leaf("é €I").kind, Leaf::Kind::text);
    // The advances are 13, 5 and 12, together 30, and the line height is 30 too: doubled, 60 each
    // way from 100.
    EXPECT_EQ(rig.leaf("é €I").box, (Rect{100, 100, 160, 160}));
    for (const Point& inside : {Point{133, 129}, Point{148, 146}}) {
        EXPECT_EQ(rig.pixel_at(inside), (Pixel{255, 0, 0, 255}));
    }
    // In turn: the clear "é", the gap left of the "I", its right side within the advance, and
    // above it.
    for (const Point& outside : {Point{110, 138}, Point{130, 138}, Point{154, 138}, Point{140, 126}}) {
        EXPECT_EQ(rig.pixel_at(outside), (Pixel{0, 0, 0, 255}));
    }
    EXPECT_THROW(load_bitmap_font(rig.engine.stage, "fonts/missing.fnt"), std::runtime_error);
}

}  // namespace
}  // namespace engine
