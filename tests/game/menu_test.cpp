/*
 * Covers the menu: its start and music buttons, the version label, the analytics of both scenes
 * and the services that start with it. Tests on the default rig use the fixture; those that depend
 * on an edition, a device or a setting build their own. Many checks sit just before and just after
 * the end of a bounce, so the waits are part of what is tested.
 */
#include "game/game_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using shell::Edition;
using test::GameRig;
using testing::ElementsAre;
using testing::IsEmpty;

using Menu = test::GameFixture;

TEST_F(Menu, StartIdlesThenBouncesOnceIntoTheGameAndTheMenuGoes) {
    EXPECT_TRUE(shows("1.50.v"));
    EXPECT_FALSE(shows("menu/privacy.png"));
    EXPECT_THAT(requested_urls(), IsEmpty());
    wait(2650ms + 2150ms);
    // At this moment the idling button is at 1.2 times its width of 97; an overlay must put it
    // back to its normal size at once.
    EXPECT_NEAR(leaf("menu/button_start.png").box.width(), 97 * 1.2, 0.01);
    scenes.set_overlaid(true);
    EXPECT_NEAR(leaf("menu/button_start.png").box.width(), 97, 0.01);

    tap(leaf("menu/button_start.png"));
    wait(290ms);
    // A second tap while the button still bounces must change nothing: one hook and one sound are
    // expected after 510 ms.
    tap(leaf("menu/button_start.png"));
    EXPECT_THAT(hooks, IsEmpty());
    wait(220ms);
    EXPECT_THAT(hooks, ElementsAre("play_button"));
    EXPECT_EQ(played("snd_generic"), 1);
    EXPECT_THAT(scenes.loaded_names(), ElementsAre("game"));
}

TEST_F(Menu, TheMusicFollowsTheToggleWhenItsLastBounceEndsAndIsRemembered) {
    for (int i = 0; i < 3; ++i) {
        tap({35, 342});
        wait(200ms);
    }
    // Each tap starts the wait again. 200 ms after the third tap the music still plays, although
    // 600 ms have passed since the first; at 310 ms it pauses. Three taps are an odd number, so
    // the toggle ends switched off.
    EXPECT_FALSE(engine.audio.is_paused(1));
    wait(110ms);
    EXPECT_TRUE(engine.audio.is_paused(1));
    EXPECT_EQ(played("snd_generic"), 1);
    EXPECT_EQ(read_json("session.dat").at("music"), false);

    start_game();
    press("button_back");
    wait(200ms);
    tap(leaf("menu/button_sound_12.png"));
    wait(310ms);
    EXPECT_TRUE(engine.audio.is_playing(1));
}

TEST(MenuLayout, TheVersionLabelKeepsItsCornerButClearsTheSafeArea) {
    for (const char* device : {"android-small", "iphone"}) {
        GameRig rig({.device = device});
        const engine::Screen& screen = rig.engine.screen;
        const engine::Rect corner = screen.visible().intersected(screen.safe());
        const engine::Rect label = rig.leaf("1.50.v").box;
        // Equality with the intersection means that the label lies wholly inside the part of the
        // screen that is both visible and safe.
        EXPECT_EQ(label.intersected(corner), label) << device;
        EXPECT_DOUBLE_EQ(label.left, corner.left + 2) << device;
        EXPECT_DOUBLE_EQ(label.bottom, corner.bottom) << device;
    }
}

TEST(Screens, EachEntryOfEitherSceneIsReportedToTheEditionsAnalytics) {
    struct Case {
        Edition edition;
        const char* analytics;
    };
    for (const auto& [edition, analytics] :
         {Case{Edition::play, "analytics.app"}, {Edition::amazon, "analytics.web"}}) {
        GameRig rig({.edition = edition});
        rig.start_game();
        rig.press("button_back");
        rig.wait(200ms);
        rig.start_game();
        std::vector<std::string> screens = rig.plugin_calls(analytics);
        // The plugin receives other calls too; only the screen reports are compared.
        std::erase_if(screens, [](const std::string& call) { return !call.starts_with("logScreen"); });
        // A scene that is entered again is reported again, even though it was shown before.
        EXPECT_THAT(screens, ElementsAre(R"(logScreen("menu"))", R"(logScreen("game"))", R"(logScreen("menu"))",
                                         R"(logScreen("game"))"))
            << analytics;
    }
}

TEST(MenuServices, StartWithTheMenuAndThePrivacyPageIsOfferedUnlessStartWasPressed) {
    GameRig rig(
        {.edition = Edition::play, .adjust = [](shell::Settings& settings) { settings.more_zenori_games = true; }});
    EXPECT_TRUE(rig.is_pending("/get_gdpr_config.php"));
    EXPECT_TRUE(rig.services.load_notification().notifications_enabled(true));
    rig.tap(rig.leaf("menu/privacy.png"));
    // The tap opens an alert, and its second answer leads to the page.
    rig.answer(2);
    EXPECT_THAT(rig.opened_urls(), ElementsAre(rig.shell.settings.privacy_policy_url));

    // Once start is pressed the game is on its way, so the privacy button must open no alert, and
    // neither a cross promotion nor the pending request may outlast the menu.
    rig.tap(rig.leaf("menu/button_start.png"));
    rig.tap(rig.leaf("menu/privacy.png"));
    EXPECT_EQ(rig.engine.alerts.open(), nullptr);
    rig.services.load_crosspromo().new_crosspromo();
    rig.wait(600ms);
    EXPECT_FALSE(rig.services.load_crosspromo().crosspromo_obj);
    EXPECT_FALSE(rig.is_pending("/get_gdpr_config.php"));
}

TEST(MenuServices, TheRatePromptWaitsForAReturnThatNoAdHasJustInterrupted) {
    for (const bool ad : {false, true}) {
        GameRig rig({.edition = Edition::play, .adjust = [](shell::Settings& settings) {
                         settings.rateDialog = true;
                         // Makes the prompt due from the start, so that the first showing of the
                         // menu proves that it waits for a return.
                         settings.rate_after_first_run = 0;
                     }});
        EXPECT_EQ(rig.engine.alerts.open(), nullptr);
        rig.ad_is_ready = ad;
        rig.celebrate();
        rig.wait(2s);
        rig.press("button_home");
        rig.wait(200ms);
        // With an ad ready the prompt must stay away; without one it must be open.
        EXPECT_EQ(rig.engine.alerts.open() == nullptr, ad);
        EXPECT_FALSE(rig.shell.notifications_init_blocked);
    }
}

}  // namespace
