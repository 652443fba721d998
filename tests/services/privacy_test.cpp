/*
 * Checks the privacy notice from the request for its text to the bar on the stage, and the
 * separate alert about the EU policy. The rig plays the server by answering the pending request,
 * stands in for the ad banner to record when it is hidden and shown, and lets time pass so that
 * the bar can open or close. Whether a notice counts as seen is read from a file, which a later
 * run finds again. Taps on the bar lead through the parental gate, if it is on, to an alert and
 * then to the policy's address.
 */
#include "services/eu_policy.hpp"
#include "services/services_rig.hpp"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* notice_request = "get_gdpr_config.php";
constexpr const char* close_button = "images/gdpr_notice/cancel.png";

struct EmptyScene : engine::Scene {
    void create(engine::Group& /*view*/) override {}
};

class NoticeRig : public ServicesRig, services::AdBanner {
public:
    explicit NoticeRig(const std::string& device = "android-phone", shell::Edition edition = shell::Edition::play)
        : ServicesRig(edition, false, {.device = device, .config = {.build = {.package = "a.b"}}}) {
        shell.settings.privacy_server = "privacy.example";
        services.ad_banner = this;
        for (const char* name : {"menu", "game"}) {
            scenes.add(name, [] { return std::make_unique<EmptyScene>(); });
        }
        scenes.go_to("menu");
        wait(1ms);
    }

    services::GdprNotice& load() { return services.load_gdpr_notice(scenes); }
    // Loads the notice, answers its request and waits until the bar is up. A request must be
    // pending, so a test that shows a second answer calls get_remote_data() first.
    void show(const std::string& answer) {
        load();
        respond(notice_request, 200, answer);
        wait(51ms);
    }
    // The file's existence alone decides; a later run accepts any content in it.
    [[nodiscard]] bool seen() const { return engine.files.exists("gdpr_notice.json"); }

    engine::Scenes scenes{engine.stage};
    std::vector<std::string> banner_calls;

private:
    void hide_banner() override { banner_calls.emplace_back("hide"); }
    void show_banner() override { banner_calls.emplace_back("show"); }
};

class Notice : public testing::Test, public NoticeRig {};

TEST_F(Notice, IsAskedForOnceAndOutsideTheEuOnlyMarkedAsSeen) {
    load();
    // This loads a second time while the first request is pending, and still one address is asked
    // for. The text "e" draws no bar but writes the file.
    show(R"({"t":"e"})");
    EXPECT_THAT(requested_urls(),
                ElementsAre("https://privacy.example/get_gdpr_config.php?store=play&app=quendalo_kids&bid=a.b&fv=0"));
    EXPECT_EQ(read_json("gdpr_notice.json"), (engine::Json{{"seen", true}}));
    EXPECT_FALSE(load().notice);
    EXPECT_THAT(banner_calls, IsEmpty());

    NoticeRig later;
    later.write_document("gdpr_notice.json", "anything");
    later.load();
    EXPECT_THAT(later.requested_urls(), IsEmpty());
}

TEST(NoticeRequest, NamesTheAppByItsSkuWhenItHasNoId) {
    // The part after the last dot is the name. With nothing after the dot the whole sku is kept,
    // and an empty sku becomes no_name.
    for (const auto& [sku, app] : {std::pair{"x.y.cake", "cake"}, {"cake.", "cake."}, {"", "no_name"}}) {
        NoticeRig rig;
        rig.shell.settings.more_games_app_id.reset();
        rig.shell.settings.sku = sku;
        rig.load();
        EXPECT_TRUE(rig.is_pending(fmt::format("&app={}&", app))) << sku;
    }
}

TEST(NoticeRequest, SaysWhetherTheEditionIsTheFullOneWithoutAds) {
    for (const auto& [edition, full] : {std::pair{shell::Edition::play, "0"}, {shell::Edition::huawei, "1"}}) {
        NoticeRig rig("android-phone", edition);
        rig.load();
        EXPECT_THAT(rig.request("get_gdpr_config").url, EndsWith(std::string("&fv=") + full)) << full;
    }
}

