/*
 * Runs two rigs on one data directory, the second a debug build that asks at every start, to show
 * that its request carries 7 from the first cached entry, not 9.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

TEST(SettingsVersion, TheNextRequestReportsTheVersionOfTheFirstEntryOfItsOwnList) {
    const test::TemporaryDirectory data;
    const test::Options options{.device = "android-phone", .data_dir = data.path()};
    {
        LibraryRig rig(shell::Edition::play, false, options);
        rig.apply(document({entry("vungle", {{"v", "7"}}), entry("admob", {{"v", "9"}})}));
    }
    LibraryRig debug(shell::Edition::play, true, options);
    debug.launch();
    EXPECT_TRUE(debug.is_pending("&version=7&"));
}

}  // namespace
}  // namespace lib_ads
