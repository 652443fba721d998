/*
 * Checks which rectangles of the screen a stage redraws after a change, and that redrawing just
 * those leaves the same pixels as drawing everything. A test builds a small tree under the root,
 * calls draw() to settle it, makes a change, and compares the rectangles that the next draw()
 * returns with ones worked out from the objects' bounds. Helpers turn stage units into whole
 * pixels, so expected and returned rectangles can be compared exactly. The last test makes 300
 * random changes and compares the screen with a full capture after each.
 */
#include <array>
#include <cmath>
#include <fstream>
#include <random>

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/display/text.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// A base class rather than a member: bases are built in the order they are listed, so the
// directory exists before its path goes to the fixture's constructor, and it outlives the fixture
// on the way down.
struct OwnResources {
    test::TemporaryDirectory resources;
};

/// A screen of one pixel to the unit, drawn as the host draws it: only what changed. On each back end.
class Redrawing : private OwnResources, public test::EngineFixture, public testing::WithParamInterface<host::Renderer> {
protected:
    Redrawing()
        : EngineFixture({.screen = PixelSize{320, 480}, .resources = resources.path(), .renderer = GetParam()}) {
        // Clear in the corner where x + y is at most 6 and opaque elsewhere, so the picture has
        // both kinds of pixel. The largest colour value is 23 * 10 = 230, which still fits a byte.
        write_picture("picture.png", 24, [](int x, int y) {
            return Pixel{static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 90,
                         static_cast<std::uint8_t>(x + y > 6 ? 255 : 0)};
        });
        // Open within a circle, with a soft rim.
        write_picture("mask.png", 40, [](int x, int y) {
            // The middle of 40 pixels numbered 0 to 39 lies between 19 and 20, hence 19.5.
            const double off = std::hypot(x - 19.5, y - 19.5);
            // Falls from full to nothing over about four pixels: 14 from the middle gives 256,
            // clamped to 255, 16 gives 128, and 18 or more gives 0. The clamp comes before the
            // cast because converting an out-of-range double to a byte is undefined.
            const auto level = static_cast<std::uint8_t>(std::clamp((18 - off) * 64, 0.0, 255.0));
            return Pixel{level, level, level, 255};
        });
        draw();
    }

    // `at` is a plain function pointer, so the lambdas passed in cannot capture anything. The
    // stream is a temporary that closes at the end of its statement, which completes the file
    // before an image asks for it.
    void write_picture(const std::string& name, int side, Pixel (*at)(int x, int y)) {
        Bitmap bitmap{{side, side}, {}};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // With x in the inner loop, pixel (x, y) lands at index y * side + x.
                bitmap.pixels.push_back(at(x, y));
            }
        }
        std::ofstream(resources.path() / name) << *graphics.encode_image(bitmap, ImageFormat::png);
    }

    const std::vector<Rect>& draw() { return engine.stage.draw(viewport); }
    /// Where `object` is drawn on the screen, in whole pixels.
    [[nodiscard]] Rect on_screen(const Object& object) const { return in_pixels(object.stage_bounds()); }
    // Measures from the stage point that lies at the screen's top left corner, then rounds
    // outwards so that a partly covered pixel counts as covered. With that corner at 0, a box from
    // 10.5 to 20.25 becomes 10 to 21.
    [[nodiscard]] Rect in_pixels(const Rect& box) const {
        const Point corner = engine.screen.actual().point_at({0, 0});
        return {std::floor(box.left - corner.x), std::floor(box.top - corner.y), std::ceil(box.right - corner.x),
                std::ceil(box.bottom - corner.y)};
    }

    // Has the same size as the screen given to the constructor, so a full redraw returns exactly
    // this rectangle.
    const Rect viewport{0, 0, 320, 480};
    Group& root = engine.stage.root();
};

TEST_P(Redrawing, AMovedLeafDamagesWhereItWasAndWhereItIs) {
    // A bystander that never changes: if damage spread too far, the rectangles returned below
    // would no longer match.
    root.add_at<Rectangle>({250, 400}, Size{30, 30}, blue);
    auto& box = root.add_at<Rectangle>({60, 60}, Size{20, 10}, red);
    draw();
    // Has to be read before the move, since on_screen() works from the object's present position.
    const Rect before = on_screen(box);
    box.set_position({150, 200});
    EXPECT_THAT(draw(), UnorderedElementsAre(before, on_screen(box)));
    // Pins the helper itself to numbers: a position is the centre, so 60 ± 10 across and 60 ± 5
    // down.
    EXPECT_EQ(before, (Rect{50, 55, 70, 65}));
}

