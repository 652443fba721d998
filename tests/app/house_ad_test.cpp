/*
 * Plays one house ad from the settings request to the tap that opens the shop, over real HTTPS to
 * a server on the same machine. The fixture answers the settings, offer, template and picture
 * requests, and all of the app's server settings that it overrides point there. Since the replies
 * take real time while the app's clock is moved by hand, the helpers step the clock and let the
 * requests finish in between. The test then compares the pings that reached the server, the
 * display and the analytics calls.
 */
#include <httplib.h>

#include "support/app_rig.hpp"
#include "support/loopback_server.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// The items name their pictures by key, such as "maker" or "close", and the creative below
// supplies an address under the same key. The version here and the creative's tpl_version are both
// 1 and the creative asks for "card", so a change to one side has to be made on the other.
constexpr const char* card_template = R"({"success": true, "template": {"version": 1, "layout": {
    "blocks": [{"h": 90}, {}],
    "items": {
        "backdrop": {"z": 1, "layer": "back", "asset": "backdrop", "blur": true, "touch_id": "block"},
        "shade":    {"z": 2, "layer": "back", "type": "rect", "color": [0, 0, 0, 0.25]},
        "maker":    {"z": 3, "asset": "maker", "w": 70, "h": 40, "position": "relative", "block": 1, "block_align": true},
        "card":     {"z": 4, "group": "card", "type": "rect", "w": 216, "h": 346, "y": 31},
        "picture":  {"z": 5, "group": "card", "asset": "picture", "w": 192, "h": 260, "touch_id": "action"},
        "rating":   {"z": 6, "group": "card", "type": "rating", "x": 20, "y": 151, "font_color": [0.4, 0.4, 0.4]},
        "button":   {"z": 7, "group": "card", "asset": "button", "w": 60, "h": 60, "y": 194, "touch_id": "action"},
        "arrange":  {"z": 8, "type": "control", "object": "groups", "object_id": "card",
                     "position": "relative", "block": 2, "align_mode": "space", "align_y": 0.3},
        "close":    {"z": 9, "layer": "front", "asset": "close", "w": 38, "h": 38, "touch_id": "close",
                     "position": "relative", "right": true, "top": true, "offset_x": -10, "offset_y": 10}}}}})";

// The pictures come from the given host, so the test needs no outside server. The users_value of
// 1567890 is what the test looks for on the screen as "1 567 890".
Json creative_at(const std::string& host) {
    return {{"template", "card"},
            {"tpl_version", 1},
            {"url", "https://store.example/balloons"},
            {"sku", "example.balloons"},
            {"rating_show", true},
            {"rating_value", 4.4},
            {"users_show", true},
            {"users_value", 1567890},
            {"assets",
             {{"backdrop", host + "/menu/bg.png"},
              {"picture", host + "/cross_v3/sample_balloons.png"},
              {"maker", host + "/cross_v3/zenori.png"},
              {"button", host + "/cross_v3/download_button.png"},
              {"close", host + "/cross_v3/close_button.png"}}}};
}

/// The "play" edition on a phone, with one real server standing in for all of the maker's.
class HouseAdInTheGame : public testing::Test {
protected:
    HouseAdInTheGame() {
        const Json entry{{"p", "zenori"}, {"pid", "12"}, {"pr", 1}, {"ty", "interstitial"}, {"s", 1}};
        const Json ad_settings{{"a", rig.app().shell().settings.more_games_app_id.value()},
                               {"h", "play_button"},
                               {"s", {{"play", Json::array({entry})}}}};
        server.serve("/ads/get_settings_v3.php", ad_settings.dump());
        // One address gives two answers: a request with a "tpl" parameter gets the layout, any
        // other gets the offer that names it.
        server.routes().Get("/zenori_xp.php", [this](const httplib::Request& request, httplib::Response& response) {
            const Json offer{{"success", true}, {"request_id", "r1"}, {"assets", creative_at(server.host())}};
            response.set_content(request.has_param("tpl") ? card_template : offer.dump(), "application/json");
        });
        // The game's own art stands in for an advertiser's.
        const engine::Files art(rig.device.directories());
        // The pattern captures the path without its leading slash, so "/menu/bg.png" reads
        // "menu/bg.png" from the resources. The reader is captured by value because the route
        // outlives this constructor. A picture that cannot be read is answered with an empty body.
        server.routes().Get(R"(/(.*\.png))", [art](const httplib::Request& request, httplib::Response& response) {
            const auto picture = art.read(request.matches[1].str(), engine::Directory::resources);
            response.set_content(picture.value_or(""), "image/png");
        });
    }

