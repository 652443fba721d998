/*
 * Runs the ad provider on a simulated device while the tests play the server. A load asks for a
 * creative, then for its layout unless the cache has one that is new enough, then for the pictures
 * the cache lacks; tests answer the newest waiting request to move this chain on. Two listeners
 * record the core ad events and the latest native event of each name, to be compared with the
 * addresses requested. Files written before a load act as the cache of an earlier run.
 */
#include <algorithm>
#include <fmt/core.h>

#include "engine/core/native_event.hpp"
#include "lib_ads/house/lib_ads_zenori.hpp"
#include "services/parental_gate.hpp"
#include "support/shell_rig.hpp"

namespace lib_ads::house {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// The tokens were made with `openssl enc -aes-256-cbc -base64 -A`, from the key and IV that cipher.hpp describes.
constexpr const char* advertising_id = "3f2b8c1e-5d4a-4e6f-9a7b-0c1d2e3f4a5b";
// With a fixed key and IV the same text gives the same token each time, so the tests can compare
// whole addresses with these literals.
const std::string id_token = "OF3EqxcghGgdZiE/b9UC003qFGbTLCjLuDEl4AUq+Pn/uUSFbVkLxf5olVJ/lI/J";
const std::string cakes_token =
    "OF3EqxcghGgdZiE/b9UC003qFGbTLCjLuDEl4AUq+PkymD7R4jvGYFjiR2kf6lWIFtn2EWcNxWtkzhBOESgJUw==";
const std::string balloons_token =
    "OF3EqxcghGgdZiE/b9UC003qFGbTLCjLuDEl4AUq+Pl+yS+n/edZq/fZRtpEvap8U+UBQFAKCQESbP2gJX0ahQ==";
// What the address carries when the device has no advertising id.
const std::string nil_id_token = "FQWvIGakAHToJRd2DaKRq5MIpf8qv4WZ375A5qeeXn/x8hMOyD+YtaeWQR0wXsXJ";

// Of the two show flags only the false one hides its value: the stars for 4.5 are drawn although
// rating_show is 0, but the count of 120 is not. The picture's address has no scheme, and the
// provider adds one, http on the Android devices here and https on the iPhone.
const Json creative_answer = Json::parse(R"({"success": true, "request_id": 71, "assets": {
    "template": "card", "tpl_version": 3, "assets": {"picture": "cdn.example/x/pic.png"},
    "url": "https://store.example/balloons", "sku": "example.balloons",
    "rating_show": 0, "rating_value": "4.5", "users_show": false, "users_value": 120}})");
// The version is text here and a number in the creative's answer, and the two still compare as
// equal. The "close" rectangle matters: a creative with nothing that closes it is not shown.
const Json template_answer = Json::parse(R"({"success": true, "template": {"version": "3", "layout": {"items": [
    {"asset": "picture", "w": 100, "h": 100, "touch_id": "action"}, {"type": "rating", "y": 100},
    {"type": "rect", "w": 20, "h": 20, "x": 140, "y": -200, "touch_id": "close"}]}}})");

// Works on its own copy, so the shared answers stay unchanged. A merge patch reaches into nested
// objects and removes a key that it sets to null, which is how cases drop tpl_version or
// request_id.
Json patched(Json answer, const char* patch) {
    answer.merge_patch(Json::parse(patch));
    return answer;
}

/// The provider on a device, and the server's side of the talk.
class House : public test::ShellRig {
public:
    // The provider is built last, once the settings are in place, the shell has started and the
    // advertising id is set. Passing std::nullopt as the id gives a device that has none.
    explicit House(const test::Options& options = {.device = "android-small"}, bool debug = false,
                   std::optional<std::string> id = advertising_id)
        : ShellRig(shell::Edition::play, debug, options) {
        shell.settings.house_ad_server = "xp.example";
        shell.settings.sku = "example.cakes";
        shell.start();
        utils.ADID = std::move(id);
        ads.emplace(shell, utils, gate);
    }