TEST_P(Redrawing, AChangeInsideASnapshotOrAMaskDamagesItsBoundsOnTheScreen) {
    auto& snapshot = root.add_at<Snapshot>({80, 100}, Size{60, 40});
    auto& pictured = snapshot.add<Rectangle>(Size{20, 20}, red);
    auto& masked = root.add_at<Group>({200, 300});
    masked.set_mask(Mask{.file = "mask.png"});
    auto& inside = masked.add<Rectangle>(Size{30, 30}, green);
    draw();

    // Recolouring a child does not reach the screen by itself; invalidate() below is what asks for
    // a new picture.
    pictured.set_color(blue);
    EXPECT_THAT(draw(), IsEmpty());  // the snapshot shows its old picture until it is rendered again
    snapshot.invalidate();
    // Its picture holds only the rectangle, with a clear pixel around it.
    EXPECT_THAT(draw(), ElementsAre(in_pixels(Rect::centred({22, 22}, snapshot.position()))));

    inside.set_position({5, 0});
    // The box itself covers only 35 by 30 units before and after the move, yet the damage is the
    // whole 40 by 40 mask around the group: 180 to 220 across and 280 to 320 down.
    EXPECT_THAT(draw(), ElementsAre(in_pixels(Rect::centred({40, 40}, masked.position()))));
}

TEST_P(Redrawing, AReorderDamagesOneOfTheTwoThatOverlap) {
    auto& back = root.add_at<Rectangle>({100, 100}, Size{40, 40}, red);
    auto& front = root.add_at<Rectangle>({120, 110}, Size{40, 40}, blue);
    root.add_at<Rectangle>({250, 400}, Size{30, 30}, green);
    draw();
    back.to_front();
    // The boxes overlap from 100 to 120 across and 90 to 120 down. Redrawing either one covers
    // that part, so both answers are accepted, but not both rectangles together. The green box is
    // passed in the order too, but overlaps neither and stays undamaged.
    EXPECT_THAT(draw(), testing::AnyOf(ElementsAre(on_screen(back)), ElementsAre(on_screen(front))));
}

/// A group that paints a plate behind its children and a card in front of them or behind.
class Card : public Group {
public:
    using Group::Group;
    // The flag is this class's own, so changed() has to report it; without that call the stage
    // would have no reason to paint the group again.
    void set_in_front(bool in_front) {
        in_front_ = in_front;
        changed();
    }

protected:
    // Later fills cover earlier ones. The 30 by 30 child hides the 20 by 20 card painted before
    // it, so flipping the flag makes red appear in the middle.
    void paint(const Painter& painter) override {
        painter.fill({-20, -20, 20, 20}, blue);
        if (!in_front_) {
            painter.fill({-10, -10, 10, 10}, red);
        }
        paint_children(painter);
        if (in_front_) {
            painter.fill({-10, -10, 10, 10}, red);
        }
    }

private:
    bool in_front_ = false;
};

TEST_P(Redrawing, WhatPaintsAroundItsChildrenIsDamagedWhenItsPartsChangePlaces) {
    auto& card = root.add_at<Card>({100, 100});
    card.add<Rectangle>(Size{30, 30}, green);
    root.add_at<Rectangle>({250, 400}, Size{30, 30}, green);
    draw();
    card.set_in_front(true);
    // The damage is the full plate, 80 to 120 each way, although only the middle 20 by 20 changes
    // colour.
    EXPECT_THAT(draw(), ElementsAre(in_pixels(Rect::centred({40, 40}, card.position()))));
}

