/*
 * Follows a settings document from raw JSON to the adapters that get loaded. The first tests call
 * read_settings and parse_settings directly, to pin down what is rejected, what is read tolerantly
 * and how entries become hooks and provider starts. The SettingsDownload tests run a whole
 * LibraryRig instead: they launch it, answer or fail the request, then look at the loaded adapters
 * and the JSON files left behind. Where a later start has to see what an earlier one stored, both
 * rigs use the same temporary data directory, and the first is destroyed before the second is
 * built.
 */
#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/core/library_rig.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "lib_ads/lib_ads_settings.hpp"

namespace lib_ads {
namespace {

using shell::Edition;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

shell::Settings settings_of(Edition edition = Edition::play) {
    return shell::make_settings(edition, false, {});
}

SettingsDocument read(const Json& json) {
    return read_settings(json, settings_of());
}

/// What a build that may load every provider named here makes of a document.
ServingPlan plan_of(const Json& json, const shell::Settings& settings = settings_of(),
                    const ProviderFilter& filter = {}) {
    // The rig is needed only for its log. The provider list is fixed here, so vungle, for example,
    // is absent from it and its entries are dropped from a plan made this way.
    test::ShellRig rig;
    return parse_settings(read_settings(json, settings), settings,
                          {"zenori", "admob", "adcolony", "appodeal", "chartboost", "mobvista", "superawesome"}, filter,
                          rig.shell.log.tagged("TEST"));
}

std::vector<std::string> pids(const std::vector<HookEntry>& hooks) {
    std::vector<std::string> found;
    for (const HookEntry& hook : hooks) {
        // value() throws when a hook has no pid, so this suits only documents whose entries carry
        // one. An entry made without an explicit pid has its provider key as pid, which is why the
        // tests can tell entries apart by it.
        found.push_back(hook.pid.value());
    }
    return found;
}

TEST(AdSettings, OneFaultRejectsTheWholeDocument) {
    const Json good = entry("admob");
    EXPECT_TRUE(read(document({})).valid);
    EXPECT_TRUE(read(document({entry("admob", {{"pr", "2"}})})).valid);
    // Each document has a single fault: a root that is no object, another app's id, a store table
    // that is no object or lacks a list of entries for play, or one bad field in an entry. In the
    // case with two entries the first is good, yet the document as a whole is still invalid.
    for (const Json& bad :
         {Json(), Json("text"), Json::array(), document({good}, {{"a", "other_app"}}),
          document({good}, {{"s", "play"}}), document({good}, {{"s", {{"itunes", Json::array()}}}}),
          document({good}, {{"s", {{"play", Json::object()}}}}), document({good}, {{"s", {{"play", {1, 2}}}}}),
          document({good, entry("admob", {{"ty", nullptr}})}), document({entry("admob", {{"pid", false}})}),
          document({entry("admob", {{"p", nullptr}})}), document({entry("admob", {{"pr", "soon"}})})}) {
        EXPECT_FALSE(read(bad).valid) << bad;
    }
}

TEST(AdSettings, LooseValuesAreReadTolerantly) {
    // Only 1, as a number or as text, switches the flag on; the word "true" does not.
    for (const auto& [eu, flag] : std::map<Json, bool>{{1, true}, {"1", true}, {"true", false}, {"0", false}}) {
        EXPECT_EQ(read(document({}, {{"eu", eu}})).eu, flag) << eu;
    }
    // Zero, negative numbers, words and null all count as not set, and none of them makes the
    // document invalid.
    for (const Json& tba : {Json("0"), Json(-5), Json("soon"), Json()}) {
        EXPECT_EQ(read(document({}, {{"tba", tba}})).tba, std::nullopt) << tba;
    }
    // The text is split at commas, blanks are removed even inside a name, and empty pieces are
    // dropped. So "step 5" becomes "step5", and the names come out sorted, with b first.
    EXPECT_THAT(read(document({}, {{"h", ", step 5,,\tb ,"}})).hook_names, ElementsAre("b", "step5"));
    EXPECT_THAT(read(document({}, {{"h", 5}})).hook_names, IsEmpty());

    // A numeric pid becomes text and an unreadable cap falls back to 1. The text "1" is enough for
    // s but not for fpe, so the two flags must not share one reading rule.
    const auto hook =
        read(document({entry("admob", {{"pid", 17}, {"cap", "lots"}, {"s", "1"}, {"fpe", "1"}})})).entries.at(0).hook;
    EXPECT_EQ(hook.pid, "17");
    EXPECT_EQ(hook.cap, 1);
    EXPECT_TRUE(hook.s);
    EXPECT_FALSE(hook.fpe) << "only the number counts";
}

TEST(AdSettings, ParFillsGapsButOverwritesNothing) {
    // par holds defaults for an entry. The last two keys, displayed and success, are run-time
    // state that a document must not be able to preset.
    const Json par{{"yAlign", "bottom"}, {"size", "big"},  {"sid", "late"},
                   {"pid", "late"},      {"displayed", 9}, {"success", true}};
    const auto entries =
        read(document({entry("admob", {{"par", par.dump()}, {"yAlign", "top"}, {"size", false}, {"last_try", 5}}),
                       entry("admob", {{"par", par}}), entry("admob", {{"par", "[1"}})}))
            .entries;
    // The entry's own yAlign "top" beats "bottom" from par, while its size false counts as a gap
    // and becomes "big". The missing sid is filled with "late", and the pid "admob" stays.
    // last_try is ignored even when it stands in the entry itself.
    const HookEntry& hook = entries.at(0).hook;
    EXPECT_EQ(std::tie(hook.yAlign, hook.size, hook.sid, hook.pid), std::make_tuple("top", "big", "late", "admob"));
    EXPECT_EQ(std::tie(hook.displayed, hook.success, hook.last_try), std::make_tuple(0, false, std::nullopt));
    // par reaches the hook only: the ids kept beside it still show that the entry had no sid of
    // its own.
    EXPECT_EQ(entries.at(0).ids.sid, std::nullopt);
    // par counts only as text containing JSON. The second entry gives it as an object and the
    // third as broken text; both are passed over without rejecting the document.
    EXPECT_EQ(entries.at(1).hook.yAlign, std::nullopt);
    EXPECT_EQ(entries.at(2).hook.yAlign, std::nullopt);
}

TEST(AdSettings, EveryEditionWithAdsHasTheHouseAdFirstAndTheNetworksItHasPluginsFor) {
    for (const auto& [edition, cap] : {std::pair{Edition::play, 1}, {Edition::amazon, 1}, {Edition::itunes, 2}}) {
        SCOPED_TRACE(name_of(edition));
        test::ShellRig rig(edition);
        const AdsUtils utils(rig.shell);
        const std::set<std::string> providers = provider_list(rig.shell.settings);
        EXPECT_TRUE(providers.contains(house_provider));
        EXPECT_THAT(providers, SizeIs(testing::Gt(1)));
        for (const std::string& provider : providers) {
            if (provider == house_provider) {
                continue;
            }
            // The house ad is skipped above because it has no listing to look up; any other
            // enabled provider must have one.
            const adapters::Listing* network = adapters::find_listing(provider);
            ASSERT_NE(network, nullptr) << provider << " has no adapter";
            const auto adapter = make_network_adapter(provider, rig.shell, utils);  // which loads the plug-in
            EXPECT_TRUE(rig.plugins.is_loaded(network->plugin())) << provider;
        }
        // The built-in settings must work as an ordinary document for each of these editions,
        // giving the house ad first and admob second. Only the cap of the house ad differs, with 2
        // on itunes.
        const auto hooks = plan_of(built_in_settings(), settings_of(edition)).hooks[Unit::interstitial];
        ASSERT_THAT(hooks, SizeIs(2));
        EXPECT_EQ(std::tie(hooks[0].p, hooks[0].cap, hooks[1].p), std::make_tuple("zenori", cap, "admob"));
    }
    // For huawei the set depends on ads_provider_mode alone in these cases; a mode that is not
    // recognised gives an empty set, just as "config" does.
    shell::Settings settings = settings_of(Edition::huawei);
    for (const auto& [mode, providers] : std::map<std::string, std::set<std::string>>{
             {"config", {}}, {"other", {}}, {"fyber", {"fyber", "admob"}}, {"appodeal", {"appodeal", "chartboost"}}}) {
        settings.ads_provider_mode = mode;
        EXPECT_EQ(provider_list(settings), providers) << mode;
    }
}

/// The developer's table is for trying our own plug-ins: it enables each network that loads one on Android, with
/// all that the built-in table enables there.
TEST(AdSettings, TheDevelopersTableEnablesOnAndroidEveryNetworkWithOurOwnPlugin) {
    test::ShellRig rig(Edition::play, true);
    const AdsUtils utils(rig.shell);
    // The returned value is not used, because the table is also written to the log of this debug
    // build. The log lines are therefore fetched only after this call, and the table is parsed
    // from the first brace of the matching line.
    utils.get_lib_ads_config_json();
    const std::vector<std::string> lines = rig.log_lines();
    const auto written = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("LIB_ADS_UTILS") && line.ends_with("}}"); });
    ASSERT_NE(written, lines.end());
    const Json table = Json::parse(written->substr(written->find('{')));
    EXPECT_EQ(table.at("play"), table.at("amazon"));