    /// Starts the provider, if need be, and a load.
    void load() {
        // Records the referrer as already confirmed, so init() sends no request for it and the
        // creative request is the only one waiting.
        write_document("laz_ref.json", R"({"checked": true})");
        ads->init({});
        // Drops the requests made so far, so a test sees those of this load alone. The list of
        // answers belongs to this class and has to be cleared separately; forget_events() leaves
        // it as it is.
        forget_events();
        answers.clear();
        ads->load_interstitial(hook);
    }
    // There has to be a waiting request, since back() on an empty list is undefined.
    [[nodiscard]] engine::RequestId newest() const { return transport.pending().back().id; }
    void serve(const Json& answer, int status = 200) { respond(newest(), status, answer.dump()); }
    void serve_image(int status = 200, const char* type = "image/png") { respond(newest(), status, png({4, 4}), type); }
    // Each answer makes the provider send the request that the next line answers, so the order
    // matters. The cache must lack both the layout and the picture: what is cached is not asked
    // for, and a later answer would then find no request.
    void load_fully(const Json& layout_answer = template_answer) {
        load();
        serve(creative_answer);
        serve(layout_answer);
        serve_image();
    }

    services::ParentalGate gate{shell};
    AdsUtils utils{shell};
    // An optional, so that the constructor can set up the shell before it builds the provider. It
    // is declared after the gate and the utils it is built from, and so is destroyed before them.
    std::optional<HouseAds> ads;
    HookEntry hook{.p = house_provider, .pid = "cakes"};
    /// The core ad events, as "action", "action ok" or "action: info".
    std::vector<std::string> answers;
    /// The fields of the latest native event of each name.
    std::map<std::string, Json> raised;

private:
    // The subscriptions are declared last and therefore destroyed first, while the lists that
    // their callbacks write to still exist.
    engine::Subscription core_events_ = engine.bus.listen<AdEvent>([this](const AdEvent& event) {
        answers.push_back(fmt::format("{}{}{}", name_of(event.action), event.success ? " ok" : "",
                                      event.info ? ": " + *event.info : ""));
    });
    engine::Subscription native_events_ = engine.bus.listen<engine::NativeEvent>(
        [this](const engine::NativeEvent& event) { raised[event.name] = event.fields; });
};

TEST(HouseAds, LoadsShowsAndReportsACreative) {
    House house;
    house.hook.url_params = "&campaign=7";
    house.load_fully();
    const engine::BuildInfo& build = house.engine.config.build;
    // The part that the requests to the ad server have in common. The hook's url_params follow it
    // on the creative request only, not on the layout request or the reports.
    const std::string base = fmt::format(
        "http://xp.example/zenori_xp.php?o=portrait&s=play&aaid={}&w=320&h=480&a=cakes&q=&app_version=1.50"
        "&app_version_string={}&build={}&api=19",
        id_token, build.version, build.engine_build);
    // The stages of a load in order: creative, layout, picture, and then the report that it is
    // loaded, with the creative's request_id.
    EXPECT_THAT(house.requested_urls(), ElementsAre(base + "&campaign=7", base + "&tpl=card",
                                                    "http://cdn.example/x/pic.png", base + "&cn=loaded&rid=71"));
    // Only the template object is cached, without the success flag around it.
    EXPECT_EQ(house.read_json("xpcache/card"), template_answer["template"]);

    // The creative is still loaded, so a second load answers at once and sends nothing. Showing
    // twice likewise displays and reports it once.
    house.forget_events();
    house.ads->load_interstitial(house.hook);
    EXPECT_TRUE(house.ads->is_interstitial_loaded());
    house.ads->show_interstitial(house.hook);
    house.ads->show_interstitial(house.hook);
    EXPECT_TRUE(house.shell.back_key.KEY_EVENT_BLOCKED());
    // The star found here is the half-filled fifth of 4.5: frame 1 + 5.
    EXPECT_EQ(house.leaf("lib_ads/lib_ads_zenori/star_rate.png").frame, 6);
    EXPECT_FALSE(house.shows("120"));
    EXPECT_EQ(house.leaf("xpcache/pic.png").box.centre(), house.engine.screen.centre());

    house.tap(house.leaf("xpcache/pic.png"));
    EXPECT_THAT(house.opened_urls(), ElementsAre("https://store.example/balloons"));
    EXPECT_THAT(house.requested_urls(),
                ElementsAre(base + "&cn=displayed&rid=71", base + "&cn=clicked&rid=71&asku=" + balloons_token));
    // A click also closes the creative, so "closed" follows "clicked" and the back key is
    // released.
    EXPECT_THAT(house.answers, ElementsAre("preload ok", "preload ok: already loaded", "is_loaded ok", "displayed",
                                           "clicked", "closed"));
    EXPECT_FALSE(house.shell.back_key.KEY_EVENT_BLOCKED());
}