TEST_F(Notice, AnAnswerWithoutATextShowsAndSavesNothing) {
    for (const char* body : {"", "<html>", "[]", "\"e\"", "{}", R"({"t":{}})", R"({"t":null,"ttc":9})"}) {
        // load() asks just the first time, so get_remote_data() has to ask again for each body.
        load().get_remote_data();
        show(body);
        EXPECT_FALSE(load().notice || seen()) << body;
    }
}

TEST_F(Notice, ATextThatCameAsANumberOrATruthValueIsShown) {
    for (const auto& [body, text] :
         {std::pair{R"({"t":5})", "5"}, {R"({"t":2.5})", "2.5"}, {R"({"t":false})", "false"}}) {
        load().get_remote_data();
        show(body);
        EXPECT_TRUE(shows(text)) << body;
    }
}

TEST_F(Notice, ShowsUntilItsTimeIsUpAndHoldsTheBannerBackMeanwhile) {
    show(R"({"t":"Hello","ttc":1000,"y":7})");
    const engine::Rect bar = load().notice->child(0).stage_bounds();
    // One line makes a bar 23 high: 13 for the row and 10 of margin.
    EXPECT_EQ(bar, (engine::Rect{0, -105, 320, -82}));
    EXPECT_NEAR(leaf("Hello").box.centre().y, bar.centre().y, 1e-9);
    EXPECT_TRUE(seen());
    // With the 51 ms spent in show(), this is 991 ms after the answer, just short of the 1000 that
    // ttc gives. The next wait goes past it.
    wait(940ms);
    EXPECT_THAT(banner_calls, ElementsAre("hide"));
    wait(60ms);
    EXPECT_THAT(banner_calls, ElementsAre("hide", "show"));
    // A closed notice must not go on listening to every frame.
    EXPECT_FALSE(engine.bus.has_listeners<engine::FrameEvent>());
    EXPECT_EQ(requested_urls().size(), 1U);
}

TEST(NoticeLayout, ClearsTheNotchAndShrinksAllLinesToFitTheWidest) {
    NoticeRig rig("iphone");
    const std::string long_line(50, 'm');
    // The doubled backslash in the JSON arrives as a backslash and an n, the two characters that
    // separate lines.
    rig.show(R"({"t":"first\\n)" + long_line + R"(\\nlast","ttc":"1","y":[]})");
    rig.wait(1s);
    // The bar is still up after a second, so a ttc given as the text "1" does not close it after a
    // millisecond.
    const engine::Rect bar = rig.load().notice->child(0).stage_bounds();
    EXPECT_NEAR(bar.top, rig.engine.screen.visible().top + 32, 1e-6);
    // Three rows of 13 and 10 of margin make 49, although the letters are smaller than usual.
    EXPECT_NEAR(bar.height(), 49, 1e-6);
    EXPECT_NEAR(rig.leaf(long_line).box.width(), 290, 1e-6);
    // The widest line sets one scale for all, so the short line shrinks as well.
    EXPECT_NEAR(rig.leaf("first").box.height(), rig.leaf(long_line).box.height(), 1e-6);
}

/// The texts that the bar shows, top to bottom.
std::vector<engine::Leaf> lines_of(const NoticeRig& rig) {
    std::vector<engine::Leaf> lines = rig.engine.stage.leaves();
    std::erase_if(lines, [](const engine::Leaf& leaf) { return leaf.kind != engine::Leaf::Kind::text; });
    return lines;
}

