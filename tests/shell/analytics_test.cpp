/*
 * Checks which analytics plugin each edition reports to and in what form events arrive there. The
 * rig records the calls to plugins, and the tests compare them with what was logged. Some editions
 * and the simulator must send nothing, and GameAnalytics has to be given its keys before it
 * accepts events.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Parameters = Analytics::Parameters;

// The shell is started in the constructor, so the plugin's init call is already recorded before a
// test logs its first event.
struct StartedRig : test::ShellRig {
    explicit StartedRig(Edition edition, bool debug = false, const char* profile = "android-phone")
        : ShellRig(edition, debug, {.device = profile}) {
        shell.start();
    }

    Analytics& analytics = shell.analytics;
};

TEST(Analytics, TheAmazonEditionReportsToTheWebService) {
    StartedRig rig(Edition::amazon);
    EXPECT_TRUE(rig.analytics.logEvent("banner", "play", "kids"));
    EXPECT_TRUE(rig.analytics.logEvent("ad", Parameters{{"network", "admob"}}));
    EXPECT_TRUE(rig.analytics.logScreen("menu"));
    EXPECT_THAT(rig.plugin_calls("analytics.web"),
                ElementsAre(fmt::format(R"(init("Quendalo","{}"))", rig.shell.settings.gaId),
                            R"(logEvent("banner","play","kids"))", R"(logEvent("ad","{\"network\":\"admob\"}",null))",
                            R"(logScreen("menu"))"));
    EXPECT_THAT(rig.plugin_calls("analytics.app"), IsEmpty());
}

TEST(Analytics, ThePlayEditionReportsToTheAppService) {
    StartedRig rig(Edition::play);
    // The line feed arrives as a space, and the event below without a label gets not_set.
    rig.analytics.logEvent("banner", "play", "two\nlines");
    rig.analytics.logEvent("banner", "play");
    rig.analytics.logEvent("ad", Parameters{{"count", 3.0}, {"new", true}, {"network", "admob"}});
    rig.analytics.logEvent("milestone", Parameters{});
    // The name "errors" is special: it is sent as logError with the text alone.
    rig.analytics.logEvent("errors", "alone");
    rig.analytics.logScreen("menu");
    EXPECT_THAT(rig.plugin_calls("analytics.app"),
                ElementsAre("init()", "setDebugMode(false)", R"(logEvent("banner",{"play":"two lines"}))",
                            R"(logEvent("banner",{"play":"not_set"}))",
                            R"(logEvent("ad",{"count":3,"network":"admob","new":true}))", R"(logEvent("milestone",{}))",
                            R"(logError("alone"))", R"(logScreen("menu"))"));
    EXPECT_THAT(rig.plugin_calls("analytics.web"), IsEmpty());
}

TEST(Analytics, LongTextsAreCutBetweenCharacters) {
    StartedRig rig(Edition::play);
    const auto k = [](std::size_t length) { return std::string(length, 'k'); };
    // Names are held to 40 bytes and values to 100, without splitting a character. The two-byte é
    // would end at 41 and is dropped, leaving 39; the four-byte cake after 97 goes too. After 96
    // it ends at exactly 100 and stays, while the "!" is cut.
    rig.analytics.logEvent("cut", Parameters{{k(50), k(150)}, {k(39) + "é", k(97) + "🎂"}, {"fits", k(96) + "🎂!"}});
    EXPECT_EQ(rig.plugin_args("analytics.app", "logEvent").at(0).at(1),
              Json({{k(40), k(100)}, {k(39), k(97)}, {"fits", k(96) + "🎂"}}));
}

TEST(Analytics, NothingLeavesAnEditionWithoutAdsOrTheSimulator) {
    for (const Edition edition : {Edition::windows, Edition::huawei, Edition::velmaranto, Edition::play}) {
        const bool has_ads = edition == Edition::play;
        StartedRig rig(edition, false, has_ads ? "simulator" : "android-phone");
        // On the simulator the calls still report success although nothing is sent; an edition
        // without ads reports false.
        EXPECT_EQ(rig.analytics.logEvent("a", "b"), has_ads);
        EXPECT_EQ(rig.analytics.logEvent("a", Parameters{}), has_ads);
        EXPECT_EQ(rig.analytics.logScreen("menu"), has_ads);
        EXPECT_THAT(rig.events("plugin"), IsEmpty());
    }
}

TEST(Analytics, AMissingPluginIsSkipped) {
    test::ShellRig rig(Edition::amazon);
    // The shell is not started here, so the plugin can be removed before the first init.
    rig.plugins.uninstall("analytics.web");
    EXPECT_FALSE(rig.shell.analytics.init_google_analytics());
    // The call reports true even though its plugin is missing, so callers need no special case.
    EXPECT_TRUE(rig.shell.analytics.logScreen("menu"));
}

TEST(Analytics, GameAnalyticsNeedsBothKeysAndAnEventId) {
    StartedRig rig(Edition::itunes, true);
    const Json event = {{"event_id", "cake:eaten"}};
    rig.shell.settings.gameanalytics_game_key = "game";
    // One key is not enough: init fails, and events are refused until it has succeeded.
    EXPECT_FALSE(rig.analytics.init_gameanalytics("scenes"));
    EXPECT_FALSE(rig.analytics.log(event));

    rig.shell.settings.gameanalytics_secret_key = "hush";
    rig.shell.settings.ios_use_vendor_identifier_for_gameanalytics = true;
    EXPECT_TRUE(rig.analytics.init_gameanalytics("scenes"));
    EXPECT_EQ(rig.plugin_args("analytics.game", "init").at(0).at(0).at("use_vendor_id"), true);
    // The secret must stay out of the log even in a debug build, which this rig is.
    EXPECT_FALSE(rig.logged("hush"));
    // An event without an event_id is refused and leaves no call behind.
    EXPECT_FALSE(rig.analytics.log(Json::object()));
    EXPECT_TRUE(rig.analytics.log(event));
    EXPECT_THAT(rig.plugin_args("analytics.game", "logEvent"), ElementsAre(Json::array({"design", event})));
}

}  // namespace
}  // namespace shell