TEST_P(Redrawing, AStillScreenAndAChangeThatChangesNoPixelDrawNothing) {
    auto& box = root.add_at<Rectangle>({100, 100}, Size{40, 40}, red);
    auto& hidden = root.add_at<Rectangle>({200, 100}, Size{40, 40}, red);
    hidden.set_visible(false);
    draw();
    EXPECT_FALSE(engine.stage.needs_drawing());
    EXPECT_THAT(draw(), IsEmpty());

    // Each entry ends with the same pixels it started from: a value set to what it was, a change
    // undone before the next frame, or a reorder of something hidden.
    const std::vector<std::function<void()>> changes{
        [&] { box.set_blend(blend::normal); },
        [&] {
            box.set_visible(false);
            box.set_visible(true);
        },
        [&] { hidden.to_back(); },
        [&] {
            box.set_position({300, 300});
            box.set_position({100, 100});
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // The draw after each change clears the slate, so a failure belongs to the change whose
        // index is printed.
        changes[i]();
        EXPECT_THAT(draw(), IsEmpty()) << "change " << i;
    }
}

TEST_P(Redrawing, ManyChangesOrOneThatCoversMostOfTheScreenDrawTheWhole) {
    std::vector<Rectangle*> boxes;
    for (int i = 0; i < 12; ++i) {
        // The boxes run down a diagonal from (20, 30) to (240, 360), far enough apart not to
        // touch.
        boxes.push_back(&root.add_at<Rectangle>({20.0 + 20 * i, 30.0 + 30 * i}, Size{10, 10}, red));
    }
    // Starts transparent, then turns green below. It covers 300 * 420 = 126,000 of the screen's
    // 153,600 pixels, about 82 percent.
    auto& cover = root.add_at<Rectangle>({160, 240}, Size{300, 420}, transparent);
    draw();
    for (Rectangle* box : boxes) {
        box->set_color(blue);
    }
    // Twelve separate changes are expected back as a single rectangle around them all, 15 to 245
    // across and 25 to 365 down, rather than as twelve.
    Rect all = on_screen(*boxes.front());
    for (const Rectangle* box : boxes) {
        all = all.united(on_screen(*box));
    }
    EXPECT_THAT(draw(), ElementsAre(all));
    cover.set_color(green);
    EXPECT_THAT(draw(), ElementsAre(viewport));
}

TEST_P(Redrawing, AClipOrAMaskThatComesOrGoesDamagesWhatItHidesOrReveals) {
    auto& group = root.add_at<Group>({100, 150});
    auto& box = group.add<Rectangle>(Size{60, 60}, red);
    root.add_at<Rectangle>({250, 400}, Size{30, 30}, blue);
    draw();
    // Both rectangles are worked out before any change, while the group has neither clip nor mask.
    // The box covers 70 to 130 across and 120 to 180 down.
    const Rect whole_box = on_screen(box);
    const Rect masked = in_pixels(Rect::centred({40, 40}, group.position()));

    // The changes build on one another, so their order matters. The two lists below match them by
    // index and must be kept in step.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"clips",
         [&] {
             group.set_clip(Size{20, 20});
         }},
        {"widens the clip",
         [&] {
             group.set_clip(Size{100, 100});
         }},
        {"unclips", [&] { group.set_clip(std::nullopt); }},
        {"masks", [&] { group.set_mask(Mask{.file = "mask.png"}); }},
        {"moves the mask",
         [&] {
             group.set_mask(Mask{.file = "mask.png", .centre = {10, 0}});
         }},
        {"unmasks", [&] { group.set_mask(std::nullopt); }},
    };
    // Moving the mask damages the old and new mask together: 80 to 120 joined with 90 to 130. A
    // clip wider than the box still damages only the box, as nothing is drawn beyond it.
    const std::vector<std::vector<Rect>> damaged{
        {whole_box},
        {whole_box},
        {whole_box},
        {whole_box},
        {masked.united(in_pixels(Rect::centred({40, 40}, group.position() + Point{10, 0})))},
        {whole_box},
    };
    // Whether the box shows 20 units right of the group's origin.
    const std::vector<bool> shows_probe{false, true, true, false, true, true};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].second();
        EXPECT_TRUE(engine.stage.needs_drawing()) << changes[i].first;
        EXPECT_EQ(draw(), damaged[i]) << changes[i].first;
        // Reads the red channel at (120, 150). The 20-unit clip reaches only 10 from the origin
        // and the mask's opening about 18, so both hide this point. Moved by 10, the mask has it
        // well inside.
        EXPECT_EQ(pixel_at(group.position() + Point{20, 0})[0], shows_probe[i] ? 255 : 0) << changes[i].first;
    }
}

