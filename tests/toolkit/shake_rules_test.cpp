/*
 * Checks that a finished shake effect can be started again without being stopped first, and gets
 * its full number of loops.
 */
#include "engine/display/shapes.hpp"
#include "support/rig.hpp"
#include "toolkit/shake.hpp"

namespace {

using namespace std::chrono_literals;

TEST(ShakeRules, AShakeEffectThatHasRunItsLoopsRunsThemAllAgainWhenStartedAgain) {
    test::Rig rig;
    engine::Object& object = rig.engine.stage.root().add_at<engine::Rectangle>({100, 100}, engine::Size{40, 20});
    int done = 0;
    const auto effect = toolkit::add_shake_effect(object, rig.engine.random,
                                                  {.time_min = 400, .loops = 1, .callback = [&] { ++done; }});
    for (int round = 1; round <= 2; ++round) {
        effect->start_shake();
        // A quarter of the 400 ms loop reaches the full angle; 301 ms more pass its end.
        rig.wait(100ms);
        EXPECT_NEAR(object.rotation(), 10, 1e-6) << round;
        rig.wait(301ms);
        EXPECT_EQ(done, round);
        EXPECT_EQ(object.rotation(), 0);
    }
}

}  // namespace