    for (const adapters::Listing& network : adapters::listed_networks()) {
        const std::string provider(network.key);
        const std::string ours = "plugin.zenori.lib_ads." + provider;
        const auto adapter = make_network_adapter(provider, rig.shell, utils);
        // Compares both ways: a network whose adapter loads a plug-in under our own prefix must be
        // enabled, and one that does not must be absent or false. Adding an adapter with such a
        // plug-in therefore means extending the developer's table too.
        EXPECT_EQ(table.at("play").value(provider, false), rig.plugins.is_loaded(ours)) << provider;
    }
    for (const Edition edition : {Edition::play, Edition::amazon}) {
        for (const std::string& provider : provider_list(settings_of(edition))) {
            EXPECT_TRUE(provider == house_provider || table.at("play").value(provider, false)) << provider;
        }
    }
}

TEST(ServingPlan, RemapsFiltersAndSortsStably) {
    const ServingPlan plan = plan_of(
        document({entry("mobvista"), entry("superawesome"), entry("vungle"), entry("admob", {{"ty", "banner"}}),
                  entry("mobvista3", {{"pr", 2}}), entry("superawesome2", {{"pr", "2"}, {"ty", "interstitial_video"}}),
                  entry("chartboost", {{"pr", 10}, {"tid", ""}}), entry("chartboost", {{"pr", 1}, {"tid", "12"}}),
                  entry("adcolony", {{"ty", "native"}})}));
    const auto& hooks = plan.hooks[Unit::interstitial];
    // Hooks are ordered by ascending pr, here 1, 2, 2, 10. The two with 2 keep their document
    // order, although one gives it as a number and the other as text.
    ASSERT_THAT(pids(hooks), ElementsAre("12", "mobvista3", "superawesome2", "chartboost"));
    // The chartboost entry with tid "12" is served by zenori instead: the tid becomes its sid and
    // pid, and p_orig remembers the network it came from.
    EXPECT_EQ(std::tie(hooks[0].p, hooks[0].sid, hooks[0].p_orig), std::make_tuple("zenori", "12", "chartboost"));
    EXPECT_THAT(plan.hooks[Unit::banner], IsEmpty());
    std::vector<std::string> started;
    for (const ProviderStart& start : plan.providers) {
        started.push_back(start.provider);
    }
    // Providers start in the order of their first appearance in the document, not by pr, and each
    // once. The remapped entry adds zenori right after chartboost. The plain mobvista and
    // superawesome entries start their networks without giving an interstitial hook, and the
    // native entry still starts adcolony.
    EXPECT_THAT(started, ElementsAre("mobvista", "superawesome", "chartboost", "zenori", "adcolony"));
}

