/*
 * Checks the banner strip, the house banner that fills it while no network does, and the panels. A
 * test describes the networks' behaviour in the rig, hands the library a settings document made of
 * entries, lets time pass and compares the recorded network calls. Reading the calls also clears
 * them, so a bare call of that function marks a fresh start. House banner tests additionally play
 * the server: they answer the settings first, then the banner description, then its picture.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* strip = "lib_ads/lib_ads_banner.png";
constexpr const char* built_in_banner = "lib_ads/house_banner_portrait.png";
constexpr const char* banner_path = "/serkova/banners.php";

Json banner(const char* provider, const char* edge = "top") {
    return entry(provider, {{"ty", "banner"}, {"yAlign", edge}});
}

Json panel(const char* provider) {
    return entry(provider, {{"ty", "panel"}});
}

class BannerTest : public testing::Test, public LibraryRig {
protected:
    // Banners have to be enabled before a test launches the library or applies a document.
    BannerTest() { shell.settings.banners_disabled = false; }

    void ask_for_house_banner() {
        launch();
        // The flag is cleared after the launch but before the settings arrive, because the banner
        // entry in that reply is what sets off the house banner request. Callers go on by
        // answering that request at banner_path.
        ads->banners.house_banner.zenori_banner_disabled = false;
        respond(settings_path, 200, document({banner("admob", "bottom")}).dump());
    }
};

TEST_F(BannerTest, NothingHappensWhereTheBuildDisablesThem) {
    shell.settings.banners_disabled = true;
    serve(document({banner("admob"), entry("vungle")}));
    calls();
    EXPECT_FALSE(ads->banners.show_banner());
    ads->banners.hide_banner();
    // The host's wish to hide is remembered even where banners are disabled, although no network
    // is called.
    EXPECT_TRUE(ads->banners.keep_banner_hidden);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_FALSE(shows(strip));
}

TEST_F(BannerTest, WalksUntilOneShowsAndRestsAfterAPassWithout) {
    networks["admob"].answers_at_once = networks["inmobi"].answers_at_once = false;
    serve(document({banner("admob", "bottom"), banner("inmobi")}), Unit::banner);
    EXPECT_THAT(calls(), ElementsAre("load_banner admob", "load_banner inmobi"));
    // The first entry asks for the bottom edge, and the strip is 60 high, so its top lies 60 above
    // the end of the visible area.
    EXPECT_NEAR(leaf(strip).box.top, engine.screen.visible().bottom - 60, 1e-6);
    EXPECT_FALSE(is_pending(banner_path));
    networks["inmobi"].answers_at_once = true;
    // After a pass in which every network refused, the unit rests for more than 89 s. The new
    // willingness of inmobi must not be noticed earlier.
    wait(89s);
    EXPECT_THAT(calls(), IsEmpty());
    wait(100s);
    EXPECT_THAT(calls(), ElementsAre("load_banner inmobi"));
}

TEST_F(BannerTest, ComesBackAfterAnAdUnlessTheHostHidIt) {
    networks["admob"].answers_at_once = networks["vungle"].answers_at_once = true;
    serve(document({banner("admob"), entry("vungle")}));
    calls();
    // Showing an ad takes the banner down first, and a second after the ad is closed the banner is
    // loaded anew, in the order expected below.
    show();
    EXPECT_FALSE(shows(strip));
    watch();
    wait(1s);
    EXPECT_THAT(calls(), ElementsAre("hide_banner admob", "show vungle", "load_banner admob"));
    EXPECT_EQ(leaf(strip).box.top, engine.screen.visible().top);

    // Now the host itself hides the banner, so the end of an ad must not bring it back. Only an
    // explicit show_banner does.
    ads->banners.hide_banner();
    watch();
    wait(1s);
    EXPECT_FALSE(shows(strip));
    calls();
    EXPECT_TRUE(ads->banners.show_banner());
    ads->banners.hide_banner({.destroy = true});
    // A network without destroy_banner gets hide_banner instead, so that its banner does not stay
    // on screen.
    networks["admob"].lacks = {Operation::destroy_banner};
    ads->banners.hide_banner({.destroy = true});
    EXPECT_THAT(calls(), ElementsAre("load_banner admob", "destroy_banner admob", "hide_banner admob"));
}

TEST(BannerStrip, MeetsItsEdgeOrReachesBeyondItInLandscape) {
    const struct {
        shell::Orientation orientation;
        const char* edge;
        double beyond;
    } cases[] = {{shell::Orientation::portrait, "top", 0},
                 {shell::Orientation::landscape, "top", 8},
                 {shell::Orientation::landscape, "bottom", 8}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.edge);
        LibraryRig rig;
        rig.shell.settings.banners_disabled = false;
        rig.shell.settings.orientation = each.orientation;
        rig.apply(document({banner("admob", each.edge)}));
        const engine::Rect box = rig.leaf(strip).box;
        const engine::Rect visible = rig.engine.screen.visible();
        // The difference is taken outwards for either edge, so a positive value means that the
        // strip reaches past the visible area. The string_view makes this compare the text, where
        // two plain pointers would compare addresses.
        EXPECT_NEAR(each.edge == std::string_view("top") ? visible.top - box.top : box.bottom - visible.bottom,
                    each.beyond, 1e-6);
    }
}

TEST_F(BannerTest, AHouseBannerThatCannotBeKeptIsNotTakenAsFetched) {
    // A directory with the name of the file makes it impossible to write the description. The date
    // of the last update must then stay unset, or no new fetch would be tried that day.
    std::filesystem::create_directory(device.directories().documents / "lib_ads_banner.json");
    ask_for_house_banner();
    respond(banner_path, 200, R"({"name": "spring", "url": "store.example/spring"})");
    EXPECT_FALSE(read_json("lib_ads_data.json").contains("last_banner_update"));
}

TEST_F(BannerTest, TheHouseBannerIsFetchedOnceADayAndYieldsToANetwork) {
    ask_for_house_banner();
    // The description names the picture, and the file asked for next is built from it: "spring"
    // with orientation and suffix becomes spring_portrait-hd.png.
    respond("/serkova/banners.php?app=quendalo_kids&store=play&orientation=portrait&suffix=-hd", 200,
            R"({"name": "spring", "url": "store.example/spring"})");
    respond("/serkova/banners/spring_portrait-hd.png", 200, png({720, 100}), "image/png");
    EXPECT_NEAR(leaf("spring_portrait.png").box.bottom, engine.screen.visible().bottom, 1e-6);
    EXPECT_EQ(read_json("lib_ads_banner.json")["name"], "spring");

    forget_events();
    // On the same day the stored banner is shown again without a request.
    ads->banners.show_zenori_banner(true);
    EXPECT_THAT(requested_urls(), IsEmpty());
    tap(leaf("spring_portrait.png"));
    // The address in the description has no scheme, so https is put in front of it.
    EXPECT_THAT(opened_urls(), ElementsAre("https://store.example/spring"));
    EXPECT_THAT(plugin_calls("analytics.app"),
                ElementsAre(HasSubstr(R"("crosspromo_banner",{"play":"quendalo_kids"})")));

    wait(1s);
    // A network's banner has now loaded. The house banner gives way to it and cannot be shown
    // again over it.
    fill();
    EXPECT_FALSE(ads->banners.show_zenori_banner(true));
    EXPECT_FALSE(shows("spring_portrait.png"));
}

TEST_F(BannerTest, TheHouseBannerTakesNoPathForANameAndStaysAwayOnceHidden) {
    ask_for_house_banner();
    // The name becomes part of a file name and an address, so one containing a path is refused: no
    // picture is requested, nothing is stored and the built-in banner is shown.
    respond(banner_path, 200, R"({"name": "../../session", "url": "store.example"})");
    EXPECT_TRUE(shows(built_in_banner));
    EXPECT_FALSE(engine.http.busy());
    EXPECT_FALSE(engine.files.exists("lib_ads_banner.json"));

    ads->banners.show_zenori_banner(true);
    // The host hides the banner while the second request is still under way. Its failure, which
    // would normally lead to the built-in banner, must not put anything on screen.
    ads->banners.hide_banner();
    fail(banner_path);
    EXPECT_FALSE(shows(built_in_banner));
}

TEST_F(BannerTest, AHouseBannerPictureThatFailsIsNotAskedForAgain) {
    ask_for_house_banner();
    respond(banner_path, 200, R"({"name": "spring", "url": "store.example"})");
    respond("spring_portrait", 404, "");
    // An idle connection means that the 404 has not led to another attempt.
    EXPECT_FALSE(engine.http.busy());
}

TEST_F(BannerTest, APanelWaitsForItsHostAndCanBeHeldBackOnce) {
    networks["admob"].answers_at_once = true;
    apply(document({panel("kidoz"), panel("inmobi"), entry("admob")}));
    // This refusal comes before any load was asked for, so it must not count: kidoz is still the
    // first to be tried.
    raise(Unit::panel, "kidoz", AdAction::preload, false);
    wait(7s);
    fill(false);
    // Kidoz has refused and inmobi has filled, but no show_panel call may follow until the host
    // asks for the panel.
    fill();
    EXPECT_THAT(calls(), ElementsAre("load_panel kidoz", "load_panel inmobi"));
    EXPECT_TRUE(ads->panels.show_panel());
    wait(2s);
    ads->interstitials.show_interstitial("go", {.force = true, .disable_panel_next = true});
    // The interstitial was shown with disable_panel_next, which swallows exactly one show. The
    // next one goes through again.
    EXPECT_FALSE(ads->panels.show_panel(false, true));
    EXPECT_TRUE(ads->panels.show_panel(false, true));
    EXPECT_THAT(calls(), ElementsAre("show_panel inmobi", "load admob", "hide_panel kidoz", "hide_panel inmobi",
                                     "show admob", "show_panel inmobi"));
    ads->panels.hide_panel();
    // After the host has hidden the panel, a show with these arguments must not bring it back.
    EXPECT_FALSE(ads->panels.show_panel(false, true));
}

TEST_F(BannerTest, APanelThatLoadsAtOnceButCannotBeShownEndsTheWalk) {
    networks["kidoz"] = {.answers_at_once = true, .lacks = {Operation::show_panel}};
    apply(document({panel("kidoz")}));
    ads->panels.show_panel();
    wait(5s);
    // A single load is expected. If the failed show led straight to the next load, a network that
    // fills at once would keep the walk going round for ever.
    EXPECT_THAT(calls(), ElementsAre("load_panel kidoz"));
}

TEST_F(BannerTest, BannersAndPanelsGoPastANetworkThatCannotLoadThem) {
    networks["admob"].lacks = {Operation::load_banner, Operation::load_panel};
    serve(document({banner("admob"), banner("inmobi"), panel("admob"), panel("kidoz")}), Unit::panel);
    EXPECT_THAT(calls(), ElementsAre("load_banner inmobi", "load_panel kidoz"));
}

}  // namespace
}  // namespace lib_ads
