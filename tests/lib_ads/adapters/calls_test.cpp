/*
 * Compares what each network's adapter asks of its plug-in with tables of expected text, from the
 * start through loads, shows and banners to the cases where a plug-in or one of its functions is
 * absent. The tests load an adapter through the rig, run the same fixed series of operations, and
 * read back recorded calls, reported actions or debug lines. Many of them use one rig for all
 * their rows, so the record has to be emptied between rows, by a reading or by an explicit
 * `forget_events`.
 */
#include <set>

#include "lib_ads/adapters/adapter_rig.hpp"

namespace {

using lib_ads::Operation;
using shell::Edition;
using test::AdapterRig;
using test::full_hook;
using test::full_params;
using test::network_keys;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The plug-ins name this question differently, so the answer is set under all six names; appodeal
// and chartboost, for instance, are asked `isLoaded`. The results go to the plug-in of the
// provider loaded last, so this must follow `load` or `start`.
void answer_every_question(AdapterRig& rig, bool answer) {
    for (const char* question : {"is_interstitial_loaded", "is_interstitial_ready", "is_skippable_video_loaded",
                                 "is_video_loaded", "is_video_ready", "isLoaded"}) {
        rig.set_result(question, answer);
    }
}

/// Consent is false and the request true, so that the order of the two shows.
TEST(AdapterCalls, EachNetworkIsStartedOnceWithItsOwnArguments) {
    // The texts have the form that `take_calls` gives. 'IP' and 'IS' come from `full_params`,
    // 'account' and 'key' from the two settings made below. In the adcolony row the pair
    // false,true is consent and then request, and inmobi receives the request as the number 1.
    const std::map<std::string, std::string> expected{
        {"adcolony", "SetDebugMode(true) init('IP',['IS'],false,true) set_test_mode(false)"},
        {"admob", "SetDebugMode(true) init('IS',false,true) set_test_devices([])"},
        {"applovin", "SetDebugMode(true) init(false,true) set_test_mode(false)"},
        {"appodeal", "init('plugin.appodeal',{'appKey':'IP','autoCacheAds':true,'testMode':false})"},
        {"avocarrot", "SetDebugMode(true) init(false)"},
        {"chartboost", "SetDebugMode(true) init('IP','IS')"},
        {"fyber", "SetDebugMode(true) init('IP','IS')"},
        {"huawei", "SetDebugMode(true) init(false,true)"},
        {"inmobi", "SetDebugMode(true) init('account',false,1,true)"},
        {"ironsource", "SetDebugMode(true,false) init('IP',false,true,false,true,true)"},
        {"kidoz", "SetDebugMode(true) init('IP','IS')"},
        {"mobvista", "SetDebugMode(true) init('IP','key',false,true)"},
        {"mytarget", "SetDebugMode(true) init(false,true)"},
        {"onemobile", "SetDebugMode(true) init('IP')"},
        {"smaato", "SetDebugMode(true) init('IP')"},
        {"startapp", "SetDebugMode(true) init('IP')"},
        {"superawesome", "SetDebugMode(true) init() set_test_mode(false)"},
        {"unityads", "SetDebugMode(true,false) init('IP',false,false,true)"},
        {"vungle", "SetDebugMode(true) init('IP',['IS'],false,true,true,true)"},
    };
    // A newly listed network fails here until it has a row, and so does a row whose network is no
    // longer listed.
    test::expect_a_row_for_every_network(expected, [](const auto& row) { return row.first; });
    AdapterRig rig;
    rig.shell.settings.inmobi_account_id = "account";
    rig.shell.settings.mobvista_app_key = "key";
    for (const auto& [provider, calls] : expected) {
        SCOPED_TRACE(provider);
        // The request is false while the adapter is made and becomes true before `init`. An
        // adapter that read it too early would pass false, and rows such as huawei's
        // init(false,true) would fail.
        rig.utils.gdpr_request = false;
        auto& adapter = rig.load(provider);
        rig.utils.gdpr_request = true;
        // Counted after `load`, which destroys the previous provider's adapter, so that the
        // difference shows only what `init` adds.
        const auto listeners = rig.engine.bus.listener_count();
        adapter.init(full_params);
        // The second call must change nothing: the checks below allow one listener, one "init"
        // action and one set of calls for both together.
        adapter.init(full_params);
        EXPECT_EQ(rig.engine.bus.listener_count(), listeners + 1);
        // The actions and the log are read before `take_calls`, which clears them for the next
        // provider.
        EXPECT_THAT(rig.actions(), ElementsAre("init"));
        EXPECT_TRUE(rig.logged("[category] => ads_" + provider));
        EXPECT_EQ(rig.take_calls(), calls);
    }
    // The factory answers an unlisted name with null; it is called directly because the rig's
    // `load` would throw.
    EXPECT_EQ(lib_ads::make_network_adapter("zenori", rig.shell, rig.utils), nullptr);
}

TEST(AdapterCalls, AnInitWithoutIdentifiersStartsNothingAndOnlySomeNetworksTryAgain) {
    // `reports` means that the empty init still logs an action, `listens` that it adds a listener,
    // and `tries_again` that a later init with identifiers reaches the plug-in. In this table a
    // network that has begun to listen does not try again, and one that has not does, except for
    // appodeal, which does neither.
    const struct {
        const char* provider;
        bool reports, listens, tries_again;
    } cases[] = {
        {"adcolony", true, true, false},    {"admob", true, true, false},    {"appodeal", false, false, false},
        {"chartboost", false, true, false}, {"fyber", false, true, false},   {"ironsource", true, false, true},
        {"kidoz", false, true, false},      {"mobvista", true, true, false}, {"onemobile", true, false, true},
        {"smaato", true, false, true},      {"startapp", true, true, false}, {"unityads", false, false, true},
        {"vungle", true, true, false},
    };
    AdapterRig rig;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.provider);
        auto& adapter = rig.load(each.provider);
        // Making an adapter already causes calls, such as `SetDebugMode(true)`, and these must be
        // gone before the checks for an empty record.
        rig.forget_events();
        const auto listeners = rig.engine.bus.listener_count();
        adapter.init({});
        // Read before `take_calls`, which would clear the action.
        EXPECT_EQ(rig.actions().size(), each.reports ? 1U : 0U);
        EXPECT_EQ(rig.engine.bus.listener_count() > listeners, each.listens);
        EXPECT_EQ(rig.take_calls(), "");
        adapter.init(full_params);
        // With the calls from loading forgotten, a retry shows as a text that begins with `init(`,
        // while a network that has given up leaves an empty one.
        EXPECT_EQ(rig.take_calls().starts_with("init("), each.tries_again);
    }
}