TEST(ServingPlan, SwitchesDropWholeUnits) {
    const std::vector entries{entry("admob"), entry("admob", {{"ty", "rewarded_video"}}),
                              entry("adcolony", {{"ty", "panel"}})};
    const auto sizes = [](const ServingPlan& plan) {
        return std::vector{plan.hooks[Unit::interstitial].size(), plan.hooks[Unit::video].size(),
                           plan.hooks[Unit::panel].size()};
    };
    EXPECT_THAT(sizes(plan_of(document(entries, {{"h", ""}}))), ElementsAre(0, 1, 1));
    shell::Settings rewarded_only = settings_of();
    rewarded_only.showAds = false;
    rewarded_only.force_show_rewarded = true;
    // With showAds off and rewarded ads forced, the rewarded entry alone survives, so the panel
    // goes as well.
    EXPECT_THAT(sizes(plan_of(document(entries), rewarded_only)), ElementsAre(0, 1, 0));
    // The filter returns true for a key that is to be left out, so both admob entries go. With a
    // filter given, the adcolony panel is kept even though showAds is off.
    EXPECT_THAT(sizes(plan_of(document(entries), rewarded_only, [](const auto& key) { return key == "admob"; })),
                ElementsAre(0, 0, 1));
}

TEST(ServingPlan, SomeNetworksStartWithMoreThanTheirFirstEntry) {
    const Json rewarded{{"ty", "rewarded_video"}, {"pid", "video"}, {"sid", "b"}};
    const auto starts = plan_of(document({entry("admob", rewarded), entry("admob"), entry("admob", rewarded),
                                          entry("adcolony", {{"sid", "a"}}), entry("adcolony", rewarded),
                                          entry("appodeal"), entry("appodeal", rewarded)}))
                            .providers;
    ASSERT_THAT(starts, SizeIs(3));
    // The first admob entry is a rewarded one with pid "video", yet the network starts with the
    // pid of the interstitial entry behind it.
    EXPECT_EQ(starts[0].init_params.pid, "admob");
    EXPECT_EQ(starts[1].init_params.pid, "adcolony");
    // adcolony needs all its zones at the start, so the sids of both entries are collected;
    // appodeal below likewise gets the ad types of all its entries.
    EXPECT_THAT(starts[1].init_params.sid_list.value(), ElementsAre("a", "b"));
    EXPECT_THAT(starts[2].init_params.types, ElementsAre(AdType::interstitial, AdType::rewarded_video));
}

