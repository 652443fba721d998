/*
 * Checks how the remote switches are requested, which answers are accepted and what an accepted
 * one changes. A test starts a request, reads its address or answers it through the rig, then
 * looks at the settings and at the event sent over the engine's bus. The debug panel's choice of
 * server is tested by tapping its buttons.
 */
#include "services/services_rig.hpp"
#include "shell/config.hpp"

namespace {

using namespace test;
using services::RemoteConfig;
using testing::ElementsAre;
using testing::StartsWith;

TEST(RemoteSwitches, AreAskedForWithTheBuildsFactsUnlessDisabled) {
    ServicesRig rig(shell::Edition::amazon, false, {.config = shell::make_config(shell::Edition::amazon)});
    rig.services.start_remote_config();
    EXPECT_THAT(
        rig.requested_urls(),
        ElementsAre("https://main.example/c/zenori_rc.php?a=quendalo_kids&s=amazon&v=1.50&vs=1.50&b=unknown&as=0"));

    // This edition has the remote switches disabled, so starting them must send nothing.
    ServicesRig partner(shell::Edition::velmaranto);
    partner.services.start_remote_config();
    EXPECT_TRUE(partner.requested_urls().empty());
}

TEST(RemoteSwitches, SendAsOneOnlyWhenTheStoredCoppaReadsFalse) {
    // The stored value must be false itself or the text "false". A 0 or a missing entry is sent as
    // 0, the same as true.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"coppa":false})", "&as=1"},
        {R"({"coppa":"false"})", "&as=1"},
        {R"({"coppa":true})", "&as=0"},
        {R"({"coppa":0})", "&as=0"},
        {"{}", "&as=0"},
    };
    for (const auto& [session, as] : cases) {
        ServicesRig rig;
        rig.write_document("session.dat", session);
        // The rig has already started a session, so the file written just now has to be loaded
        // explicitly.
        rig.shell.session.load(rig.device.wall_clock());
        rig.services.start_remote_config();
        EXPECT_THAT(rig.request("zenori_rc.php").url, testing::EndsWith(as)) << session;
    }
}

TEST(RemoteSwitches, FollowOnlyAnAcceptedAnswer) {
    struct Case {
        int status;
        const char* body;
        bool announced;
        bool rate;                 // on before
        std::optional<bool> more;  // absent before
    };
    // A success of 0 is accepted, while false or no success at all is not. An accepted answer
    // turns the rate dialog off for an rd of "0" or true and leaves it alone for null; status 304
    // counts if it brings a body.
    const Case cases[] = {
        {200, R"({"success":1,"rd":"0","mg":1})", true, false, true},
        {304, R"({"success":0,"rd":true,"mg":"1"})", true, false, true},
        {200, R"({"success":1,"mg":"0"})", true, true, false},
        {200, R"({"success":true,"rd":null})", true, true, {}},
        {200, R"({"success":false,"mg":1})", false, true, {}},
        {200, R"({"mg":1})", false, true, {}},
        {500, R"({"success":1,"mg":1})", false, true, {}},
        {304, "", false, true, {}},
        {200, "[1]", false, true, {}},
    };
    ServicesRig rig;
    shell::Settings& settings = rig.shell.settings;
    RemoteConfig config(rig.shell);
    for (const Case& c : cases) {
        // One config and one set of settings serve all cases, so both switches go back to their
        // starting values.
        settings.rateDialog = true;
        settings.more_zenori_games.reset();
        std::optional<services::RemoteConfigEvent> heard;
        // The handle lives for one pass, so an event reaches just the listener of its own case.
        const auto listening = rig.engine.bus.listen<services::RemoteConfigEvent>([&](const auto& e) { heard = e; });
        config.get_config();
        rig.respond("zenori_rc.php", c.status, c.body);
        EXPECT_EQ(std::tuple(heard.has_value(), settings.rateDialog, settings.more_zenori_games),
                  std::tuple(c.announced, c.rate, c.more))
            << c.body;
        // The event must carry the same value as the setting, and none if the answer was refused.
        EXPECT_EQ(heard ? heard->more_zenori_games : std::nullopt, c.more);
    }
}

TEST(RemoteSwitches, TheDebugPanelReachesTheLocalServerOnlyInDebugBuilds) {
    for (const bool debug : {true, false}) {
        ServicesRig rig(shell::Edition::play, debug);
        rig.shell.settings.local_test_server = "local.example";
        RemoteConfig::test(rig.shell, {160, 100});
        rig.tap(rig.leaf("Get config"));
        rig.tap(rig.leaf("Mode: remote"));
        rig.tap(rig.leaf("Get config"));
        EXPECT_EQ(rig.shows("Mode: local"), debug);
        // The first request is still pending when the second starts, and is cancelled in its
        // favour.
        EXPECT_EQ(rig.cancelled_urls().size(), 1U);
        EXPECT_THAT(rig.request("zenori_rc").url,
                    StartsWith(debug ? "https://local.example/" : "https://main.example/"));
    }
}

}  // namespace
