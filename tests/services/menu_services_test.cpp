/*
 * Runs the whole app against a local HTTPS server to show that the remote configuration, the
 * privacy notice and the list of other games work through the real HTTP client. The server's
 * answers are set up first, then the test waits for the stored files, closes the notice, opens the
 * panel and follows a game to its store. At the end it checks the requests as the server received
 * them.
 */
#include "support/app_rig.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace test;
using testing::Contains;

/// The real network runs in real time, so the test waits for what it expects instead of for a set time.
bool comes_true(Rig& rig, const std::function<bool()>& condition) {
    // Gives up after 1000 waits of 20 ms, about 20 seconds. The condition is asked again after the
    // loop, as the last wait may have fulfilled it, so it must bear being called repeatedly.
    for (int tries = 0; tries < 1000 && !condition(); ++tries) {
        rig.wait(20ms);
    }
    return condition();
}

TEST(MenuServices, WorkThroughTheRealHttpClient) {
    LoopbackServer server(LoopbackServer::Scheme::https);
    // The overrides are JSON texts, so the host needs its quotation marks, like "kids,cake" below.
    const std::string host = engine::Json(server.host()).dump();
    AppRig rig({.edition = shell::Edition::play,
                .overrides = {{"main_server", host},
                              {"privacy_server", host},
                              {"house_ad_server", host},
                              {"more_games_app_id", R"("kids,cake")"}}},
               {.device = "android-tablet", .real_network = true, .ca_file = server.ca_file()});
    const engine::Json game{{"url_icon", server.host() + "/icons/kite.png"}, {"url_store", "store.example/kite"}};
    server.serve("/c/zenori_rc.php", R"({"success":1,"mg":"1"})");
    server.serve("/get_gdpr_config.php", R"({"t":"We care","n":1})");
    server.serve("/serkova/list.php", engine::Json{{"version", 4}, {"games", {game}}}.dump());
    server.serve("/new_icons/kite.png", rig.png({96, 130}), "image/png");

    // Both downloads must be stored and the change of scene over before the taps, which need the
    // notice and the button in place.
    ASSERT_TRUE(comes_true(rig, [&] {
        return rig.engine.files.exists("gdpr_notice.json") && rig.engine.files.exists("crosspromo_v3.json") &&
               !rig.app().scenes().changing();
    }));
    rig.tap(rig.leaf("images/gdpr_notice/cancel.png"));
    rig.tap(rig.leaf("cross_v3/more_zenori_games.png"));
    ASSERT_TRUE(comes_true(rig, [&] { return rig.shows("kite.png"); }));
    rig.tap(rig.leaf("kite.png"));
    ASSERT_TRUE(comes_true(rig, [&] { return !rig.opened_urls().empty(); }));

    EXPECT_EQ(rig.opened_urls().front(), "https://store.example/kite");
    EXPECT_FALSE(rig.shows("We care"));
    // As the server reads them: the values go out as they are, in this order.
    const engine::BuildInfo& build = rig.engine.config.build;
    const std::string notice = "/get_gdpr_config.php?store=play&app=kids,cake&bid=" + build.package + "&fv=0";
    for (const std::string& request : {
             "/c/zenori_rc.php?a=kids,cake&s=play&v=1.50&vs=" + build.version + "&b=" + build.build + "&as=0",
             notice,
             notice + "&action=open",
             notice + "&action=close",
             std::string("/serkova/list.php?store=play&app=kids,cake&version=0"),
             std::string("/new_icons/kite.png"),
         }) {
        // The requests may come in any order and among others; only the text of each has to match
        // exactly.
        EXPECT_THAT(server.requests(), Contains(request));
    }
}

}  // namespace