TEST(AdapterCalls, InitFollowsTheEditionAndTheSettings) {
    // Each row changes one setting and gives the calls that result. The last argument of
    // ironsource's init follows `ironsource_demandOnly` on play, but stays false on itunes even
    // with the setting true; the fourth follows `ironsource_mediation`. Adcolony in test mode gets
    // `set_test_mode(true)` on amazon and no such call on itunes. The value is given as text, so a
    // string brings its own quotes.
    const struct {
        const char* provider;
        Edition edition;
        const char *setting, *value, *calls;
    } cases[] = {
        {"adcolony", Edition::itunes, "ads_test_mode", "true", "init('IP',['a','b'],false,false)"},
        {"adcolony", Edition::amazon, "ads_test_mode", "true", "init('IP',['a','b'],false,false) set_test_mode(true)"},
        {"inmobi", Edition::play, "inmobi_account_id", "\"mine\"", "init('mine',false,0,true)"},
        {"ironsource", Edition::play, "ironsource_demandOnly", "false", "init('IP',false,false,false,true,false)"},
        {"ironsource", Edition::itunes, "ironsource_demandOnly", "true", "init('IP',false,false,false,true,false)"},
        {"ironsource", Edition::play, "ironsource_mediation", "true", "init('IP',false,false,true,true,true)"},
        {"superawesome", Edition::play, "parental_gate", "true",
         "init() set_test_mode(false) set_parental_gate_mode(true)"},
        {"unityads", Edition::play, "ads_test_mode", "true", "init('IP',true,false,false)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.calls);
        // A new rig for each row, because the edition is fixed at construction and an overridden
        // setting would carry over to the next row.
        AdapterRig rig(each.edition);
        shell::override_setting(rig.shell.settings, each.setting, each.value);
        auto& adapter = rig.load(each.provider);
        // Without this, the debug calls made while loading would stand in front of the expected
        // `init`.
        rig.forget_events();
        // The secondary identifier is a list separated by commas, and its empty part is dropped:
        // "a,,b" reaches adcolony as ['a','b'].
        adapter.init({.pid = "IP", .sid = "a,,b"});
        EXPECT_EQ(rig.take_calls(), each.calls);
    }
}

// A row holds the results of three passes over the same operations. `ready` lists whole calls with
// arguments and includes the questions asked before a show; the other two list only names. In
// adcolony's row `show_interstitial` is in all three, as it asks no question first and takes no
// identifier. Its `show_video` follows `is_video_loaded()` and needs 'S', so it is in `ready`
// alone.
struct Expected {
    const char* provider;
    const char* ready;         ///< every operation, when the network has everything loaded
    const char* not_ready;     ///< the shows that are made although it has nothing
    const char* unidentified;  ///< the loads and shows that are made for a hook without identifiers
};

// clang-format off
const Expected operations[] = {
    {"adcolony", "load_interstitial('S','P') show_interstitial() load_video('S','P') is_video_loaded() show_video('S')",
     "show_interstitial", "show_interstitial"},
    {"admob", "load_interstitial('P') is_interstitial_loaded() show_interstitial() load_video('P') is_video_loaded() "
     "show_video() load_banner('P',false,true,false,'top','portrait','CALCULATED',320,50,0) show_banner() "
     "hide_banner() destroy_banner()",
     "show_banner", "show_interstitial show_video show_banner"},
    {"applovin", "load_interstitial('S') show_interstitial('S') load_video('S') is_video_loaded('S') show_video('S')",
     "show_interstitial", "load_interstitial show_interstitial load_video show_video"},
    {"appodeal", "isLoaded('interstitial') isLoaded('interstitial') show('interstitial') isLoaded('rewardedVideo') "
     "isLoaded('rewardedVideo') show('rewardedVideo') isLoaded('banner',{'yAlign':'top'}) isLoaded('banner') "
     "show('banner',{'yAlign':'top'}) isLoaded('banner') show('banner',{'yAlign':'top'}) hide('banner')",
     "", "show show show show"},
    {"avocarrot", "load_interstitial('P') is_interstitial_ready() show_interstitial() load_video('P') is_video_ready() "
     "show_video() load_banner('P','top','small') show_banner() hide_banner()",
     "show_banner", "show_interstitial show_video show_banner"},
    {"chartboost", "load() isLoaded() show() load_video() is_video_loaded() show_video()",
     "", "load show load_video show_video"},
    {"fyber", "load_interstitial() show_interstitial() load_video() show_video() load_banner('top','portrait') "
     "show_banner() hide_banner() destroy_banner()",
     "show_interstitial show_video show_banner",
     "load_interstitial show_interstitial load_video show_video load_banner show_banner"},
    {"huawei", "load_interstitial('P') is_interstitial_loaded() show_interstitial() load_video('P') is_video_loaded() "
     "show_video()",
     "", "show_interstitial show_video"},
    {"inmobi", "load_interstitial('P') show_interstitial('P') load_video('P') is_video_loaded('P') show_video('P') "
     "load_banner('P','top') show_banner() hide_banner()",
     "show_interstitial show_banner", "show_banner"},
    {"ironsource", "load_interstitial('S') is_interstitial_loaded('S') show_interstitial('S') load_video('S') "
     "is_video_loaded('S') show_video('S')",
     "", "load_interstitial show_interstitial load_video show_video"},
    {"kidoz", "load_interstitial() show_interstitial() load_video() is_video_loaded() show_video()",
     "show_interstitial", "load_interstitial show_interstitial load_video show_video"},
    {"mobvista", "load_interstitial('S') show_interstitial() load_skippable_video('S') show_skippable_video() "
     "load_video('S') is_video_loaded('S') show_video('T','S')",
     "show_interstitial show_skippable_video", "show_interstitial show_skippable_video"},
    {"mytarget", "load_interstitial('S') show_interstitial() load_video('S') show_video() load_banner('S','top') "
     "show_banner() hide_banner()",
     "show_interstitial show_banner", "show_interstitial show_video show_banner"},
    {"onemobile", "load_interstitial('P','S') show_interstitial() load_banner('P','S','top','small') show_banner() "
     "hide_banner()",
     "show_interstitial show_banner", "show_interstitial show_banner"},
    {"smaato", "load_interstitial('P','S') show_interstitial() load_skippable_video('P','S') show_skippable_video() "
     "load_video('P','S') show_video() load_banner('P','S','top','small') show_banner() hide_banner()",
     "show_interstitial show_skippable_video show_banner",
     "show_interstitial show_skippable_video show_video show_banner"},
    {"startapp", "load_interstitial() show_interstitial() load_video() is_video_loaded() show_video() "
     "load_banner('top') show_banner() hide_banner()",
     "show_interstitial show_banner", "load_interstitial show_interstitial load_video show_video load_banner show_banner"},
    {"superawesome", "load_interstitial('P') show_interstitial('P') load_skippable_video('P') "
     "show_skippable_video('P') load_video('P') is_video_loaded('P') show_video('P')",
     "show_interstitial show_skippable_video", ""},
    {"unityads", "load_skippable_video('S') is_skippable_video_loaded('S') show_skippable_video('S') load_video('S') "
     "is_video_loaded('S') show_video('S')",
     "", ""},
    {"vungle", "load_interstitial('S') show_interstitial('S') load_video('S') is_video_loaded('S') show_video('S')",
     "show_interstitial", ""},
};
// clang-format on

/// The names of the calls made that begin with one of `prefixes`.
std::string take_call_names(AdapterRig& rig, std::initializer_list<std::string_view> prefixes) {
    // Gathers from the calls of all plug-ins, in the order they were made, and leaves out the
    // arguments.
    std::string names;
    for (const engine::Json& event : rig.events("plugin")) {
        const std::string name = event.at("call");
        // The prefix "show" takes in both appodeal's plain `show` and names such as `show_banner`,
        // while questions like `is_video_loaded` and calls like `hide_banner` fall through.
        if (std::ranges::any_of(prefixes, [&](auto prefix) { return name.starts_with(prefix); })) {
            names += (names.empty() ? "" : " ") + name;
        }
    }
    // Empties the record, so that the next pass starts from nothing.
    rig.forget_events();
    return names;
}

TEST(AdapterCalls, OperationsBecomeEachNetworksOwnCalls) {
    test::expect_a_row_for_every_network(operations, &Expected::provider);
    AdapterRig rig;
    for (const Expected& each : operations) {
        SCOPED_TRACE(each.provider);
        auto& adapter = rig.start(each.provider);
        // Puts the network into one state, checks its readiness and then runs the operations,
        // leaving their calls in the record for the caller to read.
        const auto run = [&](bool ready, const lib_ads::HookEntry& hook) {
            // Readiness has two sources: some adapters ask the plug-in, while fyber, mytarget and
            // smaato remember the last video event. Setting the answers and raising the event
            // brings both kinds into the same state.
            answer_every_question(rig, ready);
            rig.raise("rewardedVideo", ready ? "loaded" : "noads");
            // An adapter that does not offer the readiness operation has to answer false even when
            // everything is loaded.
            EXPECT_EQ(adapter.is_rewarded_video_ready(full_hook),
                      ready && adapter.offers(Operation::is_rewarded_video_ready));
            // The readiness check may itself have asked the plug-in, and that question must not
            // appear in front of the first load.
            rig.forget_events();
            test::run_offered_operations(adapter, hook);
        };
        // The same adapter goes through all three passes, and each comparison empties the record
        // before the next `run`.
        run(true, full_hook);
        EXPECT_EQ(rig.take_calls(), each.ready);
        // Only shows are collected here, as the loads do not depend on what is ready.
        run(false, full_hook);
        EXPECT_EQ(take_call_names(rig, {"show"}), each.not_ready);
        // Everything is ready again, so a call absent from this pass is held back for its
        // identifiers alone.
        run(true, {});
        EXPECT_EQ(take_call_names(rig, {"load", "show"}), each.unidentified);
    }
}

TEST(AdapterCalls, LoadsAndShowsAreReportedThoughSomeNetworksWaitForTheIdentifiers) {
    // Reporting an action and calling the plug-in are separate matters. For an empty hook smaato
    // and unityads still report their loads, although the table above expects no load call from
    // them. Admob, adcolony and inmobi then report only the shows, and superawesome reports
    // nothing. Showing, hiding or destroying a banner adds no action in any row.
    const struct {
        const char* provider;
        lib_ads::HookEntry hook;
        test::Texts actions;
    } cases[] = {
        {"smaato",
         {},
         {"interstitial_load", "interstitial_show", "video_load", "video_show", "rewarded_load", "rewarded_show",
          "banner_load"}},
        {"unityads", {}, {"interstitial_load", "interstitial_show", "rewarded_load", "rewarded_show"}},
        {"admob",
         full_hook,
         {"interstitial_load", "interstitial_show", "rewarded_load", "rewarded_show", "banner_load"}},
        {"admob", {}, {"interstitial_show", "rewarded_show"}},
        {"adcolony", {}, {"interstitial_show", "rewarded_show"}},
        {"inmobi", {}, {"interstitial_show", "rewarded_show"}},
        {"superawesome", {}, {}},
    };
    AdapterRig rig;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.provider);
        // `start` has dropped the "init" action and those of the previous row, so the list holds
        // the operations alone.
        test::run_offered_operations(rig.start(each.provider), each.hook);
        EXPECT_EQ(rig.actions(), each.actions);
    }
}

