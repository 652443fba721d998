/*
 * Checks that the edition decides whether the more games button appears.
 */
#include "game/game_fixture.hpp"

namespace {

using shell::Edition;

TEST(MenuEditions, OnlyAnEditionWithAdsOffersTheMoreGamesButton) {
    for (const auto& [edition, offered] :
         {std::pair{Edition::play, true}, {Edition::huawei, false}, {Edition::windows, false}}) {
        // The setting is on for all three editions, so a missing button can come from the edition
        // alone.
        test::GameRig rig(
            {.edition = edition, .adjust = [](shell::Settings& settings) { settings.more_zenori_games = true; }});
        EXPECT_EQ(rig.shows("cross_v3/more_zenori_games.png"), offered) << shell::name_of(edition);
    }
}

}  // namespace
