/*
 * Draws small scenes on both back ends and compares single pixels, texture memory or whole
 * captures with worked-out values. Objects mostly hang under a group at the screen's centre, above
 * a blue backdrop, so blue means that nothing was drawn there. Test pictures are written to disk
 * first and then loaded by name. Reading a pixel also makes the stage draw, which the tests of
 * snapshots and textures depend on to bring things up to date.
 */
#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <fstream>

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/display/text.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};
constexpr Pixel white_pixel{255, 255, 255, 255};
constexpr Pixel black_pixel{0, 0, 0, 255};

// Compares red, green and blue, each within 4 steps, and leaves alpha out: 124 to 132 all pass for
// 128.
MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int tolerance = 4;
    return std::abs(arg[0] - r) <= tolerance && std::abs(arg[1] - g) <= tolerance && std::abs(arg[2] - b) <= tolerance;
}

// A base rather than a member, and listed first among the fixture's bases, because bases are built
// in that order: the directory has to exist when its path goes to the engine's constructor, and it
// is destroyed after the engine.
struct OwnResources {
    test::TemporaryDirectory resources;
};

std::string back_end_name(const testing::TestParamInfo<host::Renderer>& info) {
    return info.param == host::Renderer::gpu ? "Gpu" : "Cpu";
}

const auto both_back_ends = testing::Values(host::Renderer::gpu, host::Renderer::cpu);

/// A blue screen of two pixels to the unit, and a group at its centre to draw in, on each back end.
class Pixels : private OwnResources, public test::EngineFixture, public testing::WithParamInterface<host::Renderer> {
protected:
    Pixels() : EngineFixture({.screen = PixelSize{640, 960}, .resources = resources.path(), .renderer = GetParam()}) {}

    /// Adds a resource whose left half is white and whose right half is black.
    void add_halves(const std::string& name, int side) {
        Bitmap bitmap{{side, side}, {}};
        for (int i = 0; i < side * side; ++i) {
            // Pixels go row by row, so i % side is the column: with a side of 80, columns 0 to 39
            // are white and 40 to 79 black.
            bitmap.pixels.push_back(i % side < side / 2 ? white_pixel : black_pixel);
        }
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(resources.path() / name) << *graphics.encode_image(bitmap, ImageFormat::png);
    }
    void add_colour(const std::string& name, Pixel colour, int side) {
        std::ofstream(resources.path() / name) << png({side, side}, colour);
    }
    Pixel at(double x, double y = 0) { return pixel_at(engine.screen.centre() + Point{x, y}); }

    // Added before the group, and so drawn beneath it; the order of these two members matters.
    Object& backdrop = engine.stage.root().add_at<Rectangle>(engine.screen.centre(), Size{320, 480}, blue);
    Group& group = engine.stage.root().add_at<Group>(engine.screen.centre());
};

TEST_P(Pixels, AMaskCutsThePictureAndItsTouches) {
    add_halves("mask-hd.png", 80);
    auto& box = group.add<Rectangle>(Size{200, 200}, red);
    int touches = 0;
    box.on_touch([&](const TouchEvent&) { return ++touches > 0; });
    // 80 pixels at half scale cover 40 units round x = 10, from -10 to 30, and the white half ends
    // at 10. So -8 is shown, 12 falls on the black half and -12 beside the mask.
    group.set_mask(Mask{.file = "mask.png", .centre = {10, 0}, .scale = 0.5});

    EXPECT_THAT(at(-8), IsRgb(255, 0, 0));
    EXPECT_THAT(at(12), IsRgb(0, 0, 255));
    EXPECT_THAT(at(-12), IsRgb(0, 0, 255));
    for (const double x : {-8, 12, -12}) {
        down(engine.screen.centre() + Point{x, 0});
        up({0, 0});
    }
    EXPECT_EQ(touches, 1);

    box.set_color(white);
    EXPECT_THAT(at(-8), IsRgb(255, 255, 255));
}

TEST_P(Pixels, ContainersClipAndNest) {
    group.set_clip(Size{40, 40});
    auto& inner = group.add_at<Group>({20, 0});
    // The outer clip leaves x and y from -20 to 20, the inner one x from 0 to 40 and y from -10 to
    // 10. Only x from 0 to 20 passes both: -5 and the points at y = 15 and -15 fail the inner
    // clip, 25 the outer.
    inner.set_clip(Size{40, 20});
    inner.add<Rectangle>(Size{300, 300}, red);

    EXPECT_THAT(at(10, 5), IsRgb(255, 0, 0));
    for (const Point& outside : {Point{-5, 0}, Point{25, 0}, Point{10, 15}, Point{10, -15}}) {
        EXPECT_THAT(at(outside.x, outside.y), IsRgb(0, 0, 255));
    }
}

