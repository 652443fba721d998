/*
 * Checks that sprites made through a managed object start by themselves unless told not to, and
 * that a pause holds them except where their item ignores it. Frames are compared between moments,
 * so the exact speed hardly matters.
 */
#include "support/shell_rig.hpp"
#include "toolkit/lib_object.hpp"

namespace {

using namespace toolkit;
using namespace std::chrono_literals;

class ManagedSprites : public test::ShellRig, public testing::Test {
protected:
    /// The frames of the sprites, back to front.
    [[nodiscard]] std::vector<int> frames() const {
        std::vector<int> shown;
        for (const engine::Leaf& leaf : leaves("cross_v3/loading.png")) {
            shown.push_back(leaf.frame.value());
        }
        return shown;
    }

    engine::Image& sprite(bool no_autoplay = false) {
        // The sheet's size follows from its grid, with the margin counted once: 2 + 100 + 4 + 100
        // = 206 across, and 2 + 9 * 100 + 8 * 4 = 934 down.
        constexpr ImageRecord::SpriteData sheet{
            .content_size = {206, 934},
            .grid = {.frame = {100, 100}, .count = 18, .columns = 2, .margin = 2, .gap = 4},
            .period = 720ms,
        };
        return add_image({.image = "cross_v3/loading.png", .sprite_data = sheet, .no_autoplay = no_autoplay}, object);
    }

    ManagedObject& object = new_object(engine.stage.root(), shell);
};

TEST_F(ManagedSprites, PlayUnlessToldNotToAndOnlyThoseThatIgnoreThePauseGoOnDuringIt) {
    object.add_item("held", sprite());
    object.add_item("free", sprite());
    object.items["free"].ignore_pause = true;
    sprite(true);
    wait(100ms);
    const std::vector<int> before = frames();
    ASSERT_EQ(before.size(), 3U);
    EXPECT_GT(before[0], 1);
    EXPECT_EQ(before[1], before[0]);
    EXPECT_EQ(before[2], 1) << "the sprite that does not play by itself";

    object.pause(true);
    // Well short of the 720 ms period, so the free sprite cannot have come round to the same
    // frame.
    wait(310ms);
    const std::vector<int> during = frames();
    EXPECT_EQ(during[0], before[0]);
    EXPECT_NE(during[1], before[1]);
    EXPECT_EQ(during[2], 1);
}

}  // namespace