TEST(SettingsDownload, TheRequestDescribesTheBuild) {
    LibraryRig android;
    android.launch();
    EXPECT_EQ(android.request(settings_path).url,
              "https://www.zenori.example/ads/get_settings_v3.php?app=quendalo_kids&store=play&version=25"
              "&app_version=1.50&app_version_string=1.50&build=null&api=33&as=0");
    LibraryRig iphone(Edition::itunes, false, {.device = "iphone"});
    // The session file must exist before launch, since the request is built from it. The stored
    // coppa false turns the last parameter from as=0 into as=1.
    iphone.write_document("session.dat", R"({"coppa": false})");
    iphone.launch();
    EXPECT_THAT(iphone.request("&store=itunes&version=5&").url, EndsWith("&build=null&as=1"));
}

TEST(SettingsDownload, AValidAnswerIsCachedUntilItsHoursAreUp) {
    // Outlives all the rigs below, which find in it what the first one stored.
    const test::TemporaryDirectory data;
    const engine::EpochSeconds start = test::Options().clock;
    const auto run_at = [&](engine::EpochSeconds later) {
        return test::Options{.device = "android-phone", .data_dir = data.path(), .clock = start + later};
    };
    {
        LibraryRig rig(Edition::play, false, run_at(0));
        rig.apply(document({entry("vungle", {{"pr", "3"}, {"v", "77"}})}, {{"eu", 1}}));
        EXPECT_TRUE(rig.utils->gdpr_request);
        // The file holds the settings as they were read, not the answer's text: pr was sent as "3"
        // and is stored as a number.
        EXPECT_EQ(rig.read_json("lib_ads_settings.json")["s"]["play"][0]["pr"], 3);
    }
    // The answer lasts six hours, or 21600 s: one second less asks for nothing, the full time
    // does. A clock put back by as much also makes a download due, and a debug build asks at every
    // start.
    for (const auto& [later, debug, due] :
         {std::tuple{21599, false, false}, {21600, false, true}, {-21600, false, true}, {0, true, true}}) {
        LibraryRig rig(Edition::play, debug, run_at(later));
        rig.launch();
        ASSERT_EQ(rig.is_pending("&version=77&"), due) << later;
        if (due) {
            // While the request is open nothing is served. Its failure releases the start, which
            // then uses the cached vungle entry.
            EXPECT_THAT(rig.loaded_adapters, IsEmpty());
            rig.fail(settings_path);
        }
        EXPECT_THAT(rig.loaded_adapters, ElementsAre("vungle"));
        // A failed request leaves last_update at the moment of the first answer, so the next start
        // asks again.
        EXPECT_EQ(rig.read_json("lib_ads_data.json")["last_update"], start + 1);
    }
}