TEST(HouseAds, TheBackingKeepsTouchesFromTheGameUntilTheCreativeCloses) {
    House house;
    int touches = 0;
    // This rectangle covers more than the screen and takes each touch that gets through to the
    // game. It counts the ends of touches, so one tap adds one.
    house.engine.stage.root().add<engine::Rectangle>(engine::Size{2000, 2000}).on_touch([&](const auto& event) {
        touches += event.is_over() ? 1 : 0;
        return true;
    });
    house.load_fully();
    house.ads->show_interstitial(house.hook);
    // No item of the creative lies in this corner, so the backing alone has to stop the tap.
    house.tap({5, 5});
    EXPECT_EQ(touches, 0);
    // A new creative swallows keys for its first second, so the back key would not close it
    // earlier.
    house.wait(1s);
    house.key("back");
    house.tap({5, 5});
    EXPECT_EQ(touches, 1);
    EXPECT_THAT(house.answers, ElementsAre("preload ok", "displayed", "closed"));
}

TEST(HouseAds, ATallSharpScreenAsksForItsSafeHeightAndHdImages) {
    House house({.device = "iphone"}, false, std::nullopt);
    house.load_fully();
    const auto urls = house.requested_urls();
    // The height is written with 14 significant digits, so a fraction such as 629.333... keeps 11
    // places.
    EXPECT_THAT(urls.at(0), HasSubstr("&aaid=" + nil_id_token + "&w=320&h=629.33333333333&a=cakes&q=-hd&"));
    EXPECT_THAT(urls.at(0), Not(HasSubstr("&api=")));
    // The suffix goes in front of the extension, both in the address and in the cache.
    EXPECT_EQ(urls.at(2), "https://cdn.example/x/pic-hd.png");
    EXPECT_TRUE(house.engine.files.exists("xpcache/pic-hd.png"));
    house.ads->show_interstitial(house.hook);
    // The stage still names the picture without the suffix.
    EXPECT_TRUE(house.shows("xpcache/pic.png"));
}

TEST(HouseAds, FetchesOnlyWhatTheCacheLacks) {
    const struct {
        const char* cached;
        const char* patch;
        bool asks;
    } cases[] = {
        {R"({"version": 3})", R"({"assets": {"tpl_version": "3"}})", false},
        {R"({"version": "10"})", "{}", false},
        {R"({"version": 3})", R"({"assets": {"tpl_version": 4}})", true},
        {R"({"version": 3})", R"({"assets": {"tpl_version": null}})", true},
        {R"({"version": )", "{}", true},
    };
    for (const auto& [cached, patch, asks] : cases) {
        SCOPED_TRACE(std::string(cached) + patch);
        House house;
        house.write_document("xpcache/card", cached);
        // With the picture already cached, the load is complete as soon as the layout is settled.
        house.write_document("xpcache/pic.png", house.png({4, 4}));
        house.load();
        // A status of 304 with a body is accepted just like 200.
        house.serve(patched(creative_answer, patch), 304);
        ASSERT_EQ(house.is_pending("&tpl=card"), asks);
        if (asks) {
            // A success of 1 counts as well as true.
            house.serve(patched(template_answer, R"({"success": 1})"));
            EXPECT_EQ(house.read_json("xpcache/card"), template_answer["template"]);
        }
        EXPECT_THAT(house.answers, ElementsAre("preload ok"));
    }
}

