/*
 * Checks that the vendor id goes to GameAnalytics from the iOS edition alone, even with the
 * setting on in both editions.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

TEST(AnalyticsSetup, OnlyTheIosEditionMayHandGameAnalyticsTheVendorId) {
    for (const auto& [edition, vendor_id] : {std::pair{Edition::itunes, true}, {Edition::play, false}}) {
        // Both editions run on the same device profile, so a difference can come just from the
        // edition.
        test::ShellRig rig(edition, false, {.device = "android-phone"});
        rig.shell.start();
        rig.shell.settings.gameanalytics_game_key = "game";
        rig.shell.settings.gameanalytics_secret_key = "hush";
        rig.shell.settings.ios_use_vendor_identifier_for_gameanalytics = true;
        ASSERT_TRUE(rig.shell.analytics.init_gameanalytics("scenes"));
        EXPECT_EQ(rig.plugin_args("analytics.game", "init").at(0).at(0).at("use_vendor_id"), vendor_id)
            << name_of(edition);
    }
}

}  // namespace
}  // namespace shell