TEST(AdapterCalls, OnlySomeNetworksTakeSystemEvents) {
    // The loop runs over all listed networks, so one that is added is expected to take no system
    // events until its key is put here.
    const std::set<std::string> hearing{"adcolony", "admob",      "avocarrot", "chartboost", "fyber",
                                        "inmobi",   "ironsource", "mobvista",  "mytarget",   "onemobile",
                                        "smaato",   "startapp",   "vungle"};
    AdapterRig rig;
    for (const std::string& provider : network_keys()) {
        EXPECT_EQ(rig.load(provider).offers(Operation::onSystemEvent), hearing.contains(provider)) << provider;
    }
}

TEST(AdapterCalls, APluginIsLoadedOnlyInItsEditions) {
    const std::set<std::string> android_only{"avocarrot", "fyber", "huawei", "onemobile", "smaato", "startapp"};
    for (const Edition edition : shell::all_editions) {
        // The edition is fixed when the rig is built, so each edition needs its own.
        AdapterRig rig(edition);
        for (const std::string& provider : network_keys()) {
            // Making the adapter is enough to load the plug-in; `init` is not called.
            rig.load(provider);
            // Appodeal is expected in every edition. Otherwise itunes has all but the networks
            // above, windows and velmaranto have none, and the remaining editions have all. So
            // huawei is expected on play but not on itunes, and admob on both but not on windows.
            const bool expected =
                provider == "appodeal" ||
                (edition == Edition::itunes ? !android_only.contains(provider)
                                            : edition != Edition::windows && edition != Edition::velmaranto);
            EXPECT_EQ(rig.plugins.is_loaded(test::plugin_of(provider)), expected)
                << provider << " on " << name_of(edition);
        }
    }
}

