/*
 * Checks when the texture of a picture that is no longer shown is given up: once enough frames and
 * enough time have both passed, or at once when a large picture needs room. The fixture shows a
 * picture for one frame and hides it; tests then pass time with frames() and ask kept() whether
 * its texture is still there.
 */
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
    // Looking the picture up does not make its texture again, otherwise this could never be false.
    bool kept() { return engine.stage.textures().require("wall.png").texture->is_made(); }
    void write_grey(const char* name, int side) {
        // Widens before multiplying, so the product is not worked out in int.
        const Bitmap grey{{side, side}, std::vector<Pixel>(static_cast<std::size_t>(side) * side, Pixel{9, 9, 9, 255})};
        std::ofstream(resources.path() / name) << *graphics.encode_image(grey, ImageFormat::png);
    }
};

TEST_F(Eviction, FourSecondsInFewerThanThirtyFramesKeepTheTexture) {
    // The division drops the fraction: 137 ms + 1 ms, 29 times, is 4,002 ms. Time enough has
    // passed, and only the thirtieth frame is lacking.
    frames(29, 4000ms / 29 + 1ms);
    EXPECT_TRUE(kept());
    frames(1, 1ms);
    EXPECT_FALSE(kept());
}

TEST_F(Eviction, ThirtyFramesInLessThanThreeSecondsKeepTheTexture) {
    // Each step is 48 ms, so sixty frames take 2,880 ms. The next 200 ms bring it to 3,080, past
    // three seconds.
    frames(60, 2900ms / 60);
    EXPECT_TRUE(kept());
    frames(1, 200ms);
    EXPECT_FALSE(kept());
}

TEST_F(Eviction, APictureAsLargeAsTheScreenFirstGivesUpWhatTheLastFrameLeftUndrawnAndWhatNothingShows) {
    write_grey("shown.png", 600);
    write_grey("icon.png", 16);
    write_grey("gone.png", 16);
    write_grey("screen.png", 800);  // 2.6 MB
    Group& root = engine.stage.root();
    Image& shown = root.add_at<Image>({160, 240}, "shown.png", Size{100, 100});
    Image& icon = root.add_at<Image>({10, 10}, "icon.png", Size{16, 16});
    Image& gone = root.add_at<Image>({30, 10}, "gone.png", Size{16, 16});
    // A weak pointer, so that the test does not itself keep the texture alive.
    const std::weak_ptr<Texture> gone_texture = engine.stage.textures().require("gone.png").texture;
    frames(1, 16ms);
    icon.set_visible(false);
    gone.remove();
    frames(1, 16ms);
    EXPECT_TRUE(kept()) << "hidden for two frames only";

    // At 800 * 800 * 4 = 2,560,000 bytes this picture needs room. The wall goes because the last
    // frame did not draw it, while the shown picture stays.
    engine.stage.textures().require("screen.png");
    EXPECT_FALSE(kept());
    EXPECT_TRUE(engine.stage.textures().require("icon.png").texture->is_made()) << "within the budget for idle ones";
    EXPECT_TRUE(engine.stage.textures().require("shown.png").texture->is_made());
    EXPECT_TRUE(gone_texture.expired());

    // Asked for again once it is made, it takes nothing away.
    root.add_at<Image>({160, 240}, "screen.png", Size{100, 100});
    frames(1, 16ms);
    shown.set_visible(false);
    frames(1, 16ms);
    engine.stage.textures().require("screen.png");
    EXPECT_TRUE(engine.stage.textures().require("shown.png").texture->is_made());
}

TEST_F(Eviction, APictureOfAMebibyteOrMoreMakesRoomAndASmallerOneDoesNot) {
    write_grey("page.png", 511);   // a pop-up's page, just under: 1,044,484 bytes
    write_grey("stars.png", 512);  // a sheet of fireworks: 1,048,576 bytes
    // The fixture's own frame still drew the wall. This one leaves it out, so it may be given up.
    frames(1, 16ms);

    // The smaller page goes first, because once the larger sheet has pushed the wall out there is
    // nothing left to observe.
    engine.stage.textures().require("page.png");
    EXPECT_TRUE(kept());
    engine.stage.textures().require("stars.png");
    EXPECT_FALSE(kept());
}

}  // namespace
}  // namespace engine
