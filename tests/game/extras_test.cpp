/*
 * Exercises placing inside a mask, falling rectangles and the sharing of pictures on a room that
 * the fixture builds itself. The menu is hidden so that the room stands alone on the stage.
 * Sharing goes through recorded plugin calls, and the tests play the plugin's part by sending its
 * events back.
 */
#include "game/falling_rectangles.hpp"
#include "game/game_fixture.hpp"
#include "game/placing.hpp"
#include "game/sharing.hpp"

namespace {

using namespace std::chrono_literals;
using game::Sharing;
using testing::ElementsAre;
using testing::SizeIs;

/// For the routines that no button leads to: a room of its own, in place of the menu.
class Extras : public test::GameFixture {
protected:
    Extras() { scenes.current_view()->set_visible(false); }

    // Members are built in this order, and each takes an earlier one: the room needs the places,
    // and sharing needs the room.
    game::Places places{shell.layout, shell.settings};
    game::Room room{engine.stage.root(), places};
    Sharing sharing{shell, room};
};

TEST_F(Extras, ATapPlacesAnItemOnlyInsideTheMaskedLayerAndItGoesWithThat) {
    game::Cake cake(room, places, 1);
    const toolkit::ToggleLook look{"button_flip_11.png"};
    auto& flip = room.interface.add<toolkit::Toggle>(toolkit::ToggleParams{.on = look, .off = look});
    game::Placing placing(shell, places, cake, room.background, flip);
    cake.place_fixed(record("cake_fondant_shape1_1"));
    placing.start_in_mask(record("candle_1"));
    tap({35, 237});  // in the layer's picture, outside its mask
    drag({100, 300}, {200, 320});
    // One candle in the list shows that the tap outside the mask placed nothing. It follows the
    // drag to its end and sits 25.5 above the finger: 320 - 25.5 = 294.5.
    EXPECT_THAT(leaves("candle_1.png"), ElementsAre(test::IsCentredOn(200, 294.5)));
    placing.stop();
    tap({100, 300});
    cake.masked_group().remove();
    EXPECT_EQ(count("candle_1"), 0U);
}

TEST_F(Extras, RectanglesFallAtThreeSpeedsAndStayOnTheScreen) {
    engine::Group& rain = game::start_falling_rectangles(engine, room.main);
    ASSERT_EQ(rain.child_count(), 300U);
    for (const std::size_t i : {0, 1, 2}) {
        rain.child(i).set_y(0);
    }
    wait(1ms);
    // One step moves the first three by 2, 3 and 4, so neighbours fall at different speeds.
    EXPECT_THAT((std::vector{rain.child(0).y(), rain.child(1).y(), rain.child(2).y()}), ElementsAre(2, 3, 4));
    wait(10s);
    // Leaves 10 units of room below the stage's height of 480; rectangles that fell on without end
    // would be far past it after ten seconds.
    EXPECT_LT(rain.bounds().bottom, 490);
}

TEST_F(Extras, TheEmailFormOpensWithThePictureAttached) {
    ASSERT_TRUE(sharing.share_by_email());
    const engine::Json form = plugin_args(Sharing::mail_plugin, "compose").at(0).at(0);
    EXPECT_EQ(form.at("subject"), "Quendalo");
    EXPECT_EQ(graphics.image_size(form.at("attachment").get<std::string>()), (engine::PixelSize{320, 480}));
    plugins.uninstall(std::string(Sharing::mail_plugin));
    EXPECT_FALSE(sharing.share_by_email());
}

TEST_F(Extras, ThePictureIsPostedOnlyAfterALoginAndTheOutcomeIsReported) {
    const std::string social(Sharing::social_plugin);
    ASSERT_TRUE(sharing.post_to_album());
    native(social, {{"type", "login"}, {"error", "No way in"}});
    // The failed login must not be followed by a post, though post_to_album() had already returned
    // true: it reports that the attempt began, not how it ended.
    EXPECT_THAT(plugin_calls(social), ElementsAre(R"(login("publish"))"));
    answer(1);

    ASSERT_TRUE(sharing.post_to_album());
    native(social, {{"type", "login"}});
    // The second argument is the caption, sent once the login event arrives without an error.
    EXPECT_EQ(plugin_args(social, "post_photo").at(0).at(1), "Quendalo - Cooking Game - " + shell.settings.appURL);
    native(social, {{"type", "post_photo"}});
    const auto alerts = events("alert");
    ASSERT_THAT(alerts, SizeIs(2));
    EXPECT_EQ(alerts[0].at("message"), "No way in");
    EXPECT_EQ(alerts[1].at("title"), "Success");
}

}  // namespace