TEST_P(Pixels, ErasingInsideASnapshotShowsWhatLiesBelowIt) {
    auto& snapshot = group.add<Snapshot>(Size{200, 200});
    auto& cake = snapshot.add<Rectangle>(Size{100, 100}, red);
    const auto bite = [&](Point where) {
        snapshot.add_at<Circle>(where, 10).set_blend(blend::erase);
        // Draws just the child added since the last rendering onto the pixels already held; the
        // erasing blend then clears them there.
        snapshot.render_additions();
    };
    bite({-30, -30});
    EXPECT_THAT(at(-30, -30), IsRgb(0, 0, 255));

    // The new colour stays unseen at first, because the bite that follows renders only itself: the
    // point at {-30, 30} is still red until the snapshot is invalidated.
    cake.set_color(white);
    bite({30, 30});
    EXPECT_THAT(at(-30, -30), IsRgb(0, 0, 255));
    EXPECT_THAT(at(30, 30), IsRgb(0, 0, 255));
    EXPECT_THAT(at(-30, 30), IsRgb(255, 0, 0));

    // Draws the children afresh. The circles are still among them, so their holes come back in the
    // white cake.
    snapshot.invalidate();
    EXPECT_THAT(at(-30, 30), IsRgb(255, 255, 255));
    EXPECT_THAT(at(30, 30), IsRgb(0, 0, 255));
}

/// Draws nothing, and cannot say where it draws.
class Unbounded : public Object {
public:
    using Object::Object;
    [[nodiscard]] std::optional<Rect> extent() const override { return std::nullopt; }

protected:
    void paint(const Painter& /*painter*/) override {}
    void describe(const Describer& /*describer*/) const override {}
};

TEST_P(Pixels, ASnapshotHoldsOnlyThePixelsItsChildrenCanDrawOnAndShowsTheSameAsAWholePicture) {
    // Filtered as it is shown, between the screen's pixels, and on a grid that does not follow the density exactly.
    auto& snapshot = group.add_at<Snapshot>({3.3, -2.6}, Size{200.3, 150.7});
    snapshot.set_scale(0.83);
    snapshot.add_at<Rectangle>({-40.2, 10.7}, Size{30.5, 20.25}, red).set_rotation(20);
    snapshot.add_at<Circle>({-20, 20}, 9, Color{0, 1, 0, 0.6});
    add_halves("mask-hd.png", 8);
    auto& masked = snapshot.add_at<Group>({-45, 30});
    masked.set_mask(Mask{.file = "mask.png", .scale = 3});  // its pixels are larger than the picture's
    masked.add_at<Rectangle>({-3.3, 1.2}, Size{3.1, 4.3}, red);
    const std::size_t before = engine.stage.textures().bytes_in_use();
    const auto held = [&] {
        // Makes the stage draw, so that the snapshot's texture exists in its present size when the
        // bytes are read.
        at(0);
        return engine.stage.textures().bytes_in_use() - before;
    };
    // The processor takes corners as floats, which round apart at other distances from the target's corner.
    const int tolerance = GetParam() == host::Renderer::cpu ? 2 : 0;
    std::size_t whole_box = 0;
    // Captures the snapshot as it is, then again with an unbounded child that forces the whole
    // box, and returns the largest difference in any channel. It also sets whole_box, so it has to
    // run before that is compared. It takes the child out again and invalidates, so the next
    // drawing is back to the small size.
    const auto difference_from_whole = [&] {
        const Bitmap drawn = engine.stage.capture();
        Object& unbounded = snapshot.add<Unbounded>();
        snapshot.invalidate();
        const Bitmap whole = engine.stage.capture();
        whole_box = held();
        unbounded.remove();
        engine.stage.collect();
        snapshot.invalidate();
        int most = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                most = std::max(most, std::abs(drawn.pixels[i][channel] - whole.pixels[i][channel]));
            }
        }
        return most;
    };

    const std::size_t cake = held();
    EXPECT_LE(difference_from_whole(), tolerance);
    EXPECT_GT(cake, 0);
    EXPECT_LT(cake * 10, whole_box);
    EXPECT_EQ(held(), cake) << "made again as small";

    // A bite takes away, and needs no pixels of its own where there is nothing to take.
    snapshot.add_at<Circle>({60, -50}, 8).set_blend(blend::erase);
    snapshot.render_additions();
    EXPECT_EQ(held(), cake);

    // Covers x 74 to 86 and y -66 to -54, inside the box but outside the held area, which has to
    // grow without losing what it already shows. The point {84, -64} read below is near its
    // corner.
    snapshot.add_at<Rectangle>({80, -60}, Size{12, 12}, white);
    snapshot.render_additions();
    const std::size_t grown = held();
    EXPECT_GT(grown, cake);
    EXPECT_LT(grown, whole_box);
    const auto shown = [&](Point point) { return pixel_at(apply(snapshot.to_stage(), point)); };
    EXPECT_THAT(shown({-40.2, 10.7}), IsRgb(255, 0, 0));
    EXPECT_THAT(shown({84, -64}), IsRgb(255, 255, 255));
    EXPECT_LE(difference_from_whole(), tolerance);

    // Something within a group that cannot say where it draws may draw anywhere in the box.
    snapshot.add<Group>().add<Unbounded>();
    snapshot.render_additions();
    EXPECT_EQ(held(), whole_box);

    snapshot.remove_children();
    snapshot.invalidate();
    EXPECT_EQ(held(), 0);
    EXPECT_THAT(shown({-40.2, 10.7}), IsRgb(0, 0, 255));
}