TEST(AdapterCalls, WithoutItsPluginAnAdapterOnlyWritesItsDebugLines) {
    // These two adapters answer loads themselves when there is no plug-in: appodeal for
    // interstitial, rewarded video and banner, chartboost once. The others must stay silent.
    const std::map<std::string, std::size_t> immediate_no_fills{{"appodeal", 3}, {"chartboost", 1}};
    AdapterRig rig(Edition::itunes);
    rig.shell.settings.nativePlugins = false;
    // Appodeal's plug-in is removed by name as well; the test above expects it even in editions
    // that load no other.
    rig.plugins.uninstall("plugin.appodeal");
    for (const std::string& provider : network_keys()) {
        SCOPED_TRACE(provider);
        auto& adapter = rig.start(provider);
        test::run_offered_operations(adapter, full_hook);
        // Gives answers that come with a delay, up to sixteen seconds, time to arrive before they
        // are counted.
        rig.wait(std::chrono::seconds(16));
        EXPECT_FALSE(adapter.is_rewarded_video_ready(full_hook));
        EXPECT_THAT(rig.events("plugin"), IsEmpty());
        // The debug lines are still written without a plug-in, for example "LIB_ADS_ADMOB
        // (1700000000): load_" and the rest of the operation's name.
        EXPECT_THAT(rig.log_lines(), Contains(testing::MatchesRegex("LIB_ADS_[A-Z]+ \\([0-9]+\\): load_.*")));
        const auto answers = rig.take_answers();
        EXPECT_EQ(answers.size(), immediate_no_fills.contains(provider) ? immediate_no_fills.at(provider) : 0);
        // An answer may only be a failure, as nothing can have been loaded.
        EXPECT_THAT(answers, Not(Contains(HasSubstr("true"))));
    }
}

