// Feeds bytes to the readers of the files that the app keeps and of the answers of its servers. The first byte picks
// where the bytes go, the second how the rest of the world behaves; the whole app then plays a short round on the
// virtual host, so every reader is met in its real place. A crash, a sanitizer report or an unhandled error (also one
// that the app swallowed) is a finding: the target aborts.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ads.hpp"
#include "app/app.hpp"
#include "drive/player.hpp"
#include "services/eu_policy.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Json;

// Decides when the bytes come in: written to disk before the app starts, or sent as the body of
// the first request that matches.
enum class Place { state_file, answer };

struct Target {
    Place place;
    /// The file in the documents directory, or a part of the request's address.
    std::string_view name;
    // Read for answers alone; a state file is written without it.
    std::string_view content_type = "application/json";
};

// New entries go at the end, so that the committed inputs keep their meaning.
constexpr std::array targets{
    Target{Place::state_file, "session.dat"},
    Target{Place::state_file, "options.data"},
    Target{Place::state_file, "eu_policy.data"},
    Target{Place::state_file, "gdpr_notice.json"},
    Target{Place::state_file, "crosspromo_v3.json"},
    Target{Place::state_file, "crosspromo_v3_version_local.json"},
    Target{Place::state_file, "lib_ads_settings.json"},
    Target{Place::state_file, "lib_ads_data.json"},
    Target{Place::state_file, "lib_ads_banner.json"},
    Target{Place::state_file, "adid.json"},
    Target{Place::state_file, "laz_ref.json"},
    Target{Place::state_file, "xpcache/card"},
    Target{Place::state_file, "xpcache/close_button-hd.png"},
    Target{Place::state_file, "a.png"},
    Target{Place::answer, "/ads/get_settings_v3.php"},
    Target{Place::answer, "/get_gdpr_config.php"},
    Target{Place::answer, "/serkova/list.php"},
    Target{Place::answer, "/c/zenori_rc.php"},
    Target{Place::answer, "/zenori_xp.php?o="},
    Target{Place::answer, "&tpl="},
    Target{Place::answer, "/serkova/banners.php"},
    Target{Place::answer, "/cross_v3/picture.png", "image/png"},
    Target{Place::answer, "/icons/a.png", "image/png"},
    Target{Place::answer, "/zenori_xp.php?ref="},
};

// Sent for addresses with "&tpl=". The assets named here, "picture" and "close", are the keys that
// `house_offer` gives addresses for, and version 1 agrees with its `tpl_version`; change them
// together.
constexpr std::string_view card_template = R"({"success": true, "template": {"version": 1, "layout": {
    "blocks": [{"h": 90}, {}],
    "items": {
        "backdrop": {"z": 1, "layer": "back", "asset": "picture", "blur": true, "touch_id": "block"},
        "card":     {"z": 2, "group": "card", "type": "rect", "w": 216, "h": 346, "y": 31},
        "picture":  {"z": 3, "group": "card", "asset": "picture", "w": 192, "h": 260, "touch_id": "action"},
        "rating":   {"z": 4, "group": "card", "type": "rating", "x": 20, "y": 151, "font_color": [0.4, 0.4, 0.4]},
        "arrange":  {"z": 5, "type": "control", "object": "groups", "object_id": "card",
                     "position": "relative", "block": 1, "align_mode": "space", "align_y": 0.3},
        "close":    {"z": 6, "layer": "front", "asset": "close", "w": 38, "h": 38, "touch_id": "close",
                     "position": "relative", "right": true, "top": true, "offset_x": -10, "offset_y": 10}}}}})";

constexpr std::string_view crosspromo_list = R"({"version": 2, "games": [
    {"app_id": "a", "app_name": "Game a", "url_icon": "cdn.example/icons/a.png",
     "url_icon_hd": "cdn.example/icons/a.png", "url_store": "store.example/a"}]})";

// The offer that leads to the card: it names the template and its version, and gives the pictures'
// addresses. Those end in .png, so `answer` serves them with `picture_`.
Json house_offer() {
    return {
        {"success", true},
        {"request_id", "r1"},
        {"assets",
         {{"template", "card"},
          {"tpl_version", 1},
          {"url", "https://store.example/balloons"},
          {"rating_show", true},
          {"rating_value", 4.4},
          {"users_show", true},
          {"users_value", 1567890},
          {"assets",
           {{"picture", "cdn.example/cross_v3/picture.png"}, {"close", "cdn.example/cross_v3/close_button.png"}}}}}};
}

/// The whole app on the virtual host, with servers that answer well but for the one request under test.
class Round {
public:
    // The order matters. The listener is in place before the player exists, so an error during
    // start-up aborts too. The file under test is written before the player is made, so that the
    // app finds it when it starts.
    Round(const Target& target, std::string_view bytes, bool network_down)
        : target_(target),
          bytes_(bytes),
          network_down_(network_down),
          errors_(host_.journal.listen([](const Json& event) {
              if (event.value("kind", "") == "error") {
                  std::fprintf(stderr, "unhandled error: %s\n", event.dump().c_str());
                  std::abort();
              }
          })) {
        if (target.place == Place::state_file) {
            engine::Files files(host_.device.directories());
            (void)files.make_directory("xpcache");
            (void)files.write(target.name, bytes);
        }
        // `player_` is optional just so that its construction can wait until this point.
        player_.emplace(host_, build_);
        picture_ = host_.engine.files.read("cross_v3/close_button.png", engine::Directory::resources).value_or("");
    }