TEST_P(Pixels, AlphaMixesAndAdditiveBlendAdds) {
    auto& box = group.add<Rectangle>(Size{50, 50}, red);
    group.set_alpha(0.5);
    // Half of red over half of blue is 128, 0, 128. Added instead, half of red joins the full
    // blue: 128, 0, 255.
    EXPECT_THAT(at(0), IsRgb(128, 0, 128));
    box.set_blend(blend::add);
    EXPECT_THAT(at(0), IsRgb(128, 0, 255));
}

TEST_P(Pixels, ABlurSoftensEdgesAlongItsAxisAtAnySize) {
    add_halves("halves.png", 200);
    auto& image = group.add<Image>("halves.png");
    const auto blurred_at = [&](double horizontal, double vertical, double x) {
        image.set_blur(horizontal, vertical);
        return at(x);
    };
    EXPECT_THAT(blurred_at(0, 60, 10), IsRgb(0, 0, 0));
    // About 0.16 of a normal distribution lies beyond one deviation, and 0.16 * 255 is about 40.
    EXPECT_THAT(blurred_at(60, 0, 10), IsRgb(40, 40, 40));  // one standard deviation from the edge
    EXPECT_THAT(blurred_at(60, 60, -90), IsRgb(255, 255, 255));
    // An enormous blur has to average white and black to about the middle grey instead of
    // overflowing.
    EXPECT_NEAR(blurred_at(1e300, 1e300, -90)[0], 128, 20);
    EXPECT_THAT(blurred_at(0, 0, 10), IsRgb(0, 0, 0)) << "a blur replaces the one before";
}

TEST_P(Pixels, AFillRepeats) {
    add_halves("halves.png", 20);
    // Tiles 40 wide, counted from the fill's left edge at -50, are white from -10 to 10 and from
    // 30 to 50, and black from 10 to 30. The fill ends at 50, so 55 shows the backdrop.
    group.add<Image>("halves.png", Size{100, 50}).set_repeat({40, 40});
    EXPECT_THAT(at(0), IsRgb(255, 255, 255));
    EXPECT_THAT(at(20, 20), IsRgb(0, 0, 0));
    EXPECT_THAT(at(45), IsRgb(255, 255, 255));
    EXPECT_THAT(at(55), IsRgb(0, 0, 255));
}

TEST_P(Pixels, AGroupIsSavedAsTheVisibleAreaAtTheScreensScale) {
    engine.screen.limit_origin({10, 20});
    // Fills the upper half, y -220 to 0 from the centre. The visible area is 320 - 2 * 10 by 480 -
    // 2 * 20 units, 300 by 440, which at two pixels each gives 600 by 880.
    group.add_at<Rectangle>({0, -110}, Size{400, 220}, red);
    for (const char* name : {"saved.jpg", "saved.png"}) {
        ASSERT_TRUE(engine.stage.save(group, name, Directory::temporary));
        const Bitmap saved = *engine.stage.textures().load(name, Directory::temporary)->texture->bitmap();
        EXPECT_EQ(saved.size, (PixelSize{600, 880}));
        EXPECT_THAT(saved.at(5, 5), IsRgb(255, 0, 0));
        // Nothing of the group is here, and the backdrop is not in the group, so the empty part
        // comes out black rather than blue.
        EXPECT_THAT(saved.at(5, 870), IsRgb(0, 0, 0));
    }
    EXPECT_FALSE(engine.stage.save(group, "no/folder.jpg", Directory::temporary));
}