TEST(HouseAds, AnImageIsCachedOnlyWhenItDecodesWithinAFullHdScreen) {
    // This outer rig only draws the pictures for the table. Each case runs on a fresh one of the
    // same name, which hides it.
    House house;
    const std::string whole = house.png({4, 4});
    // The limit of 720 by 1408 is inclusive, and each side is checked by itself: 721 by 8 is
    // refused although it has few pixels. Each body claims to be a PNG, so only decoding it can
    // tell the bad ones, such as a picture cut in half, which still begins like a good one.
    const struct {
        int status;
        std::string body;
        bool cached;
    } cases[] = {
        {200, whole, true},
        {304, whole, true},
        {200, house.png({720, 1408}), true},
        {200, "", false},
        {304, "", false},
        {200, "\x89PNG\r\n\x1a\n and then garbage", false},
        {200, "<html><body>Not found</body></html>", false},
        {200, whole.substr(0, whole.size() / 2), false},
        {200, house.png({721, 8}), false},
        {200, house.png({8, 1409}), false},
        {200, house.png({1500, 1500}), false},
    };
    for (const auto& [status, body, cached] : cases) {
        SCOPED_TRACE(testing::Message() << status << " " << body.size() << " bytes");
        House house;
        house.load();
        house.serve(creative_answer);
        house.serve(template_answer);
        house.respond(house.newest(), status, body, "image/png");
        EXPECT_EQ(house.engine.files.exists("xpcache/pic.png"), cached);
        if (cached) {
            EXPECT_THAT(house.answers, ElementsAre("preload ok"));
            continue;
        }
        EXPECT_THAT(house.answers, ElementsAre("preload: asset image error"));
        EXPECT_EQ(house.raised[status_event]["url"], "http://cdn.example/x/pic.png");
        // After the failed load there is nothing to show, so the back key stays free.
        house.ads->show_interstitial(house.hook);
        EXPECT_FALSE(house.shell.back_key.KEY_EVENT_BLOCKED());

        // The next load asks for the picture again.
        house.load();
        // The failed load did cache its layout, so the creative's answer leads straight to the
        // picture.
        house.serve(creative_answer);
        ASSERT_TRUE(house.is_pending("/x/pic.png"));
        house.serve_image();
        EXPECT_THAT(house.answers, ElementsAre("preload ok"));
    }
}

TEST(HouseAds, APictureMayFillATallPhonesSafeAreaAtTheHdScale) {
    // Twice the screen height of 711.11 is 1422.2, rounded up to 1423. That exceeds the 1408
    // allowed on the small device, so the taller screen raises the limit.
    for (const auto& [height, cached] : {std::pair{1423, true}, {1424, false}}) {
        House house({.device = "android-phone"});
        house.load();
        house.serve(creative_answer);
        ASSERT_THAT(house.requested_urls().at(0), HasSubstr("&w=320&h=711.11111111111&"));
        house.serve(template_answer);
        house.respond(house.newest(), 200, house.png({720, height}), "image/png");
        EXPECT_EQ(house.engine.files.exists("xpcache/pic-hd.png"), cached) << height;
    }
}

TEST(HouseAds, APictureThatWasCachedBrokenIsFetchedAgain) {
    House house;
    house.write_document("xpcache/card", template_answer["template"].dump());
    // The file exists but is no picture, so a check for its presence alone would take it as cached
    // and the creative would be shown without it.
    house.write_document("xpcache/pic.png", "<html>");
    house.load();
    house.serve(creative_answer);
    ASSERT_TRUE(house.is_pending("/x/pic.png"));
    house.serve_image();
    house.ads->show_interstitial(house.hook);
    EXPECT_TRUE(house.shows("xpcache/pic.png"));
    EXPECT_THAT(house.answers, ElementsAre("preload ok", "displayed"));
}