TEST(NoticeLayout, ThousandsOfLinesShowOnlyThoseThatFitAndLeaveTheMenuFree) {
    NoticeRig rig;
    std::string text = "line 1";
    for (int line = 2; line <= 13108; ++line) {
        text += fmt::format("\\\\nline {}", line);
    }
    rig.show(R"({"t":")" + text + R"("})");
    const engine::Rect visible = rig.engine.screen.visible();
    const engine::Rect bar = rig.load().notice->child(0).stage_bounds();
    // The bar may cover a quarter of the visible height at most, however long the text is.
    EXPECT_LE(bar.height(), visible.height() / 4);
    const auto lines = lines_of(rig);
    // Turns the height back into a number of rows: a bar of 49 would hold (49 - 10) / 13 = 3.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(std::lround((bar.height() - 10) / 13)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, fmt::format("line {}", i + 1));
        EXPECT_TRUE(bar.contains(lines[i].box.centre())) << i;
    }

    // A tap in the middle of the screen must miss the bar, or it would open the alert about the
    // policy.
    rig.tap(visible.centre());
    EXPECT_EQ(rig.engine.alerts.open(), nullptr);
    EXPECT_TRUE(visible.contains(rig.leaf(close_button).box.centre()));
    rig.tap(rig.leaf(close_button));
    rig.wait(51ms);
    EXPECT_FALSE(rig.load().notice);
}

TEST(NoticeLayout, ALineTooLongToShrinkToAQuarterOfItsSizeIsCutAndOneWithLineFeedsIsOneRow) {
    // A short notice on a rig of its own gives the height of unshrunk text to compare with.
    NoticeRig honest;
    honest.show(R"({"t":"Hello"})");
    const engine::Rect full_size = honest.leaf("Hello").box;

    NoticeRig rig;
    std::string line;
    while (line.size() < 1024 * 1024) {
        line += "We use identifiers ";
    }
    rig.show(R"({"t":"Hello\\n)" + line + R"("})");
    const auto lines = lines_of(rig);
    ASSERT_EQ(lines.size(), 2U);
    // The cut line is a plain beginning of the original with nothing added, and it still fills
    // more than 270 of the 290 units.
    EXPECT_TRUE(line.starts_with(lines[1].text.value()));
    EXPECT_LE(lines[1].box.width(), 290 + 1e-6);
    EXPECT_GT(lines[1].box.width(), 270);
    for (const engine::Leaf& each : lines) {
        // Shrinking stops at a quarter, and the short first line shares that size.
        EXPECT_NEAR(each.box.height(), full_size.height() / 4, 1e-6);
    }

    rig.load().get_remote_data();
    // Here the JSON holds a real line feed, which becomes a space and does not start a new row.
    rig.show(R"({"t":"Hello\nthere"})");
    EXPECT_NEAR(rig.leaf("Hello there").box.height(), full_size.height(), 1e-6);
}

// Pieces are appended to those passed in, so "b,,c" after "a" gives four, one of them empty. Empty
// text still gives one empty piece.
TEST(NoticeLines, AreSplitAtEachSeparatorKeepingEmptyPieces) {
    using Pieces = std::vector<std::string>;
    const std::tuple<const char*, const char*, Pieces, Pieces> cases[] = {
        {R"(one\ntwo)", R"(\n)", {}, {"one", "two"}},
        {R"(\nmiddle\n)", R"(\n)", {}, {"", "middle", ""}},
        {"", ",", {}, {""}},
        {"b,,c", ",", {"a"}, {"a", "b", "", "c"}},
        {"a\nb", R"(\n)", {}, {"a\nb"}},  // a real line feed is no separator
    };
    for (const auto& [text, separator, before, pieces] : cases) {
        EXPECT_EQ(services::my_split(text, separator, before), pieces) << text;
    }
}

TEST_F(Notice, WithNotificationsItCountsAsSeenOnlyOnceTheServerKnows) {
    show(R"({"t":"Hello","n":1})");
    // With n set, opening the bar is reported to the server. The report fails here, so the notice
    // stays unseen and may come again.
    fail("&action=open");
    EXPECT_FALSE(seen());

    load().get_remote_data();
    show(R"({"t":"Again","n":1})");
    EXPECT_FALSE(shows("Hello"));
    tap(leaf(close_button));
    // A bar that is closing must no longer react to a tap on its text.
    tap(leaf("Again"));
    EXPECT_EQ(engine.alerts.open(), nullptr);
    wait(51ms);
    EXPECT_THAT(requested_urls().back(), EndsWith("&fv=0&action=close"));
    // The answer to the open report marks the notice as seen, even though the bar has gone by
    // then.
    respond("&action=open", 200, "");
    EXPECT_TRUE(seen());
}