    // Walks through the app in a fixed order, with waits long enough for requests to go out and be
    // answered. Taps on things that are not shown do nothing, so a round goes on to the end even
    // when the input changed which screens appear.
    void play() {
        wait(3s);  // the menu, the remote switches and the privacy notice
        (void)services::EuPolicy(player_->app().shell()).load_eu_privacy();
        wait(15s);  // the ad library, its settings and a house ad
        tap("cross_v3/more_zenori_games.png");
        wait(3s);
        (void)host_.key("back");
        // The pointer may be null, and then the banner step is left out.
        if (app::Ads* ads = player_->app().ads()) {
            ads->library.banners.show_zenori_banner(true);
        }
        wait(2s);
        tap("menu/button_start.png");
        wait(3s);
        tap("xpcache/close_button.png");
        wait(2s);
        (void)player_->execute("quit");
    }

private:
    // Taps the centre of the first leaf drawn from this file and stops, so the loop never goes on
    // over a stage that the tap may have changed. Without such a leaf it returns silently.
    void tap(std::string_view file) {
        for (const engine::Leaf& leaf : host_.engine.stage.leaves()) {
            if (leaf.file == file) {
                host_.tap(leaf.box.centre());
                return;
            }
        }
    }

    /// Lets time pass in steps, answering every request that comes.
    void wait(engine::Duration time) {
        // A wait of 3 s makes 30 steps of 100 ms. The inner loop runs until nothing is pending, so
        // a request started by an answer is served within the same step. Each path through
        // `answer` must therefore settle its request, or the loop would not end.
        for (auto left = time; left > 0ms; left -= step) {
            host_.wait(step);
            while (!host_.transport.pending().empty()) {
                // A copy, because answering changes the list that the front element belongs to.
                const auto request = host_.transport.pending().front();
                answer(request.id, request.url);
            }
        }
    }

    void answer(engine::RequestId id, const std::string& url) {
        // This comes before the network check, so the bytes arrive even when all other requests
        // fail. `answered_` limits them to the first match; later requests to the same address get
        // the usual answer.
        if (target_.place == Place::answer && !answered_ && url.find(target_.name) != std::string::npos) {
            answered_ = true;
            return host_.respond(id, 200, std::string(bytes_), std::string(target_.content_type));
        }
        if (network_down_) {
            return host_.fail(id);
        }
        // The order of the tests below counts, since an address can hold several of these parts.
        // "/zenori_xp.php?ref=" also contains "zenori_xp.php", so "?ref=" and "&tpl=" are tried
        // before the general offer.
        const auto has = [&url](std::string_view part) { return url.find(part) != std::string::npos; };
        if (has(".png")) {
            host_.respond(id, 200, picture_, "image/png");
        } else if (has("zenori_rc.php")) {
            host_.respond(id, 200, R"({"success": 1, "mg": 1, "rd": "0"})");
        } else if (has("get_gdpr_config.php")) {
            host_.respond(id, 200, R"({"t": "Hello", "ttc": 1000})");
        } else if (has("get_settings_v3.php")) {
            host_.respond(id, 200, ad_settings().dump());
        } else if (has("?ref=")) {
            host_.respond(id, 200, R"({"success": true})");
        } else if (has("&tpl=")) {
            host_.respond(id, 200, std::string(card_template));
        } else if (has("zenori_xp.php")) {
            host_.respond(id, 200, house_offer().dump());
        } else if (has("list.php")) {
            host_.respond(id, 200, std::string(crosspromo_list));
        } else if (has("banners.php")) {
            host_.respond(id, 200, R"({"name": "spring", "url": "store.example/spring"})");
        } else {
            host_.respond(id, 404, "");
        }
    }

    // Builds the settings around the app's own id, read from the running shell, or an empty string
    // when it has none. It needs `player_`, which holds since requests are answered only from
    // `play`, after construction.
    [[nodiscard]] Json ad_settings() const {
        const Json entry{{"p", "zenori"}, {"pid", "12"}, {"pr", 1}, {"ty", "interstitial"}, {"s", 1}};
        const auto& app_id = player_->app().shell().settings.more_games_app_id;
        return {{"a", app_id.value_or("")}, {"h", "play_button"}, {"s", {{"play", Json::array({entry})}}}};
    }

    static constexpr engine::Duration step = 100ms;

    // Refers to an entry of the static `targets` table, so it outlives the round. `bytes_` views
    // the caller's buffer, which must stay valid until `play` returns.
    const Target& target_;
    std::string_view bytes_;
    bool network_down_;
    bool answered_ = false;
    // The order of the members is part of the design: `host_` is initialised from `build_`, and
    // `errors_` listens to `host_`. Destruction runs backwards, so the player goes first, while
    // the listener and the host still exist.
    app::Build build_{.edition = shell::Edition::play};
    host::VirtualHost host_{drive::configured_for(build_, {.device = "android-phone"})};
    engine::Subscription errors_;
    std::optional<drive::Player> player_;
    std::string picture_;
};

}  // namespace

// Input shorter than the two choosing bytes is ignored. Each call builds a new `Round`, so no app
// state passes from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The remainder makes every first byte valid: with 24 entries, 38 gives 14, the settings
    // answer that follows the 14 state files.
    const Target& target = targets[data[0] % targets.size()];
    // Only the lowest bit counts, so 2 leaves the network up and 3 takes it down.
    const bool network_down = (data[1] & 1) != 0;
    // Input of exactly two bytes gives an empty view, which tests an empty file or an empty body.
    Round(target, std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2), network_down).play();
    return 0;
}
