/*
 * Checks which interstitial hooks survive planning when no hook name is allowed, and how one
 * network's start parameters are gathered from several entries. Both tests go through planned(),
 * which turns a JSON document straight into a ServingPlan without launching the library.
 */
#include "lib_ads/core/library_rig.hpp"
#include "lib_ads/serving_plan.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ServingPlan planned(const Json& json, const shell::Settings& settings) {
    test::ShellRig rig;
    return parse_settings(read_settings(json, settings), settings, {"admob", "vungle"}, {}, rig.shell.log.tagged("T"));
}

TEST(ServingPlanRules, WithoutAnAllowedHookNameNeitherKindOfInterstitialIsKept) {
    const shell::Settings play = shell::make_settings(shell::Edition::play, false, {});
    shell::Settings rewarded_only = play;
    rewarded_only.showAds = false;
    rewarded_only.force_show_rewarded = true;
    const std::vector entries{entry("admob"), entry("vungle", {{"ty", "interstitial_video"}}),
                              entry("admob", {{"ty", "rewarded_video"}})};
    // The names text holds only a comma and blanks, so no name remains. The plain and the
    // interstitial_video entries both go, while the rewarded one stays as the single video hook.
    const ServingPlan unnamed = planned(document(entries, {{"h", " , "}}), play);
    EXPECT_THAT(unnamed.hooks[Unit::interstitial], IsEmpty());
    EXPECT_THAT(unnamed.hooks[Unit::video], testing::SizeIs(1));
    const ServingPlan without_ads = planned(document(entries), rewarded_only);
    EXPECT_THAT(without_ads.hook_names, IsEmpty()) << "the document allows \"go\", but no interstitial may come";
    EXPECT_THAT(without_ads.hooks[Unit::interstitial], IsEmpty());
}

TEST(ServingPlanRules, VungleStartsWithThePlacementsOfAllItsEntries) {
    const ServingPlan plan = planned(document({entry("vungle", {{"sid", "a"}}), entry("admob"),
                                               entry("vungle", {{"sid", "b"}, {"ty", "rewarded_video"}})}),
                                     shell::make_settings(shell::Edition::play, false, {}));
    ASSERT_EQ(plan.providers.at(0).provider, "vungle");
    const InitParams& params = plan.providers[0].init_params;
    // The ids of both vungle entries are merged in document order across ad types, and the single
    // sid stays unset.
    EXPECT_EQ(params.sid, std::nullopt);
    EXPECT_THAT(params.sid_list.value_or(std::vector<std::string>{}), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace lib_ads