TEST(HouseAds, EveryFailedLoadEndsInOneNoFillAndCachesNoImage) {
    using Step = std::function<void(House&)>;
    // Builds a step that answers with a changed creative. The step keeps only the pointer to the
    // patch, which is enough because the patches are string literals and live as long as the
    // program.
    const auto creative = [](const char* patch) -> Step {
        return [=](House& house) { house.serve(patched(creative_answer, patch)); };
    };
    const Step offer = creative("{}");
    const Step layout = [](House& house) { house.serve(template_answer); };
    const Step refuse = [](House& house) { house.serve({{"success", false}, {"info", "capped"}}); };
    const Step garbage = [](House& house) { house.respond(house.newest(), 200, "<html>"); };
    const Step not_found = [](House& house) { house.serve_image(404); };
    // 206 is a success in HTTP, but it brings only part of a file, so the provider refuses it for
    // a picture.
    const Step partial = [](House& house) { house.serve_image(206); };
    const Step jpeg = [](House& house) { house.serve_image(200, "image/jpeg"); };
    // The transport's error text becomes the info of the answer, word for word.
    const Step cut = [](House& house) {
        house.finish(house.newest(), {.is_error = true, .error = "Couldn't connect to server"});
    };
    const Step silent = [](House& house) { house.fail(house.newest()); };
    // A file below this path turns "card" into a folder, so the layout cannot be stored under that
    // name.
    const Step obstruct = [](House& house) { house.write_document("xpcache/card/in_the_way", ""); };
    // The steps run in order and the last one makes the load fail. A template name with a path or
    // a line break is refused before the layout is asked for, whereas bad picture names come up
    // only after the layout has arrived. A creative's answer in place of a layout fails too, as it
    // holds no template.
    const struct {
        std::vector<Step> steps;
        std::string info;
        // A field that the native status event must carry as well; null means that this is not
        // checked.
        const char* also = nullptr;
    } cases[] = {
        {{cut}, "Couldn't connect to server"},
        {{silent}, "Network error"},
        {{not_found}, "creative status: 404", "url"},
        {{refuse}, "Creative request failed", "details"},
        {{garbage}, "Creative request failed"},
        {{creative(R"({"assets": 5})")}, "Error: template failed"},
        {{creative(R"({"assets": {"template": "../session.dat"}})")}, "Error: template failed"},
        {{creative(R"({"assets": {"template": "a\nb"}})")}, "Error: template failed"},
        {{offer, not_found}, "template status: 404", "url"},
        {{offer, refuse}, "Error: layout template failed", "details"},
        {{offer, offer}, "Error: layout template failed"},
        {{offer, obstruct, layout}, "Error: template failed"},
        {{creative(R"({"assets": {"assets": null}})"), layout}, "Error: missing assets data"},
        {{creative(R"({"assets": {"assets": {"z": "x/.."}}})"), layout}, "Error: bad asset datax/.."},
        {{creative(R"({"assets": {"assets": {"z": "x/a.jpg"}}})"), layout}, "Error: bad asset datax/a.jpg"},
        {{creative(R"({"assets": {"assets": {"z": "..\\a.png"}}})"), layout}, "Error: bad asset data..\\a.png"},
        {{offer, cut}, "Couldn't connect to server"},
        {{offer, layout, cut}, "Couldn't connect to server"},
        {{offer, layout, not_found}, "asset status: 404", "url"},
        {{offer, layout, partial}, "asset status: 206", "url"},
        {{offer, layout, jpeg}, "asset content_type error: image/jpeg", "url"},
    };
    for (const auto& [steps, info, also] : cases) {
        SCOPED_TRACE(info);
        House house;
        house.load();
        for (const Step& step : steps) {
            step(house);
        }
        // Showing after a failed load must add no second answer to the list.
        house.ads->show_interstitial(house.hook);
        EXPECT_THAT(house.answers, ElementsAre("preload: " + info));
        EXPECT_TRUE(also == nullptr || house.raised[status_event].contains(also));
        // With no request left waiting, no late reply can produce another answer either.
        EXPECT_THAT(house.transport.pending(), IsEmpty());
        EXPECT_FALSE(house.engine.files.exists("xpcache/pic.png"));
    }
}

