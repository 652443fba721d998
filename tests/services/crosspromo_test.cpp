/*
 * Exercises the panel and menu button that advertise other games, with the documents, the
 * network's answers and the clock all under the test's control. A test either seeds the documents
 * as an earlier run would have left them or answers pending requests by hand, then lets time pass
 * and looks at what is drawn, stored, requested or opened. Much hinges on two files, the list and
 * its version with the time of the last check, which together decide whether the list is asked for
 * again. Many waits end a millisecond or so to either side of a limit, so their order and lengths
 * matter.
 */
#include <numeric>

#include "services/services_rig.hpp"

namespace {

using namespace test;
using engine::Json;
using engine::Point;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* list_request = "list.php";
constexpr const char* list_file = "crosspromo_v3.json";
constexpr const char* version_file = "crosspromo_v3_version_local.json";
constexpr const char* button = "cross_v3/more_zenori_games.png";
constexpr const char* backdrop = "cross_v3/pattern.png";
constexpr const char* loading = "cross_v3/loading.png";

Json game(const std::string& id) {
    return {{"app_id", id},
            {"app_name", "Game " + id},
            {"url_icon", "cdn.example/icons/" + id + ".png"},
            {"url_icon_hd", "cdn.example/icons/" + id + "-hd.png"},
            {"url_store", "store.example/" + id}};
}

/// On a tablet, 360 x 480 units with "-hd" pictures.
class MoreGames : public ServicesFixture {
protected:
    explicit MoreGames(const Options& options = {.device = "android-tablet"})
        : ServicesFixture(shell::Edition::play, false, options) {}

    // Answers the list request under way, so an opened panel or a switched-on button must have
    // sent one first.
    void send_list(const Json& version, const std::vector<Json>& games) {
        respond(list_request, 200, Json{{"version", version}, {"games", games}}.dump());
    }
    void send_icon(const std::string& id) { respond("/" + id + "-hd.png", 200, icon, "image/png"); }
    /// What an earlier run left: a game for each letter, with its icon.
    void cache(std::string_view ids, engine::EpochSeconds age = 0) {
        std::vector<Json> games;
        for (const char id : ids) {
            games.push_back(game({id}));
        }
        cache(games, age);
    }
    void cache(const std::vector<Json>& games, engine::EpochSeconds age = 0) {
        // "from_web" is in the object before any game, so its size is 1 when the first game is
        // added and the keys run "1", "2" and so on, as in the lists that the module writes.
        Json list{{"from_web", true}};
        for (const Json& record : games) {
            list[std::to_string(list.size())] = record;
            write_document(record.at("app_id").get<std::string>() + "-hd.png", icon);
        }
        write_document(list_file, list.dump());
        // An age of 0 means the list was checked just now; from 86400 seconds on, the module asks
        // again and sends the version 7 stored here.
        write_document(version_file, Json{{"version", 7}, {"last_update", device.wall_clock() - age}}.dump());
    }
    /// The games "g0", "g1", ...
    static std::vector<Json> numbered(int count) {
        std::vector<Json> games;
        for (int i = 0; i < count; ++i) {
            games.push_back(game("g" + std::to_string(i)));
        }
        return games;
    }
    /// The numbers of the games whose icons are drawn, in the order drawn.
    [[nodiscard]] std::vector<int> icons_drawn() const {
        std::vector<int> drawn;
        for (const engine::Leaf& leaf : engine.stage.leaves()) {
            if (leaf.file.starts_with('g') && leaf.file.ends_with(".png")) {
                // std::stoi stops at the first character that is not a digit, so "g15.png" gives
                // 15. It throws if no digit follows the g.
                drawn.push_back(std::stoi(leaf.file.substr(1)));
            }
        }
        return drawn;
    }
    // The finger moves half way, then to the end, 16 ms apart, and lifts without a pause, so the
    // list is still moving when let go. From y 470 to 70 it passes through 270.
    void fling(Point from, Point to) {
        down(from);
        for (int step = 1; step <= 2; ++step) {
            wait(16ms);
            move(from + (to - from) * (step / 2.0));
        }
        up(to);
    }
    // 201 ms is just past the fade-in, during which taps on the games are ignored.
    void open_panel() {
        module.new_crosspromo();
        wait(201ms);
    }
    // The event carries no value, so the setting has to change before it is dispatched.
    void switch_button(bool on) {
        shell.settings.more_zenori_games = on;
        engine.bus.dispatch(services::RemoteConfigEvent{});
        wait(300ms);
    }

