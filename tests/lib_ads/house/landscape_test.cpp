/*
 * Shows one wide and one tall picture in a portrait and in a landscape view, and checks that each
 * view draws just the picture that fits the size limit once the limit is turned to the view's
 * orientation.
 */
#include "lib_ads/house/creative_view.hpp"
#include "services/parental_gate.hpp"
#include "support/shell_rig.hpp"

namespace lib_ads::house {
namespace {

using engine::Json;

/// The largest picture that a creative may bring is the largest screen at the "-hd" scale, turned with the view.
TEST(HousePictures, TheBoundIsTurnedInLandscape) {
    const struct {
        engine::Size view;
        bool wide_shown;
        bool tall_shown;
    } cases[] = {{{300, 400}, false, true}, {{400, 300}, true, false}};
    for (const auto& [view, wide_shown, tall_shown] : cases) {
        SCOPED_TRACE(testing::Message() << view.width << " x " << view.height);
        test::ShellRig rig(shell::Edition::play, false, {.device = "android-small"});
        // A portrait view allows 720 by 1408, so this picture fits exactly when the limit is
        // turned and is far too wide when it is not. The tall one is the reverse: one pixel over a
        // turned height of 720, yet well within 1408.
        rig.write_document("xpcache/wide.png", rig.png({1408, 720}));
        rig.write_document("xpcache/tall.png", rig.png({8, 721}));
        services::ParentalGate gate{rig.shell};
        const Creative creative{.assets = {{{"wide", "x/wide.png"}, {"tall", "x/tall.png"}}},
                                .url = "https://a.example"};
        new_creative_view(rig.shell, gate, creative,
                          {{"layout", {{"items", Json::parse(R"([{"asset": "wide"}, {"asset": "tall"}])")}}}}, view);
        EXPECT_EQ(rig.shows("xpcache/wide.png"), wide_shown);
        EXPECT_EQ(rig.shows("xpcache/tall.png"), tall_shown);
    }
}

}  // namespace
}  // namespace lib_ads::house
