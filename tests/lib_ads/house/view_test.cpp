/*
 * Builds creative views from JSON items on a simulated stage and checks them from outside: the
 * boxes in drawing order, pixels, touches, keys and the way they close. The fixture caches two
 * small pictures, and its show() replaces the current view and records each closing with its
 * clicked flag. The creative is read while the view is built, so a test changes it before calling
 * show(). Simulated time moves with wait(), which matters because a new view swallows keys for its
 * first second.
 */
#include <cmath>
#include <cstdio>
#include <fmt/core.h>

#include "lib_ads/house/creative_view.hpp"
#include "services/parental_gate.hpp"
#include "support/shell_rig.hpp"

namespace lib_ads::house {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using engine::Point;
using engine::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* link = "https://store.example/balloons";

/// A view of 300 by 400 whose top-left corner is the stage's origin.
class HouseView : public testing::Test, public test::ShellRig {
protected:
    HouseView() : ShellRig(shell::Edition::play, false, {.device = "android-small"}) {
        write_document("xpcache/a.png", png({8, 8}));
        write_document("xpcache/b.png", png({8, 8}));
    }

    // The old view goes first, so boxes() sees only the new one. The result is used without a
    // check, so the items must give a view; even an empty list does.
    void show(const std::string& items) {
        view.remove();
        view = *new_creative_view(shell, gate, creative, {{"layout", {{"items", Json::parse(items)}}}}, {300, 400});
        view->set_position(centre);
        view->on_close = [this](bool clicked) { closings.push_back(clicked); };
    }
    /// In the view's coordinates.
    [[nodiscard]] std::vector<Rect> boxes() const {
        std::vector<Rect> all;
        for (const engine::Leaf& leaf : engine.stage.leaves()) {
            all.push_back(Rect::centred(leaf.box.size(), leaf.box.centre() - centre));
        }
        return all;
    }
    // Solves the sum that the gate shows. For "7 + 5" it taps the 1 and the 2 of 12 in turn, and
    // then the button to continue.
    void pass_gate() {
        for (const engine::Leaf& leaf : engine.stage.leaves()) {
            // Both numbers must be read for a match, so leaves with other text, or with none, are
            // passed over.
            if (int a = 0, b = 0; std::sscanf(leaf.text.value_or("").c_str(), "%d + %d", &a, &b) == 2) {
                for (const char digit : std::to_string(a + b)) {
                    tap(this->leaf(fmt::format("images/parental_gate/{}.png", digit)));
                }
            }
        }
        tap(leaf("images/parental_gate/continue.png"));
        wait(1100ms);
    }

    const Point centre{150, 200};
    services::ParentalGate gate{shell};
    // Only the last part of an address names the file in the cache, so these are found as
    // xpcache/a.png and xpcache/b.png.
    Creative creative{.assets = {{{"a", "cdn.example/x/a.png"}, {"b", "b.png"}}}, .url = link};
    engine::Ref<CreativeView> view;
    std::vector<bool> closings;
};

TEST_F(HouseView, DrawsByLayerThenByZ) {
    // The widths identify the rectangles, and the expected order is 1 to 6. The layer decides
    // first, so f is lowest despite its z of 99 and a is on top despite -5. Inside the group, e
    // without a z comes before d with 10, yet the whole group lies below c with 2.
    show(R"({
        "a": {"type": "rect", "w": 6, "layer": "extra", "z": -5},
        "b": {"type": "rect", "w": 5, "layer": "front", "z": 0},
        "c": {"type": "rect", "w": 4, "z": 2},
        "d": {"type": "rect", "w": 3, "z": "10", "group": "g"},
        "e": {"type": "rect", "w": 2, "group": "g"},
        "f": {"type": "rect", "w": 1, "layer": "back", "z": 99}})");
    std::vector<double> widths;
    for (const Rect& box : boxes()) {
        widths.push_back(box.width());
    }
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(HouseView, MovesLayersGroupsAndEarlierItems) {
    // The later item's layer_x of 10 and group_y of 5 replace the 99s and are not added to them.
    // Both pictures move, so the first is centred on 10, 5.
    show(R"([
        {"z": 1, "asset": "a", "w": 20, "h": 20, "layer": "front", "layer_x": 99, "group": "g", "group_y": 99},
        {"z": 2, "asset": "b", "w": 20, "h": 20, "x": 40, "layer": "front", "layer_x": 10, "group": "g", "group_y": 5}])");
    EXPECT_THAT(boxes(), ElementsAre(Rect{0, -5, 20, 15}, Rect{40, -5, 60, 15}));