TEST(HouseAds, ANewLoadAbandonsTheOldOneAndKeepsTheFirstId) {
    House house;
    house.load();
    // Adds a second picture beside the first. They are fetched one at a time, so this one has not
    // been asked for when the new load arrives, and it must not be asked for later.
    house.serve(patched(creative_answer, R"({"assets": {"assets": {"queued": "cdn.example/queued.png"}}})"));
    house.serve(template_answer);
    // The provider keeps the id of the first load, so the address below still says "cakes".
    house.hook.pid = "other";
    house.load();
    EXPECT_THAT(house.cancelled_urls(), ElementsAre(EndsWith("/pic.png")));
    // The layout is cached by now, so the picture comes next. The patch removes request_id, and
    // the report then writes "nil".
    house.serve(patched(creative_answer, R"({"request_id": null})"));
    house.serve_image();
    EXPECT_THAT(house.requested_urls(),
                ElementsAre(HasSubstr("&a=cakes&"), EndsWith("/pic.png"), EndsWith("&cn=loaded&rid=nil")));
}

TEST(HouseAds, AClickCountsForTheCreativeOnScreenThoughTheNextIsLoaded) {
    House house;
    house.load_fully();
    house.ads->show_interstitial(house.hook);
    house.load();
    // Layout and picture are cached, so this answer completes the second load while the first
    // creative is still on screen. The click must report 71 and the first sku, not the values that
    // arrived last.
    house.serve(patched(creative_answer, R"({"request_id": 72, "assets": {"sku": "example.rockets"}})"));
    house.tap(house.leaf("xpcache/pic.png"));
    EXPECT_THAT(house.requested_urls(), Contains(EndsWith("&cn=clicked&rid=71&asku=" + balloons_token)));
}

TEST(HouseAds, AFailedShowReachesNeitherTheLibraryNorTheServer) {
    const Json no_close = template_answer["template"]["layout"]["items"][0];
    // All of these load well, because the layout is not checked until the creative is shown. It is
    // then read from the cache, so losing that file is a data error. In the last case the picture
    // is the only thing that closes the creative, and without its file nothing can.
    const struct {
        Json layout;
        const char* lost;
        const char* info;
    } cases[] = {
        {nullptr, nullptr, "Creative creation error"},
        {template_answer["template"]["layout"], "xpcache/card", "Creative data error"},
        {{{"items", {no_close}}}, nullptr, "Creative creation error"},
        {{{"items", {no_close, {{"asset", "picture"}, {"touch_id", "close"}}}}},
         "xpcache/pic.png",
         "Creative creation error"},
    };
    for (const auto& [layout, lost, info] : cases) {
        SCOPED_TRACE(info);
        House house;
        house.load_fully({{"success", true}, {"template", {{"version", 3}, {"layout", layout}}}});
        if (lost != nullptr) {
            house.engine.files.remove(lost);
        }
        house.forget_events();
        house.ads->show_interstitial(house.hook);
        // The failure is told only through this native event; the core events and the server hear
        // nothing of it.
        EXPECT_EQ(house.raised[status_event]["status"], "display_error");
        EXPECT_EQ(house.raised[status_event]["info"], info);
        // The failed creative is given up. This query adds the plain "is_loaded" to the answers
        // below.
        EXPECT_FALSE(house.ads->is_interstitial_loaded());
        EXPECT_THAT(house.answers, ElementsAre("preload ok", "is_loaded"));
        EXPECT_THAT(house.requested_urls(), IsEmpty());
        EXPECT_FALSE(house.shell.back_key.KEY_EVENT_BLOCKED());
        house.wait(1s);
        EXPECT_FALSE(house.shows("xpcache/pic.png"));
    }
}

TEST(HouseAds, StartsOnceAndOnlyWithACacheFolder) {
    House house;
    // A plain file under the folder's name keeps the provider from creating its cache, so the
    // start fails.
    house.write_document("xpcache", "a file in the folder's place");
    house.ads->init({.pid = "cakes"});
    house.ads->load_interstitial(house.hook);
    EXPECT_EQ(house.raised["lib_ads_event"]["success"], false);
    EXPECT_EQ(house.raised["lib_ads_event"]["info"], "Cache directory error");

    // With the obstacle gone a failed start can be repeated. The second init after it changes
    // nothing and sends no further request.
    house.engine.files.remove("xpcache");
    house.ads->init({.pid = "cakes"});
    house.ads->init({.pid = "cakes"});
    house.ads->load_interstitial({.p = house_provider});
    // Only the latest event of a name is kept, so this is the reply to the repeated init: a
    // success with a note.
    EXPECT_EQ(house.raised["lib_ads_event"], Json({{"action", "initialize"},
                                                   {"provider", "zenori"},
                                                   {"success", true},
                                                   {"ADID", advertising_id},
                                                   {"AAID", id_token},
                                                   {"AppId", "cakes"},
                                                   {"info", "Already inititalized"}}));
    EXPECT_THAT(house.requested_urls(), ElementsAre("http://xp.example/zenori_xp.php?ref=ref&asku=" + cakes_token));
    EXPECT_THAT(house.answers, ElementsAre("preload: not initialized"));
}

