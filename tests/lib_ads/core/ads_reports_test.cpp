/*
 * Checks which logged ad actions are passed on to the analytics plugin and when the consent
 * request is switched on. The first test logs one action at a time and compares the plugin calls
 * that result, and the second builds the utilities from shell settings in both build modes.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(AdsReports, OnlyTheListedActionsReachTheAnalyticsAndOnlyDisplaysCountAsAnAd) {
    LibraryRig rig;
    rig.launch();
    // Each action is paired with the reports it must cause, in order. An empty list means silence:
    // banner_displayed is not reported and does not count as an ad either.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"interstitial_clicked", {R"("interstitial_clicked",{"network":"ads_vungle"})"}},
        {"rewarded_finished", {R"("rewarded_finished",{"network":"ads_vungle"})"}},
        {"rewarded_clicked", {R"("rewarded_clicked",{"network":"ads_vungle"})"}},
        {"interstitial_displayed",
         {R"("interstitial_displayed",{"network":"ads_vungle"})",
          R"("ad_displayed",{"ad_type":"interstitial","network":"ads_vungle"})"}},
        {"rewarded_closed", {}},
        {"banner_displayed", {}},
    };
    for (const auto& [action, reports] : cases) {
        // Earlier events have to go first, or the reports of the previous action would be counted
        // for this one.
        rig.forget_events();
        rig.utils->log("ads_vungle", action);
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& report : reports) {
            expected.push_back(HasSubstr(report));
        }
        EXPECT_THAT(rig.plugin_calls("analytics.app"), ElementsAreArray(expected)) << action;
    }
}

TEST(AdsReports, TheBuildAsksForTheConsentDialogOnlyInADebugBuild) {
    for (const bool debug : {false, true}) {
        LibraryRig rig(shell::Edition::play, debug);
        rig.shell.settings.gdpr_request = true;
        // The setting is on in both rounds, so it is the build mode that decides the result. The
        // object is made here because it has to see the setting changed just above.
        EXPECT_EQ(AdsUtils(rig.shell).gdpr_request, debug) << "debug " << debug;
    }
}

}  // namespace
}  // namespace lib_ads
