/*
 * Takes every listed ad network on Play through a whole interstitial cycle: init, load, no fill,
 * retry, fill, show and close. The networks come from the library's own provider table, joined
 * with a small map of the words in which some plug-ins differ, and a single test loops over them
 * in that order. What the rig recorded of the plug-in calls is the evidence, and take_called wipes
 * it at each look, so the order of the steps matters.
 */
#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "support/app_rig.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// How a network's plug-in speaks of an interstitial.
struct Dialect {
    // The defaults are the usual words, so an entry in dialects names only what differs.
    std::string no_fill = "noads";
    std::string displayed = "opened";
    std::string closed = "closed";
    std::string kind = "interstitial";  ///< what its calls "load_" and "show_" end in
};

/// The networks that speak otherwise than most.
const std::map<std::string, Dialect> dialects{
    {"applovin", {.displayed = "displayed"}},
    {"kidoz", {.no_fill = "failed", .displayed = "displayed"}},
    {"superawesome", {.displayed = "displayed"}},
    {"unityads", {.displayed = "displayed", .closed = "finished", .kind = "skippable_video"}},
};

struct Network : Dialect {
    std::string provider;
    std::string event;
    std::string plugin;
};

/// Every network that the built-in provider table serves on "play".
std::vector<Network> networks_on_play() {
    std::vector<Network> networks;
    for (const std::string& provider : lib_ads::provider_list(shell::make_settings(shell::Edition::play, false, {}))) {
        const auto* listing = lib_ads::adapters::find_listing(provider);
        if (listing != nullptr) {
            const auto dialect = dialects.find(provider);
            // The Dialect comes first because an aggregate's base is initialised before its own
            // members.
            networks.push_back({dialect == dialects.end() ? Dialect{} : dialect->second, provider,
                                std::string(listing->event), listing->plugin()});
        }
    }
    return networks;
}

// Must stay below dialects: both are built during static initialisation, in the order of their
// definition here, and networks_on_play reads that map.
const std::vector<Network> networks = networks_on_play();

/// Ad settings that show each network once, in the order above, whenever Start is pressed.
std::string ad_settings() {
    Json entries;
    for (const Network& network : networks) {
        entries.push_back({{"p", network.provider == "superawesome" ? "superawesome2" : network.provider},
                           {"ty", network.kind == "interstitial" ? "interstitial" : "interstitial_video"},
                           {"pid", "P"},
                           {"sid", "S"},
                           {"pr", entries.size() + 1},
                           {"s", 1}});
    }
    return Json{{"a", "quendalo_kids"}, {"h", "play_button"}, {"tba", "1"}, {"s", {{"play", entries}}}}.dump();
}

class AdNetworks : public testing::Test, public test::AppRig {
protected:
    AdNetworks() : AppRig({.edition = shell::Edition::play}, {.device = "android-phone"}) {}

    /// The networks that have had a call beginning with `prefix` since the last time, once for each such call.
    std::vector<std::string> take_called(std::string_view prefix) {
        // A network called twice is listed twice, so expecting exactly one name rules out both a
        // repeated call and a call to another network.
        std::vector<std::string> called;
        for (const Network& network : networks) {
            for (const std::string& call : plugin_calls(network.plugin)) {
                if (call.starts_with(prefix)) {
                    called.push_back(network.provider);
                }
            }
        }
        // Forgets all events, not just those that match, so anything else of interest must be read
        // before this call.
        forget_events();
        return called;
    }

    void raise(const Network& network, const std::string& status) {
        // The type is "interstitial" for each network, even one whose calls end in
        // "skippable_video".
        const Json fields{{"provider", network.provider}, {"type", "interstitial"}, {"status", status}};
        run("native " + network.event + " " + fields.dump());
    }

    void press_start() {
        ASSERT_EQ(scene(), "menu");
        tap(leaf("menu/button_start.png"));
        wait(1s);
        ASSERT_EQ(scene(), "game");
    }
};

TEST_F(AdNetworks, DownloadedSettingsLeadEachNetworkOfPlayThroughInitLoadNoFillFillAndAShowInTheGame) {
    ASSERT_THAT(networks, testing::Not(IsEmpty()));
    wait(3s);
    respond("/ads/get_settings_v3.php", 200, ad_settings());
    wait(10s);
    for (const Network& network : networks) {
        // Read before the first take_called, which would wipe the init calls.
        EXPECT_EQ(plugin_args(network.plugin, "init").size(), 1U) << network.provider;
    }

    wait(6s);
    for (const Network& network : networks) {
        // Only one network may have been asked to load at this point. Its no-fill makes the
        // library turn to the next, whose load the next pass expects.
        ASSERT_THAT(take_called("load_" + network.kind), ElementsAre(network.provider));
        raise(network, network.no_fill);
    }
    // No load may come in the 59 seconds after the last no-fill; the first network must then be
    // asked again within the next 32, so by 91 seconds.
    wait(59s);
    EXPECT_THAT(take_called("load_"), IsEmpty());
    wait(32s);  // The second retry finds the no-fills old enough.

    for (const Network& network : networks) {
        ASSERT_THAT(take_called("load_" + network.kind), ElementsAre(network.provider));
        // The plug-in is set to answer true before the event is raised, so a query made in
        // response to the event already finds the ad loaded.
        run("plugin " + network.plugin + " is_" + network.kind + "_loaded true");
        raise(network, "loaded");
        press_start();
        ASSERT_THAT(take_called("show_" + network.kind), ElementsAre(network.provider));

        raise(network, network.displayed);
        // Displays are counted as "interstitial" under the provider's name with "ads_" in front,
        // whatever the plug-in calls its ads.
        const Json counted{{"ad_type", "interstitial"}, {"network", "ads_" + network.provider}};
        EXPECT_THAT(plugin_args("analytics.app", "logEvent"), Contains(Json::array({"ad_displayed", counted})));
        raise(network, network.closed);
        // Goes back to the menu, where press_start expects to begin. The next network's load has
        // to fall after the look at the show calls, since that look wiped everything earlier.
        key("back");
        wait(2s);
    }
}

}  // namespace
