/*
 * Feeds small JSON layouts to the layout reader and checks the plain geometry and numbers that
 * come out, without a shell or a stage. Layout cases go through one helper, which parses the text
 * and reads it against a fixed view of 300 by 500. Placement cases then hand the item and the
 * blocks of that same layout to the placing function, so they depend on both steps.
 */
#include <gmock/gmock.h>

#include "engine/core/json.hpp"
#include "lib_ads/house/creative_layout.hpp"

namespace lib_ads::house {
namespace {

using engine::Json;
using engine::Point;
using engine::Rect;

// Coordinates are measured from the view's centre with y growing downwards, so the edges lie at
// half the size to either side.
constexpr engine::Size view{300, 500};
constexpr Rect whole{-150, -250, 150, 250};

// value() throws when the reader gives no layout, so such a case fails instead of comparing an
// empty result.
CreativeLayout layout_of(const std::string& layout) {
    return read_layout({{"layout", Json::parse(layout)}}, view).value();
}

TEST(HouseLayout, BlocksDivideTheViewUntilItIsFull) {
    // Blocks share a height of 500. After 100, a height of 0 takes the remaining 400 and the third
    // block is dropped; after 400, a second 400 is cut to 100. A landscape layout divides the
    // width of 300 instead, so the block without a width takes what 200 leaves. An unknown type,
    // or blocks that are no list, give one block as large as the view.
    const std::pair<const char*, std::vector<Rect>> cases[] = {
        {R"({"blocks": [{"h": 100}, {"h": 0}, {"h": 50}]})", {{-150, -250, 150, -150}, {-150, -150, 150, 250}}},
        {R"({"blocks": [{"h": "400"}, {"h": 400}, {"h": 50}]})", {{-150, -250, 150, 150}, {-150, 150, 150, 250}}},
        {R"({"blocks": [{"h": 100}]})", {{-150, -250, 150, -150}}},
        {R"({"type": "landscape", "blocks": [{"w": 200}, {"h": 10}, {"w": 10}]})",
         {{-150, -250, 50, 250}, {50, -250, 150, 250}}},
        {R"({"type": "round", "blocks": [{"h": 100}]})", {whole}},
        {R"({"blocks": 7})", {whole}},
    };
    for (const auto& [layout, blocks] : cases) {
        EXPECT_EQ(layout_of(layout).blocks, blocks) << layout;
    }
}

TEST(HouseLayout, PlacesAnItemByItsKeys) {
    // 40 by 20, with its origin 5 to the left of its centre. The second block spans y -150 to 250.
    const Subject picture{{{7, 9}, {0.5, 0.5}}, Rect::centred({40, 20}, {12, 9})};
    // A group ignores the edge keys and is placed by its bounds. Their centre lies 5 to the right
    // of the origin, so centring them in the second block gives x = 0 - 5 and y = 50.
    const Subject group{picture.pose, picture.bounds, true};
    const Subject wide{{}, Rect::centred({400, 20}), true};
    const struct {
        const char* keys;
        Subject subject;
        Pose pose;
    } cases[] = {
        {R"("position": "fixed", "x": 10, "y": "20", "anchor_x": 0, "offset_y": 3)", picture, {{10, 23}, {0, 0.5}}},
        {R"("position": [], "x": {}, "y": "1e999", "anchor_x": true)", picture, {{0, 0}, {0.5, 0.5}}},
        {R"("position": "afloat", "x": 50, "offset_x": 1)", picture, {{8, 9}, {0.5, 0.5}}},
        {R"("group": "g", "left": true, "x": 5)", picture, {{5, 0}, {0.5, 0.5}}},
        {R"("group": "g", "type": "control", "left": true, "x": 5)", picture, {{-150, 0}, {0, 0.5}}},
        {R"("block": 2, "x": 5)", picture, {{0, 0}, {0.5, 0.5}}},
        {R"("block": 2, "left": 0, "right": true, "top": true)", picture, {{-150, -150}, {0, 0}}},
        {R"("block": 1, "left": false, "right": true, "bottom": true, "anchor_y": 0)", picture, {{150, -150}, {1, 0}}},
        {R"("block": "2", "top": true)", picture, {{0, -250}, {0.5, 0}}},
        {R"("block": 3, "top": true)", picture, {{0, -250}, {0.5, 0}}},
        {R"("block": 1e300, "top": true)", picture, {{0, -250}, {0.5, 0}}},
        {R"("block": 2, "left": true)", group, {{-5, 50}, {0.5, 0.5}}},
        {R"("block": 2, "block_align": true, "align_x": 0, "align_y": 1)", picture, {{-155, 250}, {0.5, 0.5}}},
        {R"("block": 2, "align_mode": "space", "align_x": 0, "align_y": 1)", group, {{-135, 240}, {0.5, 0.5}}},
        {R"("align_mode": "space", "align_x": 1)", wide, {{50, 0}, {0.5, 0.5}}},
    };
    // In the cases, an edge key counts unless it is false, so a left of 0 beats right. A block
    // number that is text or beyond the list is not used, and top then means -250 instead of -150.
    // With align_mode "space" the bounds stay inside: left edge at -150, centre at -130, origin at
    // -135.
    for (const auto& [keys, subject, pose] : cases) {
        // A case that names its own position overrides the "relative" before it, because the
        // parser keeps the last of two equal keys.
        const CreativeLayout layout = layout_of(
            std::string(R"({"blocks": [{"h": 100}, {}], "items": [{"position": "relative", )") + keys + "}]}");
        EXPECT_EQ(place(layout.items.at(0).placement, subject, layout.blocks, view), pose) << keys;
    }
}

TEST(HouseLayout, ShiftsWhatOverhangsBackIntoTheView) {
    EXPECT_EQ(shift_into_view({-10, -10, 10, 10}, view), Point(0, 0));
    EXPECT_EQ(shift_into_view({-160, 240, -100, 270}, view), Point(10, -20));
    // This box is taller than the view and overhangs at both ends. The top wins: it moves down by
    // 5 and its bottom stays outside.
    EXPECT_EQ(shift_into_view({140, -255, 170, 400}, view), Point(-20, 5));
}

TEST(HouseLayout, ReadsTheBlurInEitherForm) {
    // A number in "blur" beats the effect, and true means 64 both ways. With false, the effect's
    // own sizes count, 3 across and 5 down.
    const std::pair<const char*, std::optional<Point>> cases[] = {
        {R"("blur": true)", Point{64, 64}},
        {R"("blur": 10, "effect": {"name": "gaussian_blur"})", Point{10, 10}},
        {R"("blur": false, "effect": {"name": "gaussian_blur",
            "params": {"horizontal": {"size": 3}, "vertical": {"size": 5}, "depth": {"size": 9}}})",
         Point{3, 5}},
        {R"("effect": {"name": "sparkle"})", std::nullopt},
    };
    for (const auto& [keys, blur] : cases) {
        EXPECT_EQ(layout_of(std::string(R"({"items": [{)") + keys + "}]}").items.at(0).blur, blur) << keys;
    }
}

TEST(HouseRating, FillsTheStarsByTenths) {
    // A frame is 1 plus the filled tenths, rounded: 0.7 gives 8 and 0.25 gives 1 + 3 = 4. Ratings
    // outside 0 to 5 give all empty or all full stars.
    const std::pair<double, std::array<int, star_count>> cases[] = {
        {3.7, {11, 11, 11, 8, 1}},     {0.25, {4, 1, 1, 1, 1}}, {4.96, {11, 11, 11, 11, 11}},
        {1e300, {11, 11, 11, 11, 11}}, {-1, {1, 1, 1, 1, 1}},
    };
    for (const auto& [rating, frames] : cases) {
        EXPECT_EQ(star_frames(rating), frames) << rating;
    }
}

TEST(HouseRating, GroupsTheLeadingDigitsByThousands) {
    // Only digits before the decimal point are grouped, and a minus sign does not count as a
    // digit.
    const std::pair<double, const char*> cases[] = {
        {999, "999"}, {1234567, "1 234 567"}, {12345.6789, "12 345.6789"}, {-123456, "-123 456"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(format_thousands(number), text);
    }
}

}  // namespace
}  // namespace lib_ads::house
