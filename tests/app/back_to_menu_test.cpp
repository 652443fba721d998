#include "engine/display/shapes.hpp"
#include "support/app_rig.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

struct PlainScene : engine::Scene {
    void create(engine::Group& view) override {
        view.add<engine::Rectangle>(engine::Size{2000, 2000}, engine::Color{0, 1, 0});
    }
};

/// The back key in a scene that has no use for it: the menu takes the scene's place at once, with no fade, and the
/// change still takes its usual time.
TEST(BackToTheMenu, ComesWithoutATransitionEffect) {
    test::AppRig rig({}, {.device = "android-small"});
    rig.wait(1s);
    const engine::Point corner{20, 20};
    const engine::Pixel menu = rig.pixel_at(corner);
    rig.app().scenes().add("plain", [] { return std::make_unique<PlainScene>(); });
    rig.app().scenes().go_to("plain");
    rig.wait(1s);
    ASSERT_NE(rig.pixel_at(corner), menu);

    rig.key("back");
    rig.wait(100ms);
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_EQ(rig.pixel_at(corner), menu) << "half way through the change";
    rig.wait(99ms);
    EXPECT_TRUE(rig.app().scenes().changing());
    rig.wait(1ms);
    EXPECT_FALSE(rig.app().scenes().changing());
    EXPECT_EQ(rig.pixel_at(corner), menu);
}

}  // namespace
}  // namespace app