TEST_F(Notice, LeavingTheSceneEndsItForTheRun) {
    show(R"({"t":"Hello"})");
    // A second request is left pending so that leaving the scene has both a bar and a request to
    // end.
    load().get_remote_data();
    scenes.go_to("game", engine::SceneEffect::cross_fade, 200ms);
    // Checked before the cross fade has had time to run. This load() also shows that no new
    // request is made.
    EXPECT_FALSE(load().notice);
    EXPECT_FALSE(is_pending(notice_request));
    EXPECT_THAT(banner_calls, ElementsAre("hide", "show"));
}

TEST_F(Notice, LeadsToThePolicyThroughTheGateEvenIfItClosesMeanwhile) {
    shell.settings.parental_gate = true;
    show(R"({"t":"Hello","ttc":500,"pp":"https://policy.example/p"})");
    tap(leaf("Hello"));
    wait(20ms);
    // The last leaf is drawn in front, so the bar lies over the gate.
    EXPECT_EQ(engine.stage.leaves().back().text, "Hello");
    solve_gate();
    // Long enough for the gate's second and for the bar's 500 ms, so the alert is answered after
    // the bar has gone.
    wait(1001ms);
    EXPECT_FALSE(shows("Hello"));
    answer(2);
    EXPECT_THAT(opened_urls(), ElementsAre("https://policy.example/p"));
}

TEST_F(Notice, OpensOurOwnPolicyInPlaceOfAnOddAddressAndOnlyOnYes) {
    show(R"({"t":"Hello","pp":"file:///etc/passwd"})");
    // Of the three answers just button 2 opens the address, hence one opened address for three
    // taps.
    for (const int button : {1, 0, 2}) {
        tap(leaf("Hello"));
        answer(button);
    }
    EXPECT_THAT(opened_urls(), ElementsAre(shell.settings.privacy_policy_url));
}

TEST(EuAlert, ComesUntilItIsClosedWithItsButton) {
    ServicesRig rig;
    rig.shell.settings.coppa = true;
    services::EuPolicy policy(rig.shell);
    policy.show();
    EXPECT_THAT(rig.engine.alerts.open()->message, EndsWith("with our advertising partners."));
    rig.answer(2);
    EXPECT_THAT(rig.opened_urls(), ElementsAre(rig.shell.settings.eu_policy_url));
    // Following the link does not count as closing, so the alert comes back; button 1 writes the
    // file that keeps it away.
    policy.show();
    rig.answer(1);
    EXPECT_EQ(rig.engine.files.read("eu_policy.data"), "is_first_run<=>0~");
    policy.show();
    EXPECT_EQ(rig.engine.alerts.open(), nullptr);
}

TEST_F(Notice, TheBarAsksTheGateOnlyWhenTheFingerLiftsAndItsCloseButtonActsAtOnce) {
    shell.settings.parental_gate = true;
    show(R"({"t":"Hello"})");
    const engine::Point text = leaf("Hello").box.centre();
    down(text);
    wait(100ms);
    // The bar waits for the finger to lift, so that the same touch cannot go on into the gate.
    EXPECT_FALSE(gate_is_open());
    up(text);
    EXPECT_TRUE(gate_is_open());

    NoticeRig closing;
    closing.show(R"({"t":"Hello"})");
    const engine::Point close = closing.leaf(close_button).box.centre();
    closing.down(close);
    closing.wait(1s);
    EXPECT_FALSE(closing.shows("Hello"));
    // The bar closed under the finger, and lifting it must not count as a tap on the text.
    closing.up(close);
    EXPECT_EQ(closing.engine.alerts.open(), nullptr);
}

}  // namespace
