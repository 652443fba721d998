/*
 * Checks how the back key is passed on and how the side bars are layered, starting from a plain
 * white scene that is neither the menu nor the game. A key press goes first to the overlay that
 * captured the key last, then to the scene's own handler, and without one it leads to the menu.
 * Results are read from the recorded sounds, the current scene and single pixels.
 */
#include "engine/display/shapes.hpp"
#include "support/app_rig.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct WhiteScene : engine::Scene {
    // Larger than the screen and white, so a black pixel in the bar test can only come from
    // something drawn above the scene.
    void create(engine::Group& view) override { view.add<engine::Rectangle>(engine::Size{2000, 2000}); }
};

/// The app, taken to a scene that has no opinion about the back key.
struct ElsewhereRig : test::AppRig {
    explicit ElsewhereRig(const char* profile, bool debug = false) : AppRig({.debug = debug}, {.device = profile}) {
        wait(1s);
        app().scenes().add("elsewhere", [] { return std::make_unique<WhiteScene>(); });
        app().scenes().go_to("elsewhere");
        wait(1s);
        // Drops the sounds and other events of the start, so that the tests count from zero.
        forget_events();
    }
};

TEST(BackKey, LeadsToTheMenuOnThePlatformsThatHaveOne) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"android-small", "back", true}, {"windows-phone", "back", true}, {"simulator", "q", true},
        {"android-small", "q", false},   {"iphone", "back", false},       {"simulator", "back", false},
    };
    for (const auto& [device, key, is_back] : cases) {
        SCOPED_TRACE(testing::Message() << device << " " << key);
        ElsewhereRig rig(device);
        // The release of the key is claimed as well but does nothing yet; the scene changes on the
        // press.
        EXPECT_EQ(rig.engine.key({engine::KeyPhase::up, key}), is_back);
        EXPECT_EQ(rig.scene(), "elsewhere");
        EXPECT_EQ(rig.engine.key({engine::KeyPhase::down, key}), is_back);
        EXPECT_EQ(rig.scene(), is_back ? "menu" : "elsewhere");
        EXPECT_EQ(rig.sounds().size(), is_back ? 1U : 0U);
    }
}

TEST(BackKey, OnlyClicksInTheMenu) {
    // The first press leads from the plain scene to the menu, and the second is the one under
    // test.
    ElsewhereRig rig("simulator");
    rig.key("q");
    rig.wait(1s);
    rig.forget_events();
    EXPECT_TRUE(rig.key("q"));
    EXPECT_THAT(rig.sounds(), ElementsAre("snd_generic.caf"));
    EXPECT_FALSE(rig.app().scenes().changing());
}

TEST(BackKey, ClosesOneOverlayAtATimeBeforeItReachesTheScene) {
    ElsewhereRig rig("android-small");
    std::vector<std::string> heard;
    rig.app().scenes().current()->onBackButtonPressed = [&] { heard.emplace_back("scene"); };
    std::map<std::string, engine::Handle> overlays;
    for (const std::string name : {"panel", "gate"}) {
        // The overlay gives up the key by erasing its own handle from inside the callback. The
        // name is captured by value because the loop variable is gone by then. "gate" captured
        // last, so it hears the first press.
        overlays[name] = rig.app().shell().back_key.capture([&, name] {
            heard.push_back(name);
            overlays.erase(name);
        });
    }
    rig.key("back");
    EXPECT_THAT(heard, ElementsAre("gate"));
    rig.key("back");
    EXPECT_THAT(heard, ElementsAre("gate", "panel"));
    EXPECT_THAT(rig.sounds(), IsEmpty());
    rig.key("back");
    EXPECT_THAT(heard, ElementsAre("gate", "panel", "scene"));
    EXPECT_EQ(rig.scene(), "elsewhere");
}

TEST(BackKey, IsLeftAloneWhileBlocked) {
    ElsewhereRig rig("android-small", true);
    // Held in a variable so that the block lasts for the whole test.
    const auto hold = rig.app().shell().back_key.block();
    EXPECT_FALSE(rig.key("back"));
    EXPECT_EQ(rig.scene(), "elsewhere");
    EXPECT_THAT(rig.sounds(), IsEmpty());
    EXPECT_TRUE(rig.logged("MAIN: KEY_EVENT_BLOCKED"));
}

TEST(Bars, LieAboveScenesThatAreMadeLater) {
    ElsewhereRig rig("android-phone");
    // The bars begin at -112 and 592, so these points lie two units inside the upper bar, two
    // units inside the scene and two units inside the lower bar.
    EXPECT_EQ(rig.pixel_at({160, -114})[0], 0);
    EXPECT_EQ(rig.pixel_at({160, -110})[0], 255);
    EXPECT_EQ(rig.pixel_at({160, 594})[0], 0);
}

}  // namespace
}  // namespace app