    /// Lets the requests under way come to their end, and those that they lead to.
    void settle() {
        // The limit of 3000 steps ends the loop when a request never finishes, so that the test
        // fails on its checks instead of hanging.
        for (int frames = 0; rig.engine.http.busy() && frames < 3000; ++frames) {
            rig.wait(1ms);
        }
    }
    /// Moves the clock on without taking the real time that the rig's `wait` would.
    void skip(std::chrono::seconds time) {
        // Goes one second at a time, so that replies are handled before the clock moves on: 15 s
        // is fifteen steps with a settle after each. One big step would let timers run far ahead
        // of the replies they depend on.
        for (auto left = time; left > 0s; --left) {
            rig.engine.advance(1s);
            settle();
        }
    }
    /// The statuses that the server has been told of.
    [[nodiscard]] std::vector<std::string> pings() const {
        std::vector<std::string> statuses;
        for (const std::string& request : server.requests()) {
            // Keeps the query from "cn=" to its end, without the ampersand, as in
            // "cn=loaded&rid=r1". Requests without the parameter, such as those for pictures, are
            // passed over.
            if (const auto at = request.find("&cn="); at != std::string::npos) {
                statuses.push_back(request.substr(at + 1));
            }
        }
        return statuses;
    }

    // The order of these members matters: the host and the rig are initialised from the server,
    // and the server is destroyed last, after the app that talks to it. The host is dumped to JSON
    // because overrides are given as JSON text, where a string needs its quotes.
    test::LoopbackServer server{test::LoopbackServer::Scheme::https};
    const std::string host = Json(server.host()).dump();
    test::AppRig rig{{.edition = shell::Edition::play,
                      .overrides = {{"main_server", host}, {"privacy_server", host}, {"house_ad_server", host}}},
                     {.device = "android-phone", .real_network = true, .ca_file = server.ca_file()}};
};

TEST_F(HouseAdInTheGame, IsServedShownAtAHookAndCounted) {
    skip(15s);
    EXPECT_THAT(pings(), ElementsAre("cn=loaded&rid=r1"));

    rig.tap(rig.leaf("menu/button_start.png"));
    skip(2s);
    EXPECT_EQ(rig.scene(), "game");
    EXPECT_TRUE(rig.shows("1 567 890"));
    // Looked up while the ad is up, since its file name is needed again at the end to show that
    // the ad has gone.
    const engine::Leaf close_mark = rig.leaf("xpcache/close_button.png");
    EXPECT_EQ(rig.engine.stage.leaves().back().file, close_mark.file) << "the game has come up below the ad";
    // Follows from the template's offset_x of -10, counted from the right edge.
    EXPECT_NEAR(close_mark.box.right, rig.engine.screen.visible().right - 10, 1e-6);

    rig.tap(rig.leaf("xpcache/download_button.png"));
    settle();
    EXPECT_THAT(rig.opened_urls(), ElementsAre("https://store.example/balloons"));
    // The click ping is matched by its start only, because the value after "asku=" is not laid
    // down here.
    EXPECT_THAT(pings(),
                ElementsAre("cn=loaded&rid=r1", "cn=displayed&rid=r1", testing::StartsWith("cn=clicked&rid=r1&asku=")));
    EXPECT_THAT(rig.plugin_calls("analytics.app"),
                testing::IsSupersetOf({HasSubstr("interstitial_displayed"), HasSubstr("interstitial_clicked")}));
    EXPECT_FALSE(rig.shows(close_mark.file));
}

}  // namespace
}  // namespace app