TEST_P(Pixels, ACaptureTakesInBandsEveryRowOnceInItsPlace) {
    // Stripes one pixel high, in a colour of their own each third row: a row lost, doubled or moved shows.
    const Rect screen = engine.screen.actual();
    constexpr Color colours[] = {red, blue, {0, 1, 0}};
    const int rows = static_cast<int>(screen.height() * engine.screen.scale());
    for (int row = 0; row < rows; ++row) {
        // Half a unit is one pixel; row 0 is centred at 0.25 and fills 0 to 0.5, so each stripe
        // meets the pixel grid exactly.
        engine.stage.root().add_at<Rectangle>({screen.centre().x, screen.top + (row + 0.5) * 0.5},
                                              Size{screen.width(), 0.5}, colours[row % 3]);
    }
    const Bitmap captured = engine.stage.capture();
    ASSERT_EQ(captured.size.height, rows);
    for (int row = 0; row < rows; ++row) {
        const Color colour = colours[row % 3];
        ASSERT_THAT(
            captured.at(captured.size.width / 2, row),
            IsRgb(static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255), static_cast<int>(colour.b * 255)))
            << "row " << row;
    }
}

TEST_P(Pixels, APictureLeftUndrawnGivesUpItsTextureWhichOnlyItsFileMakesAgain) {
    add_halves("big.png", 600);  // more than idle textures may keep
    add_halves("small.png", 8);
    write_document("outside.png", png({600, 600}, {255, 0, 0, 255}));
    auto& snapshot = group.add<Snapshot>(Size{100, 100});
    snapshot.add<Image>("big.png", Size{100, 100});
    auto& small = group.add_at<Image>({0, 100}, "small.png");
    auto& outside = group.add_at<Image>({0, -100}, *engine.stage.textures().load("outside.png", Directory::documents),
                                        Size{40, 40});
    ASSERT_TRUE(engine.files.remove("outside.png"));
    const auto texture = [&](const char* file) { return engine.stage.textures().require(file).texture; };
    const auto frames = [&](Duration time) {
        // 1000ms / 60 is a whole number of milliseconds, 16, so one second takes 63 frames. Each
        // is flattened, so that time passes in drawn frames rather than in one leap.
        for (Duration waited{}; waited < time; waited += 1000ms / 60) {
            wait(1000ms / 60);
            engine.stage.flatten({0, 0, 640, 960});
        }
    };

    // The snapshot drew its picture once, which is not long ago enough.
    frames(1s);
    EXPECT_TRUE(texture("big.png")->is_made());
    small.set_visible(false);
    outside.set_visible(false);
    frames(4s);
    EXPECT_FALSE(texture("big.png")->is_made());
    EXPECT_TRUE(texture("small.png")->is_made());  // the more recently drawn, and within the budget

    // The snapshot keeps its own pixels; drawing it anew makes the picture again.
    EXPECT_THAT(at(-25), IsRgb(255, 255, 255));
    EXPECT_THAT(at(25), IsRgb(0, 0, 0));
    snapshot.invalidate();
    EXPECT_THAT(at(-25), IsRgb(255, 255, 255));
    EXPECT_THAT(at(25), IsRgb(0, 0, 0));
    // A file from outside cannot be read again, so its texture stays.
    outside.set_visible(true);
    EXPECT_THAT(at(0, -100), IsRgb(255, 0, 0));
}