    services::Crosspromo& module = services.load_crosspromo();
    engine::Group& menu = engine.stage.root().add<engine::Group>();
    std::string icon = png({96, 130});
};

TEST_F(MoreGames, AFirstVisitFetchesTheListAndThenOneIconAtATime) {
    open_panel();
    EXPECT_THAT(requested_urls(),
                ElementsAre("https://main.example/serkova/list.php?store=play&app=quendalo_kids&version=0"));
    wait(800ms);
    send_list("v3", {game("a"), game("b")});
    ASSERT_EQ(transport.pending().size(), 1U);
    EXPECT_EQ(transport.pending()[0].url, "https://cdn.example/new_icons/a-hd.png");
    send_icon("a");
    // With one icon of two here, the panel keeps its loading picture even after another second.
    wait(1s);
    EXPECT_TRUE(shows(loading));
    send_icon("b");
    wait(500ms);

    EXPECT_FALSE(shows(loading) || shows("cross_v3/new_big.png"));
    EXPECT_NEAR(leaf("a.png").box.width(), 70, 1e-6);
    // Columns are 85 units apart: the first is centred at -20 + 52.5 = 32.5 and the second at
    // 117.5.
    EXPECT_NEAR(leaf("b.png").box.centre().x, -20 + 52.5 + 85, 1e-6);
    EXPECT_NEAR(leaf("b.png").box.centre().y, 48 + 112.4, 0.01);
    // The games of a very first list are stored without a "new" mark, which is why no badge was
    // drawn above.
    EXPECT_EQ(read_json(list_file), (Json{{"1", game("a")}, {"2", game("b")}, {"from_web", true}}));
    EXPECT_EQ(read_json(version_file).at("version"), "v3");
    // The timer that would bring in the shipped list after ten seconds must not outlive a finished
    // load.
    EXPECT_EQ(engine.stats().timers, 0U);
}

TEST_F(MoreGames, TheSwitchRefreshesADayOldListAndNewGamesWearBadgesUntilShown) {
    // Exactly a day is already old enough for a refresh.
    cache("a", 86400);
    module.new_crosspromo_button(menu);
    EXPECT_FALSE(shows(button));
    switch_button(true);
    EXPECT_THAT(request(list_request).url, EndsWith("&version=7"));
    send_list(8, {game("b"), game("a")});
    // Longer than the ten seconds a panel would wait. A refresh in the background stores the list
    // and its marks but downloads no icon until the panel is opened.
    wait(11s);
    EXPECT_TRUE(shows("cross_v3/new_mini.png"));
    EXPECT_THAT(transport.pending(), IsEmpty());
    // The game "a" was in the cached list and "b" was not, so only "b" is marked; the server put
    // it first, hence the key "1".
    EXPECT_EQ(read_json(list_file).at("1").at("new"), true);

    tap(leaf(button));
    wait(401ms);
    send_icon("b");
    wait(500ms);
    EXPECT_TRUE(leaf("b.png").box.contains(leaf("cross_v3/new_big.png").box.centre()));
    EXPECT_EQ(leaves("cross_v3/download_button.png").size(), 1U);
    EXPECT_FALSE(shows("cross_v3/new_mini.png"));
    // Once the panel has shown the game, its mark is gone from the stored list too, so a later run
    // does not badge it again.
    EXPECT_EQ(read_json(list_file).at("1"), game("b"));
}

TEST_F(MoreGames, AMarkSavedInAnEarlierRunBadgesTheButtonAgain) {
    cache("ab");
    Json list = read_json(list_file);
    // The cached list is fresh and brings no refresh, so the badge can come only from this saved
    // mark on "b", the second game.
    list["2"]["new"] = true;
    write_document(list_file, list.dump());
    module.new_crosspromo_button(menu);
    switch_button(true);
    EXPECT_TRUE(shows("cross_v3/new_mini.png"));
}

TEST_F(MoreGames, AFailedBackgroundRefreshDoesNotKeepThePanelFromItsIcons) {
    module.new_crosspromo_button(menu);
    switch_button(true);
    // The background request has to end before the panel opens; the panel then sends its own, and
    // that is the one answered below.
    fail(list_request);
    open_panel();
    send_list(1, {game("a")});
    send_icon("a");
    wait(500ms);
    EXPECT_TRUE(shows("a.png"));
}

TEST_F(MoreGames, EitherLookOfTheButtonSitsInTheCornerWithItsBadge) {
    shell.settings.more_zenori_games = true;
    // The boxes are left, top, right and bottom. Both looks end at x 335 and at y 492, which is 12
    // units below the screen's 480.
    const std::tuple<bool, const char*, engine::Rect, engine::Rect> looks[] = {
        {false, button, {247, 409, 335, 492}, {313.5, 426, 338.5, 451}},
        {true, "cross_v3/more_zenori_mini.png", {280, 459, 335, 492}, {321, 455, 336, 470}},
    };
    for (const auto& [mini, picture, box, badge] : looks) {
        auto& promo = menu.add<engine::Group>();
        module.new_crosspromo_button(promo, {.mini = mini});
        engine.bus.dispatch(services::NewCrosspromoApps{true});
        EXPECT_EQ(leaf(picture).box, box);
        EXPECT_EQ(leaf("cross_v3/new_mini.png").box, badge);
        engine.bus.dispatch(services::NewCrosspromoApps{false});
        EXPECT_FALSE(shows("cross_v3/new_mini.png"));
        // Each round removes its button, so that the next one measures its own pictures and not
        // those left from before.
        promo.remove();
    }
}

TEST_F(MoreGames, TheButtonLeavesWithTheSwitchEvenInMidPressAndItsListenersWithTheMenu) {
    // Ten seconds short of a day. The waits below add up to little more than a second, so the list
    // does not come of age and nothing is requested.
    cache("a", 86390);
    // Counted before the button exists, so that the comparison at the end covers the listeners of
    // both the button and the panel.
    const std::size_t listeners = engine.stats().listeners;
    module.new_crosspromo_button(menu);
    switch_button(true);
    tap(leaf(button));
    // The tap has been made but the panel is not up yet; switching off now must take away the
    // button and keep the panel from coming after it.
    switch_button(false);
    EXPECT_FALSE(shows(button) || shows(backdrop));
    switch_button(true);
    tap(leaf(button));
    wait(401ms);
    EXPECT_TRUE(shows(backdrop));
    EXPECT_THAT(requested_urls(), IsEmpty());

    module.destroy();
    menu.remove();
    EXPECT_EQ(engine.stats().listeners, listeners);
}

TEST_F(MoreGames, AnIconErrorEndsTheChainAndTheShippedListStandsInAfterTenSeconds) {
    open_panel();
    send_list(1, {game("a"), game("b")});
    respond("a-hd.png", 404, "<html>");
    EXPECT_FALSE(engine.files.exists("a-hd.png"));
    // With the 201 ms of open_panel this makes 9901 ms, still within the ten seconds; the next 100
    // ms pass the limit. Meanwhile the failed first icon has kept the second from being asked for.
    wait(9700ms);
    EXPECT_THAT(transport.pending(), IsEmpty());
    EXPECT_TRUE(shows(loading));
    wait(100ms);
    tap(leaf("cross_v3/sample_bears.png"));
    wait(261ms);
    EXPECT_THAT(opened_urls(), ElementsAre("https://play.store.example/sample_bears"));
    // The shipped games are only shown in place of the others: the stored list is still the one
    // fetched, so the next panel can try its icons again.
    EXPECT_EQ(read_json(list_file).at("1"), game("a"));

    module.destroy();
    open_panel();
    EXPECT_TRUE(is_pending("a-hd.png"));
}

TEST_F(MoreGames, AServerThatGivesNoListIsAskedOnceAPanelAndTheShippedListStandsIn) {
    // The silent answer has to come last, because its request stays pending after the panel is
    // destroyed and would keep a following round from sending its own.
    const std::function<void()> answers[] = {
        [this] { fail(list_request); },                    // a redirect loop ends so too
        [this] { respond(list_request, 200, "<html>"); },  // an error page
        [] {},                                             // it never answers
    };
    for (const auto& answer : answers) {
        forget_events();
        open_panel();
        answer();
        wait(9700ms);
        EXPECT_TRUE(shows(loading));
        wait(100ms);
        EXPECT_TRUE(shows("cross_v3/sample_bears.png"));
        EXPECT_EQ(requested_urls().size(), 1U);
        module.destroy();
    }
    forget_events();
    open_panel();
    EXPECT_THAT(requested_urls(), IsEmpty());  // the last is still under way
    // Only when the old request has ended does a new panel send another.
    fail(list_request);
    module.destroy();
    open_panel();
    EXPECT_EQ(requested_urls().size(), 1U);
}

TEST_F(MoreGames, NoOddAnswerCostsTheCachedListAndNoneIsAskedForTwiceInADay) {
    cache("a", 90000);
    const Json list = read_json(list_file);
    engine::EpochSeconds day_ago = 0;
    engine::EpochSeconds answered = 0;
    // Opens a panel on a list that is 90000 seconds old, answers with the body and returns the
    // version file as it stands afterwards. The file is written anew each time, since an earlier
    // answer may have stamped it as checked today. Whatever the body, one request goes out and the
    // cached list is both shown and left as it was.
    const auto refresh_answer = [&, this](const char* body) {
        day_ago = device.wall_clock() - 90000;
        write_document(version_file, Json{{"version", 7}, {"last_update", day_ago}}.dump());
        forget_events();
        open_panel();
        respond(list_request, 200, body);
        answered = device.wall_clock();
        wait(10s);
        EXPECT_EQ(requested_urls().size(), 1U) << body;
        EXPECT_TRUE(shows("a.png")) << body;
        EXPECT_EQ(read_json(list_file), list) << body;
        module.destroy();
        return read_json(version_file);
    };
    // What is not JSON at all does not count as an answer, so the time of the last check stays and
    // the list is still due.
    for (const char* body : {"", "<html>"}) {
        EXPECT_EQ(refresh_answer(body).at("last_update"), day_ago) << body;
    }
    // These parse as JSON but hold no usable list. The version stays 7, yet the time of the answer
    // is stored, so the next panel of the day asks for nothing.
    for (const char* body : {"[1]", "null", "{}", R"({"version":{},"games":[3,{}]})", R"({"games":"x"})"}) {
        const Json version = refresh_answer(body);
        EXPECT_EQ(version, (Json{{"version", 7}, {"last_update", answered}})) << body;
        forget_events();
        open_panel();
        EXPECT_THAT(requested_urls(), IsEmpty()) << body;
        module.destroy();
    }
    // A usable version is taken over even when it comes with no games, while the cached games
    // remain.
    EXPECT_EQ(refresh_answer(R"({"version":9,"games":[]})").at("version"), 9);
}

TEST_F(MoreGames, OnlyPicturesWithPlainNamesAreDownloadedAndKept) {
    const auto session = engine.files.read("session.dat");
    // The first entry is not even an object. The second has no "url_icon_hd", so the tablet falls
    // back on the plain address.
    std::vector<Json> games{"text", {{"url_icon", "cdn.example/plain.JPG"}}};
    // In turn: the name of a file the app itself keeps, a parent directory, an empty name, a
    // backslash, and a line break in the address before a harmless name.
    for (const char* address : {"x/session.dat", "x/..", "x/", "x/..\\a.png", "x\n/a.png"}) {
        games.push_back({{"url_icon", address}, {"url_icon_hd", address}});
    }
    open_panel();
    send_list(1, games);
    respond("plain.JPG", 200, icon);
    EXPECT_THAT(transport.pending(), IsEmpty());
    wait(500ms);
    // The one accepted game is in the first column, so the refused entries before it leave no gap.
    EXPECT_NEAR(leaf("plain.JPG").box.centre().x, -20 + 52.5, 1e-6);
    EXPECT_EQ(engine.files.read("session.dat"), session);
}

TEST_F(MoreGames, AnIconThatCannotBeDrawnIsMissingSoTheShippedListStandsIn) {
    open_panel();
    send_list(1, {game("a"), game("b")});
    // The last two are proper pictures but too large: 385 pixels is one wider than the 384 x 520
    // accepted in the next test.
    for (const std::string& body : {std::string(), std::string("<html>"), png({385, 130}), png({4096, 4096})}) {
        forget_events();
        respond("a-hd.png", 200, body, "image/png");
        EXPECT_FALSE(engine.files.exists("a-hd.png"));
        wait(10s);
        EXPECT_THAT(requested_urls(), IsEmpty());
        EXPECT_TRUE(shows("cross_v3/sample_bears.png"));
        // Decoded at four bytes a pixel, the 4096 x 4096 picture would take 64 MiB, so staying
        // under 16 MiB shows that it was never held as a texture.
        EXPECT_LT(engine.stats().texture_bytes, std::size_t{16} << 20U);
        module.destroy();
        // A new panel asks for the icon again, and that is the request the next body answers.
        open_panel();
    }
}

TEST_F(MoreGames, AnUndrawableIconLeftByAnEarlierRunIsFetchedAgain) {
    cache("ab");
    write_document("a-hd.png", png({4096, 4096}));
    open_panel();
    // The file is removed, and "b" has to wait although its own icon is good.
    EXPECT_FALSE(engine.files.exists("a-hd.png") || shows("b.png"));
    send_list(8, {game("a"), game("b")});
    respond("a-hd.png", 200, png({384, 520}), "image/png");
    wait(500ms);
    EXPECT_TRUE(shows("a.png") && shows("b.png"));
    EXPECT_THAT(transport.pending(), IsEmpty());
}

TEST_F(MoreGames, ADamagedListIsFetchedAgainFromVersionZero) {
    cache("a");
    // The version file still says 7, but without a readable list that version is worth nothing, so
    // the request goes out with 0.
    write_document(list_file, "{\"1\":");
    open_panel();
    EXPECT_TRUE(is_pending("&version=0"));
}

TEST_F(MoreGames, AListThatCannotBeKeptIsAskedForAgain) {
    std::filesystem::create_directory(device.directories().documents / list_file);  // no file can take its place
    open_panel();
    send_list(8, {game("a")});
    // The server sent version 8. Storing it without the list would claim games that are not there,
    // so 0 is kept.
    EXPECT_EQ(read_json(version_file).at("version"), 0);
}

TEST_F(MoreGames, ADragScrollsALongListAndOpensNothing) {
    // Seventeen games at four to a row make five rows, with "e" under "a" and "q" alone in the
    // last.
    cache("abcdefghijklmnopq");
    open_panel();
    const Point fifth = leaf("e.png").box.centre();
    EXPECT_NEAR(fifth.x, leaf("a.png").box.centre().x, 1e-6);
    drag(fifth, fifth - Point{0, 11});
    EXPECT_NEAR(leaf("e.png").box.centre().y, fifth.y - 11, 1e-6);
    drag(leaf("a.png").box.centre(), leaf("a.png").box.centre() - Point{0, 60});  // off the icons in one move
    EXPECT_NEAR(leaf("e.png").box.centre().y, fifth.y - 71, 1e-6);
    // 410 units would carry the list beyond its end, so it stops with its last icon 9 units above
    // the screen's bottom.
    drag({160, 470}, {160, 60});
    EXPECT_NEAR(leaf("q.png").box.bottom, 480 - 9, 1);
    wait(1s);
    EXPECT_THAT(opened_urls(), IsEmpty());
}

TEST_F(MoreGames, ALongListHoldsTexturesOnlyForTheRowsNearWhatIsInSight) {
    cache("a");
    open_panel();
    // What a panel with one game takes is the base from which the bounds for the long list are
    // reckoned.
    const std::size_t one_game = engine.stats().texture_bytes;
    const std::size_t one_game_objects = engine.stats().objects;
    module.destroy();
    cache(numbered(2000));
    const engine::Stats closed = engine.stats();
    // A view of 432 units shows about four rows of four; half a view more on either side makes at most twelve rows.
    const std::size_t icon_bytes = 4 * 96 * 130;
    const auto expect_bounded = [&, this](const char* where) {
        EXPECT_LE(icons_drawn().size(), 48U) << where;
        EXPECT_LE(engine.stats().texture_bytes, one_game + 48 * icon_bytes) << where;
        EXPECT_LE(engine.stats().objects, one_game_objects + 48 * 3) << where;  // a group, its icon and its badge
    };
    open_panel();
    wait(100ms);
    // Games 0 and 15 are the first and last of the four rows in sight; 23 ends the sixth row,
    // which is made ready below them.
    EXPECT_THAT(icons_drawn(), testing::IsSupersetOf({0, 15, 23}));
    expect_bounded("opened");
    drag({160, 470}, {160, 70});
    drag({160, 470}, {160, 70});
    wait(100ms);
    EXPECT_THAT(icons_drawn(), testing::Not(testing::Contains(0)));
    expect_bounded("dragged");
    for (int i = 0; i < 40; ++i) {
        fling({160, 470}, {160, 70});
        // 90 frames of 16 ms give each fling 1.44 s to glide on, frame by frame, before the bounds
        // are checked.
        for (int frame = 0; frame < 90; ++frame) {
            wait(16ms);
        }
        expect_bounded("flung");
    }
    const int first_after_flings = icons_drawn().front();
    // The limit of 200 drags ends the loop if the last game never appears; the checks after it
    // would then fail.
    for (int drags = 0; drags < 200 && !shows("g1999.png"); ++drags) {
        drag({160, 470}, {160, 70});
        wait(100ms);
    }
    expect_bounded("at the end");
    EXPECT_NEAR(leaf("g1999.png").box.bottom, 480 - 9, 1);
    EXPECT_GT(first_after_flings, 900) << "dragged alone, they would pass 640 games";

    key("back");
    wait(201ms);
    const engine::Stats after = engine.stats();
    EXPECT_EQ(after.objects, closed.objects);
    EXPECT_EQ(after.listeners, closed.listeners);
    EXPECT_LE(after.texture_bytes, closed.texture_bytes);
}

TEST_F(MoreGames, ALongListFetchesTheIconsInSightFirstAndFewBeyondThem) {
    // Answers each icon request as it comes and returns the games' numbers in that order. The
    // limit of 100 ends it should the panel go on to fetch the whole list.
    const auto fetch_all = [this] {
        std::vector<int> fetched;
        while (!transport.pending().empty() && fetched.size() < 100) {
            const std::string url = transport.pending()[0].url;
            // Skips the slash and the g, so "/new_icons/g17-hd.png" leaves "17-hd.png", which is
            // read as 17.
            const std::string name = url.substr(url.rfind('/') + 2);
            fetched.push_back(std::stoi(name));
            respond(url, 200, icon, "image/png");
        }
        return fetched;
    };
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    open_panel();
    send_list(1, numbered(2000));
    // The four rows in sight, and the two below them that are scrolled into it first.
    EXPECT_THAT(fetch_all(), testing::ElementsAreArray(expected.begin(), expected.begin() + 24));
    wait(500ms);
    EXPECT_FALSE(shows(loading));
    EXPECT_TRUE(shows("g15.png"));

    drag({160, 450}, {160, 50});  // rows 3 to 7 are in sight, and the icons of rows 6 and 7 come first
    EXPECT_THAT(fetch_all(), testing::ElementsAreArray(expected.begin() + 24, expected.end()));
    EXPECT_TRUE(shows("g31.png"));

    drag({160, 450}, {160, 250});
    // Game 40 is the first of row 10, counted from 0, which this shorter drag has brought within
    // reach.
    ASSERT_TRUE(is_pending("/new_icons/g40-hd.png"));
    module.destroy();  // the download under way ends, and no other follows it
    respond("g40-hd.png", 200, icon, "image/png");
    EXPECT_THAT(transport.pending(), IsEmpty());
}

/// 330 x 480 units, where four rows of icons reach just past the scroll view's bottom but not the screen's.
class FourRowsOfGames : public MoreGames {
protected:
    // At 3.2 pixels to a unit, 1056 x 1536 pixels are 330 x 480 units.
    FourRowsOfGames() : MoreGames({.device = "android-tablet", .screen = engine::PixelSize{1056, 1536}}) {}
};

TEST_F(FourRowsOfGames, ScrollOnlyWhenTheyAreTallerThanTheScreen) {
    // Sixteen games fill four rows exactly, and the seventeenth starts a fifth.
    for (const auto& [ids, moves] : {std::pair{"abcdefghijklmnop", false}, {"abcdefghijklmnopq", true}}) {
        cache(ids);
        open_panel();
        const Point first = leaf("a.png").box.centre();
        drag(first, first - Point{0, 40});
        EXPECT_EQ(leaf("a.png").box.centre().y < first.y - 1, moves) << ids;
        module.destroy();
    }
}

TEST_F(MoreGames, ATapIsReportedOnceAndLeadsToTheStoreThroughTheGate) {
    shell.settings.parental_gate = true;
    shell.start_reporting();
    cache("ab");
    module.new_crosspromo();
    tap(leaf("a.png"));  // still fading in
    wait(201ms);
    forget_events();
    // Only the first tap counts. That "b" is the one reported also shows that the early tap on "a"
    // was lost.
    tap(leaf("b.png"));
    tap(leaf("a.png"));
    wait(1s);
    EXPECT_THAT(plugin_calls("analytics.app"), ElementsAre(EndsWith(R"(("crosspromo_v3",{"app_name":"Game b"}))")));
    EXPECT_THAT(opened_urls(), IsEmpty());
    solve_gate();
    module.destroy();
    // The store still opens although the panel was destroyed after the gate was solved.
    wait(1001ms);
    EXPECT_THAT(opened_urls(), ElementsAre("https://store.example/b"));
}

TEST_F(MoreGames, TheBackKeyClosesTheTopmostOverlayAndTheCloseButtonThePanel) {
    shell.settings.parental_gate = true;
    cache("a");
    open_panel();
    tap(leaf("a.png"));
    wait(261ms);
    key("back");
    wait(1s);
    // The first press took away only the gate; the panel keeps the key blocked for itself until
    // the second.
    EXPECT_TRUE(!gate_is_open() && shows(backdrop) && shell.back_key.KEY_EVENT_BLOCKED());
    key("back");
    wait(201ms);
    EXPECT_FALSE(module.crosspromo_obj || shell.back_key.KEY_EVENT_BLOCKED());

    open_panel();
    const Point close = leaf("cross_v3/close_button.png").box.centre();
    // A press that slides 40 units off the button must not close the panel, even a second later.
    drag(close, close - Point{40, 0});
    wait(1s);
    tap(close);
    // The panel is still there 626 ms after the tap and gone 2 ms later.
    wait(626ms);
    EXPECT_TRUE(module.crosspromo_obj);
    wait(2ms);
    EXPECT_FALSE(module.crosspromo_obj);
}

}  // namespace