    // Item numbers start at 1 and count the first item although it draws nothing, so 2 is the
    // narrow rectangle. At x -500 it is pushed back to the left edge at -150. The group spans -10
    // to 50 and is centred as a whole, which moves it 20 to the left, and 0.75 of the height of
    // 400 puts its centre at y 100. The layer stops at the top edge, -200.
    show(R"([
        {"z": 1, "type": "nothing"},
        {"z": 2, "type": "rect", "w": 10, "h": 10},
        {"z": 3, "asset": "a", "w": 20, "h": 20, "group": "g"},
        {"z": 3, "asset": "b", "w": 20, "h": 20, "group": "g", "x": 40},
        {"z": 4, "type": "rect", "w": 30, "h": 30, "layer": "front"},
        {"z": 5, "type": "control", "object": "items", "object_id": 2, "x": -500, "fix_coords": true},
        {"z": 5, "type": "control", "object": "groups", "object_id": "g", "position": "relative", "align_y": 0.75},
        {"z": 5, "type": "control", "object": "layers", "object_id": "front", "y": -500, "fix_coords": true}])");
    EXPECT_THAT(boxes(), ElementsAre(Rect{-150, -5, -140, 5}, Rect{-30, 90, -10, 110}, Rect{10, 90, 30, 110},
                                     Rect{-15, -200, 15, -170}));
}

TEST_F(HouseView, SkipsWhatCannotBeDrawnOrMayNotBeReached) {
    write_document("xpcache/broken.png", "not a picture");
    write_document("xpcache/huge.png", png({8, 1409}));
    // A good picture outside the cache folder. The entry "out" leads to it through a backslash, so
    // only its path can be the reason for leaving it out.
    write_document("private.png", png({8, 8}));
    creative.assets->insert(
        {{"broken", "x/broken.png"}, {"huge", "x/huge.png"}, {"gone", "x/gone.png"}, {"out", "x/..\\private.png"}});
    show(R"([{"asset": "broken"}, {"asset": "huge"}, {"asset": "gone"}, {"asset": "out"}, {"asset": "unknown"}, {}, 5,
        {"asset": "a"},
        {"z": 2, "type": "control", "object": "timers", "object_id": "enable_back_button", "x": 9},
        {"z": 2, "type": "control", "object": "parent", "object_id": "main", "x": 9},
        {"z": 2, "type": "control", "object": "groups", "object_id": "main", "x": 9}])");
    // Only "a" is drawn, and without w and h it fills the view. It has not moved by 9, so none of
    // the three controls had an effect.
    EXPECT_THAT(boxes(), ElementsAre(Rect{-150, -200, 150, 200}));
}

TEST_F(HouseView, CustomParamsComeLastAndSetOnlyDisplayProperties) {
    // Here x and width replace the item's own values, while the text in "y" and "visible" is
    // ignored. The scale doubles the height of 10, and an anchor_y of 0 puts the top edge at 0,
    // which gives the box from 0 to 20.
    show(R"([{"type": "rect", "w": 10, "h": 10, "x": 5, "color": [0, 1, 0], "touch_id": "block",
              "custom_params": {"x": 50, "y": "high", "width": 30, "yScale": 2, "anchor_y": 0, "alpha": 0.5,
                                "color": [1, 0, 0], "touch_id": "close", "visible": "no"}},
             {"type": "rect", "custom_params": {"visible": false}},
             {"type": "rect", "custom_params": {"isVisible": false}}])");
    EXPECT_THAT(boxes(), ElementsAre(Rect{35, 0, 65, 20}));
    // Red at half opacity over black: 127 or 128, depending on rounding.
    EXPECT_THAT(pixel_at(centre + Point{50, 10}), ElementsAre(testing::AnyOf(127, 128), 0, 0, 255));
    // The touch_id among the custom parameters is not taken over, so the rectangle still blocks
    // and does not close.
    tap(centre + Point{50, 10});
    EXPECT_THAT(closings, IsEmpty());
}

TEST_F(HouseView, LaysOutTheRating) {
    creative.rating = {3.7, 1500000};
    // The item's own rating_value of 1 is ignored. The creative's 3.7 counts, which gives the
    // fourth star frame 8.
    show(R"([{"type": "rating", "rating_value": 1}])");
    const auto stars = leaves("lib_ads/lib_ads_zenori/star_rate.png");
    ASSERT_EQ(stars.size(), 5U);
    EXPECT_EQ(stars[3].frame, 8);
    EXPECT_NEAR(stars[0].box.centre().x - centre.x, -89.94, 1e-6);
    EXPECT_NEAR(stars[4].box.centre().x - centre.x, -34.06, 1e-6);
    EXPECT_NEAR(stars[4].box.centre().y - centre.y, -5.56, 1e-6);
    // The leaf after the five stars is the picture in front of the number. The text starts 3 to
    // the right of its edge, at -7.5.
    EXPECT_EQ(boxes().at(5), (Rect{-21.5, -11, -10.5, 0}));
    EXPECT_NEAR(leaf("1 500 000").box.left - centre.x, -7.5, 1e-6);
    EXPECT_NEAR(leaf("1 500 000").box.bottom - centre.y, 3, 1e-6);

    // Without a rating no stars are drawn, and the row begins at the left edge of its width of
    // 100, at -50.
    creative.rating.stars.reset();
    show(R"([{"type": "rating", "item_width": 100, "text_min_x": 0}])");
    EXPECT_THAT(boxes(), ElementsAre(Rect{-50, -11, -39, 0}, testing::_));
}