TEST(AdapterCalls, ACallThatCannotBeMadeIsExplainedInTheDebugOutput) {
    // The first three rows take one function away from the plug-in. The others take none and
    // expect the line that an adapter writes when a show finds nothing ready. Lines are compared
    // by their end, so most rows leave out the network's prefix and the number in parentheses.
    const struct {
        const char *provider, *withheld, *line;
    } cases[] = {
        {"admob", "destroy_banner", "LIB_ADS_ADMOB (1700000000): admob.destroy_banner not implemented"},
        {"inmobi", "load_banner", "): load_banner not implemented"},
        {"mytarget", "hide_banner", "): hide_banner not implemented"},
        {"applovin", "", "): Rewarded not ready"},
        {"superawesome", "", "): Rewarded not ready P"},
        {"huawei", "", "): interstitial not ready"},
        {"chartboost", "", "): show_interstitial false"},
        {"appodeal", "", "): banner not available - load"},
    };
    AdapterRig rig;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        // Done before `start`, so that the adapter meets the reduced plug-in from its first
        // moment.
        rig.plugins.withhold(test::plugin_of(each.provider), each.withheld);
        test::run_offered_operations(rig.start(each.provider), full_hook);
        EXPECT_THAT(rig.log_lines(), Contains(testing::EndsWith(each.line)));
        // The explanation replaces the call: the function that was taken away must not appear in
        // the record.
        EXPECT_THAT(rig.plugin_args(test::plugin_of(each.provider), each.withheld), IsEmpty());
    }
}

}  // namespace
