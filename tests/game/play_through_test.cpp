/*
 * Plays whole games through test::Party, once on each device profile and twenty times on one, to
 * find steps that fail and objects that pile up.
 */
#include "support/party.hpp"

namespace {

using test::Party;

TEST(PlayThrough, GoesFromStartToASolvedPuzzleAndHomeOnEveryDevice) {
    for (const engine::DeviceInfo& device : host::device_profiles()) {
        SCOPED_TRACE(device.model);
        Party(device.model).play();
    }
}

TEST(PlayThrough, TwentyGamesLeaveNoMoreBehindThanOne) {
    Party party("android-small");
    const auto counts = [&party] {
        party.engine.stage.capture();  // textures are made when they are drawn
        // The binding names each field, so a counter added to the statistics stops this from
        // compiling until it is compared too.
        const auto [objects, timers, transitions, listeners, sounds, texture_bytes] = party.engine.stats();
        return std::vector{objects, timers, transitions, listeners, sounds, texture_bytes};
    };
    party.play();
    // The baseline is taken after one game, so what the first game loads and keeps does not count
    // as a leak.
    const auto after_one = counts();
    for (int game = 2; game <= 20; ++game) {
        party.play();
    }
    EXPECT_EQ(counts(), after_one);
}

}  // namespace