TEST_P(Pixels, PicturesNewToAFrameAreMadeTogetherEachFromItsOwnFileAndNoneThatItDoesNotDraw) {
    add_halves("big.png", 600);
    auto& snapshot = group.add<Snapshot>(Size{100, 100});
    snapshot.add<Image>("big.png", Size{100, 100});
    // 300 frames of 16 ms are 4.8 s, long enough for the picture held by the snapshot to lose its
    // texture.
    for (int frame = 0; frame < 300; ++frame) {
        wait(1000ms / 60);
        engine.stage.flatten({0, 0, 640, 960});
    }
    const auto texture = [&](const std::string& file) { return engine.stage.textures().require(file).texture; };
    ASSERT_FALSE(texture("big.png")->is_made());  // the snapshot shows it

    const std::array<Pixel, 4> colours{{{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}}};
    for (int each = 0; each < 6; ++each) {
        const std::string file = fmt::format("colour_{}.png", each);
        add_colour(file, colours.at(each % 4), each % 2 == 0 ? 1024 : 40);  // the large ones decode on threads
        auto& image = group.add_at<Image>({-100 + each * 50, 100}, file, Size{40, 40});
        image.set_visible(each < 4);
    }
    // Only the new rectangle is rendered into the snapshot, so the big picture's file is not
    // needed even though the snapshot changes.
    snapshot.add<Rectangle>(Size{10, 10}, red);
    snapshot.render_additions();
    engine.stage.flatten({0, 0, 640, 960});
    for (int each = 0; each < 4; ++each) {
        const auto [r, g, b, a] = colours.at(each);
        EXPECT_THAT(at(-100 + each * 50, 100), IsRgb(r, g, b)) << each;
    }
    EXPECT_THAT(at(0), IsRgb(255, 0, 0));
    EXPECT_TRUE(texture("big.png")->awaits_file());
    EXPECT_TRUE(texture("colour_4.png")->awaits_file());
    EXPECT_TRUE(texture("colour_5.png")->awaits_file());
}

TEST_P(Pixels, APictureIsDecodedAndDrawnRowForRow) {
    Bitmap rows{{300, 150}, {}};  // bands of many pages
    for (int y = 0; y < rows.size.height; ++y) {
        for (int x = 0; x < rows.size.width; ++x) {
            // Red holds the row and green the column modulo 256, so a row out of place shows; rows
            // end at 149 and fit.
            rows.pixels.push_back({static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 255, 255});
        }
    }
    write_document("rows.png", *graphics.encode_image(rows, ImageFormat::png));
    const auto picture = engine.stage.textures().load("rows.png", Directory::documents);
    ASSERT_TRUE(picture);
    const auto decoded = picture->texture->bitmap();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, rows.pixels);

    group.add<Image>(*picture, Size{300, 150});
    for (const int row : {10, 100, 140}) {
        // Row r starts at r - 75 from the centre; a quarter unit further is the middle of the
        // first of its two screen pixels. Column 150 starts at x = 0, hence the green.
        EXPECT_THAT(at(0, row - 74.75), IsRgb(row, 150, 255)) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, Pixels, both_back_ends, back_end_name);

class TextPixels : public testing::TestWithParam<host::Renderer> {};

TEST_P(TextPixels, LinesBreakAndWrapAndAreDrawnInsideTheirBox) {
    test::Rig rig({.renderer = GetParam()});
    Group& root = rig.engine.stage.root();
    // Placed far above the screen: these texts are only measured, and stay out of the capture.
    const Size line = root.add_at<Text>({0, -500}, "HHHH", TextStyle{.size = 20}).size();
    EXPECT_EQ(root.add_at<Text>({0, -500}, "H\nHHHH", TextStyle{.size = 20}).size(),
              (Size{line.width, 2 * line.height}));

    const auto& wrapped =
        root.add_at<Text>({160, 240}, "HHHH HHHH HH", TextStyle{.size = 20, .color = red, .wrap_width = 80});
    EXPECT_EQ(wrapped.size(), (Size{80, 3 * line.height}));
    const Bitmap screen = rig.engine.stage.capture();
    std::optional<Rect> inked;
    for (int y = 0; y < screen.size.height; ++y) {
        for (int x = 0; x < screen.size.width; ++x) {
            // Only fully covered pixels match, so softened edges of the letters are not counted.
            if (screen.at(x, y) == Pixel{255, 0, 0, 255}) {
                const Rect dot = Rect::at(rig.engine.screen.origin() + Point{x, y} / rig.engine.screen.scale(), {});
                inked = inked.value_or(dot).united(dot);
            }
        }
    }
    ASSERT_TRUE(inked);
    EXPECT_EQ(inked->intersected(wrapped.stage_bounds()), *inked);
    // More than two lines high, so the third line was drawn too; the width below is that of four
    // letters.
    EXPECT_GT(inked->height(), 2 * line.height);
    EXPECT_NEAR(inked->width(), line.width, 6);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TextPixels, both_back_ends, back_end_name);

}  // namespace
}  // namespace engine
