/*
 * Builds settings for devices that differ only in their insets, and expects the ad cover for a top
 * or bottom inset alone.
 */
#include <gtest/gtest.h>

#include "shell/settings.hpp"

namespace shell {
namespace {

TEST(DeviceSettings, TheAdCoverComesOnADeviceWhoseSafeAreaIsShorterThanItsScreen) {
    const std::pair<engine::Insets, bool> cases[] = {
        {{.top = 44}, true},
        {{.bottom = 34}, true},
        {{.left = 44, .right = 44}, false},
        {{}, false},
    };
    for (const auto& [insets, covered] : cases) {
        const Settings settings = make_settings(Edition::itunes, false, {.safe_insets = insets});
        EXPECT_EQ(settings.show_ad_loading_screen, covered)
            << insets.top << " " << insets.left << " " << insets.bottom << " " << insets.right;
    }
}

}  // namespace
}  // namespace shell
