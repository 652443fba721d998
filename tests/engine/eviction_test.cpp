#include <fstream>

#include "engine/display/image.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

struct OwnResources {
    test::TemporaryDirectory resources;
};

/// A picture larger than the idle ones that are kept, shown once and then hidden.
class Eviction : private OwnResources, public test::EngineFixture {
protected:
    Eviction() : EngineFixture({.screen = PixelSize{320, 480}, .resources = resources.path()}) {
        const Bitmap grey{{600, 600}, std::vector<Pixel>(600 * 600, Pixel{128, 128, 128, 255})};
        std::ofstream(resources.path() / "wall.png") << *graphics.encode_image(grey, ImageFormat::png);
        engine.stage.root().add_at<Image>({160, 240}, "wall.png", Size{100, 100});
        frames(1, 0ms);
        engine.stage.root().child(0).set_visible(false);
    }

    /// Draws `count` frames, `apart` from each other.
    void frames(int count, Duration apart) {
        for (int i = 0; i < count; ++i) {
            wait(apart);
            engine.stage.draw({0, 0, 320, 480});
        }
    }
    bool kept() { return engine.stage.textures().require("wall.png").texture->is_made(); }
};

TEST_F(Eviction, FourSecondsInFewerThanThirtyFramesKeepTheTexture) {
    frames(29, 4000ms / 29 + 1ms);
    EXPECT_TRUE(kept());
    frames(1, 1ms);
    EXPECT_FALSE(kept());
}

TEST_F(Eviction, ThirtyFramesInLessThanThreeSecondsKeepTheTexture) {
    frames(60, 2900ms / 60);
    EXPECT_TRUE(kept());
    frames(1, 200ms);
    EXPECT_FALSE(kept());
}

}  // namespace
}  // namespace engine