/// The strongest check: whatever changes, the screen drawn piece by piece is the screen drawn whole.
TEST_P(Redrawing, AScreenDrawnPieceByPieceEqualsTheScreenDrawnWhole) {
    root.add_at<Rectangle>({160, 240}, Size{300, 440}, Color{0.2, 0.3, 0.4, 1});
    auto& snapshot = root.add_at<Snapshot>({100, 120}, Size{120, 90});
    auto& masked = root.add_at<Group>({220, 300});
    masked.set_mask(Mask{.file = "mask.png", .scale = 2});
    auto& clipped = root.add_at<Group>({120, 360});
    clipped.set_clip(Size{70, 50});

    // The root comes first so that the clip and mask changes can skip it by picking an index from
    // 1 to 3.
    const std::array<Group*, 4> groups{&root, &snapshot, &masked, &clipped};
    std::vector<Object*> movable;
    std::vector<Drawable*> tinted;
    for (Group* group : groups) {
        // Every group gets the same four leaves, so rotation, thin shapes, additive blending and
        // text are each tried plain, in a snapshot, under a mask and under a clip.
        auto& picture = group->add_at<Image>({10, 10}, "picture.png");
        picture.set_rotation(20);
        auto& box = group->add_at<Rectangle>({-15, 5}, Size{30, 12}, red);
        auto& glow = group->add_at<Circle>({20, -10}, 14, Color{0.9, 0.6, 0.1, 0.7});
        glow.set_blend(blend::add);
        auto& words = group->add_at<Text>({0, 20}, "Quendalo", TextStyle{.size = 14});
        movable.insert(movable.end(), {&picture, &box, &glow, &words});
        tinted.insert(tinted.end(), {&picture, &box, &glow, &words});
    }
    // Only leaves change groups. Inserting a group into itself or into one of its descendants
    // would make a loop in the tree.
    const std::vector<Drawable*> leaves = tinted;
    movable.insert(movable.end(), {&snapshot, &masked, &clipped});

    // A fixed seed lets a failure come back at the same step. The generator's numbers are set by
    // the standard but the distribution's are not, so another standard library may take other
    // steps.
    std::mt19937 random(7);
    const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moves",
         [&] {
             movable[random() % movable.size()]->set_position({uniform(-40, 320), uniform(-40, 480)});
         }},
        {"nudges",
         [&] {
             Object& object = *movable[random() % movable.size()];
             object.set_position(object.position() + Point{uniform(-3, 3), uniform(-3, 3)});
         }},
        {"turns", [&] { movable[random() % movable.size()]->set_rotation(uniform(0, 360)); }},
        {"scales", [&] { movable[random() % movable.size()]->set_scale(uniform(0.5, 2)); }},
        {"fades", [&] { movable[random() % movable.size()]->set_alpha(uniform(-0.3, 1.3)); }},
        {"hides", [&] { movable[random() % movable.size()]->set_visible(random() % 3 != 0); }},
        {"tints",
         [&] {
             tinted[random() % tinted.size()]->set_color({uniform(0, 1), uniform(0, 1), uniform(0, 1)});
         }},
        {"raises", [&] { movable[random() % movable.size()]->to_front(); }},
        {"lowers", [&] { movable[random() % movable.size()]->to_back(); }},
        {"moves a leaf to another group",
         [&] { groups[random() % groups.size()]->insert(*leaves[random() % leaves.size()], random() % 3); }},
        {"writes",
         [&] {
             for (Drawable* leaf : leaves) {
                 if (auto* words = dynamic_cast<Text*>(leaf); words && random() % 4 == 0) {
                     // Counts bytes, and ö takes two in UTF-8: "Quendalo" grows from 8 to 10, 12
                     // and 14, and the next time becomes "Q".
                     words->set_text(words->text().size() > 12 ? "Q" : words->text() + "ö");
                 }
             }
         }},
        {"renders the snapshot", [&] { snapshot.invalidate(); }},
        {"clips",
         [&] {
             Group& group = *groups[1 + random() % 3];
             group.set_clip(random() % 3 == 0 ? std::nullopt : std::optional(Size{uniform(5, 150), uniform(5, 150)}));
         }},
        {"masks",
         [&] {
             Group& group = *groups[1 + random() % 3];
             if (random() % 3 == 0) {
                 group.set_mask(std::nullopt);
             } else {
                 group.set_mask(Mask{
                     .file = "mask.png", .centre = {uniform(-20, 20), uniform(-20, 20)}, .scale = uniform(0.5, 3)});
             }
         }},
        {"adds a box",
         [&] {
             // The new box is not put in `movable`, because a later step may remove it and leave a
             // dangling pointer there.
             auto& box = root.add_at<Rectangle>({uniform(0, 320), uniform(0, 480)}, Size{uniform(2, 60), 8}, green);
             box.set_rotation(uniform(0, 90));
         }},
        {"removes the top",
         [&] {
             // Removes only boxes added by the step above, since the pointers kept in the lists
             // must stay valid. The three groups never leave the root, so it is never empty and
             // the index cannot wrap below zero.
             if (Object& top = root.child(root.child_count() - 1); std::ranges::find(movable, &top) == movable.end()) {
                 top.remove();
             }
         }},
    };
    for (int step = 0; step < 300; ++step) {
        const auto& [what, change] = changes[random() % changes.size()];
        change();
        // Skipping the draw also tests needs_drawing(): if it wrongly said no, the stale screen
        // would differ from the capture.
        if (engine.stage.needs_drawing()) {  // as a host draws
            draw();
        }
        engine.stage.collect();
        const Bitmap drawn = graphics.read_pixels(no_texture);
        const Bitmap whole = engine.stage.capture();
        ASSERT_EQ(drawn.size, whole.size);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
            // Counts every differing pixel instead of stopping at the first, so the message shows
            // how large the fault is.
            differ += drawn.pixels[i] != whole.pixels[i] ? 1 : 0;
        }
        // Allows no tolerance, and stops at the first bad step, since the same wrong pixels could
        // fail the steps after it.
        ASSERT_EQ(differ, 0) << "after step " << step << ", which " << what;
    }
}

// Runs each test once per back end, with a readable name in place of an index.
INSTANTIATE_TEST_SUITE_P(BackEnds, Redrawing, testing::Values(host::Renderer::gpu, host::Renderer::cpu),
                         [](const auto& info) { return info.param == host::Renderer::gpu ? "Gpu" : "Cpu"; });

}  // namespace
}  // namespace engine
