/*
 * Tests the order and timing in which the walk through the entries asks networks for ads: rests
 * after no fill, the pause between ads, turns among passed-over entries and caps. Each test sets
 * how the networks answer, serves a document, and compares the calls made or the ads shown as time
 * passes.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WalkRetries, ANetworkThatFoundNothingIsAskedAgainOnlyWhenItHasRestedAndALoopTimerFires) {
    struct Case {
        bool debug;
        bool ironsource_mediation;
        engine::Duration next_load;
    };
    // Resting 60 s (10 s in debug builds), with a walk every 45 s (5 s under the other mediation) after a fruitless
    // one.
    for (const auto& [debug, ironsource_mediation, next_load] :
         {Case{false, false, 90s}, Case{false, true, 60s}, Case{true, false, 45s}, Case{true, true, 10s}}) {
        SCOPED_TRACE(testing::Message() << "debug " << debug << ", ironsource " << ironsource_mediation);
        LibraryRig rig(shell::Edition::play, debug);
        rig.shell.settings.ironsource_mediation = ironsource_mediation;
        rig.networks["admob"].answers_at_once = false;
        rig.serve(document({entry("admob")}));
        EXPECT_THAT(rig.calls(), ElementsAre("load admob"));
        rig.wait(next_load - 1s);
        // The list is empty because calls() returned the first load above and forgets what it has
        // handed out.
        EXPECT_THAT(rig.calls(), IsEmpty());
        rig.wait(1s);
        EXPECT_THAT(rig.calls(), ElementsAre("load admob"));
    }
}

class WalkRules : public testing::Test, public LibraryRig {};

TEST_F(WalkRules, TheTimeBetweenAdsCountsEitherWayWhenTheClockIsPutBack) {
    networks["admob"].answers_at_once = true;
    serve(document({entry("admob", {{"s", 1}, {"cap", 9}})}));
    ASSERT_TRUE(show(false));
    watch();
    wait(1s);
    // Moves only the device's clock, not the timers. One second after the close, -100 s gives a
    // distance of 99 s, and -21 s more gives 120 s, which is enough for the next ad.
    device.pass(-100s);
    EXPECT_FALSE(show(false)) << "99 s before the close";
    device.pass(-21s);
    EXPECT_TRUE(show(false)) << "120 s before the close";
}

TEST_F(WalkRules, PassedOverEntriesAreServedOneAfterTheOtherThoughTheyShareAProvider) {
    networks["admob"].answers_at_once = true;
    serve(document({entry("admob", {{"fpe", 1}, {"pid", "a"}}), entry("admob", {{"fpe", 1}, {"pid", "b"}}),
                    entry("admob", {{"fpe", 1}, {"pid", "c"}})}));
    std::string shown;
    for (int ad = 0; ad < 4; ++ad) {
        if (show()) {
            shown += last_show.pid.value();
            watch();
        }
        wait(3s);
    }
    // Turns go by entry, not by provider: a, b and c each serve once before a comes round again.
    EXPECT_EQ(shown, "abca");
}

TEST_F(WalkRules, AHouseAdServingAsBackfillStillReachesItsCap) {
    networks["admob"].answers_at_once = false;
    networks["zenori"].answers_at_once = true;
    serve(document({entry("admob"), entry("zenori", {{"cap", 2}})}));
    EXPECT_THAT(calls(), ElementsAre("load admob", "load zenori"));
    // After the first ad the house ad is loaded again within the second. After the second it has
    // reached its cap of 2, so nothing is loaded until the new pass.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(show());
        watch();
        wait(1s);
    }
    EXPECT_THAT(calls(), ElementsAre("show zenori", "load zenori", "show zenori"))
        << "capped: the pass starts anew a second later";
    wait(1s);
    EXPECT_THAT(calls(), ElementsAre("load zenori"));
}

}  // namespace
}  // namespace lib_ads