TEST(HouseAds, TheReferrerIsCheckedAtEachRunUntilTheServerConfirmsIt) {
    // The runs share this folder, so what one of them stores is found by the next. It is declared
    // first so that it outlives them.
    const test::TemporaryDirectory data;
    // Success under a status of 500 does not count, nor does a 200 that says false. Each round
    // first asserts that the request is sent again, which proves that the round before left the
    // referrer unconfirmed.
    for (const auto& [status, success] : {std::pair{500, true}, {200, false}, {200, true}}) {
        House house({.data_dir = data.path()});
        house.ads->init({});
        ASSERT_TRUE(house.is_pending("?ref=ref"));
        house.serve({{"success", success}}, status);
    }
    House house({.data_dir = data.path()});
    house.ads->init({});
    EXPECT_THAT(house.requested_urls(), IsEmpty());
}

TEST(HouseAds, OnlyADebugBuildClosesTheCreativeOnRequest) {
    for (const bool debug : {true, false}) {
        House house({}, debug);
        house.load_fully();
        house.ads->show_interstitial(house.hook);
        // In a debug build the flag is honoured, so the creative closes as if it had been clicked.
        // Otherwise the event has no effect.
        house.native("debug_close_creative", {{"clicked", true}});
        EXPECT_EQ(house.shows("xpcache/pic.png"), !debug);
        EXPECT_EQ(std::ranges::count(house.answers, "clicked"), debug ? 1 : 0);
    }
}

TEST(HouseAds, TheDebugLogHoldsNeitherATokenNorItsKey) {
    House house({}, true);
    house.ads->init({});
    // A failed referrer check and then a refused creative request, because the addresses of both
    // carry tokens.
    house.fail(house.newest());
    house.ads->load_interstitial(house.hook);
    house.serve({}, 500);
    // The address is logged only up to its query, and the tokens are in the query.
    EXPECT_THAT(house.log_lines(), Contains(EndsWith("xp.example/zenori_xp.php")));
    for (const std::string& hidden : {std::string(advertising_id), id_token, cakes_token}) {
        EXPECT_THAT(house.log_lines(), Not(Contains(HasSubstr(hidden))));
    }
}

TEST(HouseAds, TheDebugPanelWorksTheProviderByHand) {
    House house;
    // The panel takes its placement from this plugin, so the request names "trial" and not the id
    // in the fixture's hook.
    house.plugins.set_result("lib_ads.lib_ads_settings_test", "placement", {{"pid", "trial"}});
    house.ads->test(160, 100);
    // The order matters: asking for readiness before the start gives the "not initialized" below.
    // The load is left waiting, so it adds no answer.
    for (const char* button : {"interstitial ready?", "init zenori", "load interstitial"}) {
        house.tap(house.leaf(button));
    }
    EXPECT_THAT(house.answers, ElementsAre("is_loaded: not initialized"));
    EXPECT_TRUE(house.is_pending("&a=trial&"));
}

TEST(HouseAds, ListsTheInstalledAppsThatTheBridgeNames) {
    test::Rig rig;
    // The 7 is no text, so it is skipped and leaves no empty place between the commas.
    rig.plugins.set_result("zenoriLib", "getInstalledApps", {"example.cakes", 7, "example.balloons"});
    EXPECT_EQ(installed_apps_query(rig.plugins), "&ia=example.cakes,example.balloons");
}

}  // namespace
}  // namespace lib_ads::house