TEST(SettingsDownload, SettingsThatCannotBeKeptAreAskedForAtTheNextStart) {
    const test::TemporaryDirectory data;
    const test::Options options{.device = "android-phone", .data_dir = data.path()};
    {
        LibraryRig rig(Edition::play, false, options);
        // A directory under the file's name makes storing the settings fail, so it has to be in
        // place before the answer is applied.
        std::filesystem::create_directory(rig.device.directories().documents / "lib_ads_settings.json");
        rig.apply(document({entry("vungle")}));
    }
    LibraryRig again(Edition::play, false, options);
    again.launch();
    EXPECT_TRUE(again.is_pending(settings_path));
}

TEST(SettingsDownload, BrokenFilesAndAnswersLeaveTheBuiltInCopyServing) {
    for (const std::string& body : {std::string("<html>"), document({entry("vungle")}, {{"a", "other_app"}}).dump()}) {
        LibraryRig rig;
        rig.write_document("lib_ads_settings.json", "{broken");
        rig.write_document("lib_ads_data.json", R"({"last_update": "1700000000", "kept": 1})");
        rig.launch();
        rig.respond(settings_path, 500, body);
        EXPECT_THAT(rig.loaded_adapters, ElementsAre("zenori", "admob"));
        // Unlike a failed request, an answer that cannot be used still sets last_update to the
        // current time. The text found there is replaced by a number, and unrelated keys in the
        // file are kept.
        EXPECT_EQ(rig.read_json("lib_ads_data.json"), (Json{{"last_update", rig.device.wall_clock()}, {"kept", 1}}));
        EXPECT_EQ(rig.engine.files.read("lib_ads_settings.json"), "{broken");
    }
}

TEST(SettingsDownload, WithoutItsOwnAppIdNothingIsServed) {
    for (const std::optional<std::string>& app_id :
         {std::optional<std::string>(), std::optional<std::string>("other")}) {
        LibraryRig rig;
        rig.shell.settings.more_games_app_id = app_id;
        rig.launch();
        // Without an app id no request goes out at all. With a foreign one the request is made,
        // reporting version 0, but even after it fails the built-in entries are not used and the
        // start stops at pre_init.
        ASSERT_EQ(rig.is_pending("app=other&store=play&version=0&"), app_id.has_value());
        if (app_id) {
            rig.fail(settings_path);
        }
        EXPECT_THAT(rig.reports, ElementsAre(LibAdsV2Event{LibAdsV2Event::Phase::pre_init}));
        EXPECT_THAT(rig.loaded_adapters, IsEmpty());
    }
}

}  // namespace
}  // namespace lib_ads