TEST_F(HouseView, AMonstrousTemplateStaysWithinBounds) {
    write_document("xpcache/a.png", png({720, 1408}));
    // Twice this width is more than a double can hold, so careless arithmetic would turn positions
    // into infinity or NaN.
    const Json item{{"asset", "a"}, {"w", 1e308}, {"h", -1e308}, {"blur", 1}, {"fix_coords", true}};
    show(Json(std::vector(5000, item)).dump());
    EXPECT_EQ(boxes().size(), CreativeLayout::most_items);
    EXPECT_TRUE(std::isfinite(boxes().front().centre().x));
    // At four bytes a pixel the picture takes almost 4 MiB, so the limit leaves room for about
    // eight copies. The items cannot each have their own.
    EXPECT_LT(engine.stats().texture_bytes, 32U << 20U);
}

TEST_F(HouseView, AControlActsOnReleaseWhereverATouchThatBeganOnItEnds) {
    // The first rectangle has no size and fills the view, so it lies under the other two and is
    // hit wherever they are not.
    show(R"([{"z": 1, "type": "rect", "touch_id": "close"},
             {"z": 2, "type": "rect", "w": 20, "h": 20, "touch_id": "block"},
             {"z": 2, "type": "rect", "w": 20, "h": 20, "x": 50, "touch_id": "anything"}])");
    // Both drags end over the closing rectangle but begin on another one. An unknown touch_id
    // takes the touch just as "block" does.
    drag(centre, {10, 10});
    drag(centre + Point{50, 0}, {10, 10});
    down({10, 10});
    EXPECT_THAT(closings, IsEmpty());
    // Released over the blocking rectangle, the touch still belongs to the one it began on, which
    // closes the view without a click.
    up(centre);
    EXPECT_THAT(closings, ElementsAre(false));
    EXPECT_FALSE(view);
    EXPECT_THAT(opened_urls(), IsEmpty());
}

TEST_F(HouseView, TheLinkOpensOnlyBehindTheGate) {
    shell.settings.parental_gate = true;
    show(R"([{"type": "rect", "touch_id": "action"}])");
    // From here on the view itself would answer the back key, so if it stays open below, the gate
    // must have taken the key.
    wait(1s);
    tap(centre);
    wait(1s);
    key("back");
    wait(1s);
    EXPECT_TRUE(view) << "the back key closes the gate alone";
    EXPECT_THAT(opened_urls(), IsEmpty());

    tap(centre);
    wait(1s);
    pass_gate();
    EXPECT_THAT(opened_urls(), ElementsAre(link));
    // One closing in all, by the click; closing the gate with the back key added none.
    EXPECT_THAT(closings, ElementsAre(true));
    EXPECT_FALSE(shell.back_key.KEY_EVENT_BLOCKED());
}

TEST_F(HouseView, ALinkThatMayNotBeOpenedStillCloses) {
    // Neither address is opened, but each tap still closes its view and counts as a click.
    for (const char* url : {"", "file:///etc/passwd"}) {
        creative.url = url;
        show(R"([{"type": "rect", "touch_id": "action"}])");
        tap(centre);
    }
    EXPECT_THAT(opened_urls(), IsEmpty());
    EXPECT_THAT(closings, ElementsAre(true, true));
}

TEST_F(HouseView, KeysAreSwallowedForASecondAndThenBackCloses) {
    // Taken before the view exists, to be compared at the end: a closed view must leave nothing
    // behind in the engine.
    const engine::Stats before = engine.stats();
    show("[]");
    wait(900ms);
    EXPECT_TRUE(key("back"));
    EXPECT_TRUE(key("volumeUp"));
    // Now 1.1 seconds in, the view lets other keys through and takes only the back key.
    wait(200ms);
    EXPECT_FALSE(key("volumeUp"));
    EXPECT_THAT(closings, IsEmpty());
    EXPECT_TRUE(key("back"));
    EXPECT_THAT(closings, ElementsAre(false));
    EXPECT_EQ(engine.stats(), before);
}

}  // namespace
}  // namespace lib_ads::house
