#include "drive/monkey.hpp"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <span>
#include <utility>

#include "app/app.hpp"
#include "engine/core/json.hpp"
#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/house/creative_controller.hpp"

namespace drive {

using engine::Json;
using engine::Leaf;

namespace {

constexpr std::int64_t inputs_between_checks = 500;
/// Enough to take off, one by one, all that a child can put on a cake between two checks.
constexpr int homing_rounds = 600;
constexpr int homing_wait = 250;
constexpr int looks_for_the_game = 12;
/// Enough to take off a cake's toppings one by one.
constexpr int most_of_one_move = 40;
constexpr double reach_beyond_the_screen = 0.1;
constexpr std::string_view start_button = "menu/button_start.png";
/// Parts of the names of the pictures that a child takes for a way out.
constexpr std::array<std::string_view, 6> ways_out{"close", "cancel", "back_", "_back", "/back.", "home"};

/// Parts of the names of the pictures that a child takes for buttons.
constexpr std::array<std::string_view, 3> pressable_parts{"button", "navigator", "_menu_"};

constexpr std::array<int, 13> waits{0, 0, 1, 16, 17, 33, 100, 250, 500, 1000, 2000, 5000, 15000};
constexpr std::array<const char*, 9> keys{"back", "back", "back", "back", "q", "menu", "escape", "space", "a"};
constexpr std::array<int, 8> absences{0, 0, 1, 30, 3600, 90'000, 700'000, -120};
/// The native events that are not an outside network's.
constexpr std::array<const char*, 2> other_native_names{lib_ads::house::status_event, "ads_response"};
constexpr std::array<const char*, 6> ad_types{"interstitial", "rewardedVideo", "video",
                                              "banner",       "native_ad",     "rewarded_video"};
constexpr std::array<const char*, 14> ad_statuses{"loaded",
                                                  "noads",
                                                  "opened",
                                                  "closed",
                                                  "clicked",
                                                  "show_video_started",
                                                  "show_video_finished",
                                                  "show_video_aborted",
                                                  "show_video_error",
                                                  "failed",
                                                  "shown",
                                                  "init",
                                                  "displayed",
                                                  "error"};
/// What the plug-ins that were handed a listener tell it.
constexpr std::array<const char*, 12> plugin_answers{
    R"({"type":"login"})",
    R"({"type":"post_photo"})",
    R"({"type":"login","error":"The user cancelled."})",
    R"({"error":{}})",
    R"({"lib_notifications":"set_notification","text":"Come back!","delay":60,"group":"a","tag":"b"})",
    R"({"lib_notifications":"set_notification","delay":-5})",
    R"({"lib_notifications":"set_notification","text":7,"delay":"soon"})",
    R"({"lib_notifications":"set_notification","text":"Later","delay":1e300})",
    R"({"lib_notifications":"clear_notifications","arg":"a"})",
    R"({"lib_notifications":"cancel_notifications"})",
    R"({"result":{"ok":true}})",
    R"({"type":"interstitial","phase":"closed"})"};
constexpr std::array<const char*, 4> readiness_calls{"is_interstitial_loaded", "is_video_loaded", "is_banner_loaded",
                                                     "isLoaded"};

template <class T>
const T& pick(engine::Random& random, std::span<const T> from) {
    return from[static_cast<std::size_t>(random.integer(0, static_cast<int>(from.size()) - 1))];
}

template <class T, std::size_t N>
const T& pick(engine::Random& random, const std::array<T, N>& from) {
    return pick(random, std::span<const T>(from));
}

bool is_way_out(const Leaf& leaf) {
    const bool looks_so =
        std::ranges::any_of(ways_out, [&](std::string_view part) { return leaf.file.find(part) != std::string::npos; });
    // A close mark that is only a letter, as on the simulated ads.
    const bool reads_so = leaf.text == "X" || leaf.text == "Close";
    return leaf.alpha > 0.5 && (looks_so || reads_so);
}

/// The centre of that picture, when it is drawn opaque and nothing is drawn over that point.
std::optional<engine::Point> in_the_open(const std::vector<Leaf>& leaves, std::string_view file) {
    const auto found =
        std::ranges::find_if(leaves, [&](const Leaf& leaf) { return leaf.file == file && leaf.alpha == 1; });
    if (found == leaves.end()) {
        return std::nullopt;
    }
    const engine::Point centre = found->box.centre();
    const bool covered = std::any_of(std::next(found), leaves.end(),
                                     [&](const Leaf& leaf) { return leaf.alpha > 0 && leaf.box.contains(centre); });
    return covered ? std::nullopt : std::optional(centre);
}

/// What a look at the screen tells apart: the pictures, but not where they are.
std::vector<std::string> drawn_files(const std::vector<Leaf>& leaves) {
    std::vector<std::string> files;
    for (const Leaf& leaf : leaves) {
        files.push_back(leaf.file);
    }
    std::ranges::sort(files);
    return files;
}

std::string at(const char* command, engine::Point position) {
    return fmt::format("{} {:.1f} {:.1f}", command, position.x, position.y);
}

}  // namespace

/// A session, and what its answers have told about it.
class Monkey::Watch {
    std::unique_ptr<Session> session_;  // first, for the members made from it

public:
    Watch(std::unique_ptr<Session> session, const std::filesystem::path& answers_folder)
        : session_(std::move(session)),
          answers(answers_folder, session_->player.app().shell().settings, session_->host.engine) {}

    /// Carries out one command, adds it to `script`, and answers the failure that it shows, if any.
    std::optional<std::string> run(const std::string& command) {
        script.push_back(command);
        if (played) {
            played(command);
        }
        const Json answer = session_->player.execute(command);
        if (answer.at("ok") == true) {
            noted(command);
        }
        scene = answer.at("scene").is_string() ? answer.at("scene").get<std::string>() : "";
        std::optional<std::string> failure;
        for (const Json& event : answer.at("events")) {
            failure = failure ? failure : heard(event);
        }
        if (!failure && answer.value("halted", false)) {
            failure = "the engine has halted";
        }
        return failure;
    }

    [[nodiscard]] std::vector<Leaf> leaves() const { return session_->host.engine.stage.leaves(); }
    [[nodiscard]] engine::Rect screen() const { return session_->host.engine.screen.visible(); }
    [[nodiscard]] const engine::DeviceInfo& device() const { return session_->host.engine.device.info(); }
    [[nodiscard]] engine::Duration now() const { return session_->host.now(); }

    const ServerAnswers answers;
    /// All that has been played.
    std::vector<std::string> script;
    std::function<void(const std::string&)> played;
    std::string scene;
    std::map<engine::RequestId, std::string> pending;
    int alert_buttons = -1;  ///< -1: no alert is open
    bool suspended = false;
    std::set<std::string> plugins;
    std::set<std::string> readiness_calls;

private:
    std::optional<std::string> heard(const Json& event) {
        const std::string kind = event.at("kind");
        if (kind == "error") {
            return "an error: " + event.value("message", "");
        }
        if (kind == "http") {
            pending[event.at("id").get<engine::RequestId>()] = event.at("url");
        } else if (kind == "http_cancel") {
            pending.erase(event.at("id").get<engine::RequestId>());
        } else if (kind == "alert") {
            alert_buttons = static_cast<int>(event.at("buttons").size());
        } else if (kind == "plugin") {
            plugins.insert(event.at("name").get<std::string>());
            if (const std::string call = event.at("call"); call.starts_with("is")) {
                readiness_calls.insert(call);
            }
        }
        return std::nullopt;
    }

    /// What a command that was carried out has settled.
    void noted(const std::string& command) {
        if (command == "suspend" || command.starts_with("resume")) {
            suspended = command == "suspend";
        } else if (command.starts_with("answer ")) {
            alert_buttons = -1;
        } else if (command.starts_with("respond ") || command.starts_with("fail ")) {
            pending.erase(static_cast<engine::RequestId>(std::stoll(command.substr(command.find(' ') + 1))));
        }
    }
};

Monkey::Monkey(Start start, std::uint64_t seed, std::filesystem::path answers)
    : start_(std::move(start)), random_(seed), answers_folder_(std::move(answers)) {}

Monkey::~Monkey() = default;

std::optional<Failure> Monkey::play(std::int64_t inputs, const std::function<void(const std::string&)>& played) {
    Watch watch(start_(), answers_folder_);
    watch.played = played;
    const auto done = [&](std::optional<Failure> failure) {
        commands_ = std::ssize(watch.script);
        time_ = watch.now();
        return failure;
    };
    std::int64_t next_check = inputs_between_checks;
    for (std::int64_t input = 0; input < inputs;) {
        for (const std::string& command : next_input(watch)) {
            ++scenes_[watch.scene];
            ++input;
            if (auto failure = watch.run(command)) {
                return done(Failure{.what = std::move(*failure), .script = watch.script});
            }
        }
        if (input >= next_check || input >= inputs) {
            next_check = input + inputs_between_checks;
            if (auto failure = bring_home(watch)) {
                return done(std::move(failure));
            }
        }
    }
    return done(std::nullopt);
}

std::vector<std::string> Monkey::next_input(Watch& watch) {
    if (watch.alert_buttons >= 0 && random_.fraction() < 0.3) {
        return {fmt::format("answer {}", random_.integer(0, watch.alert_buttons))};
    }
    if (!watch.pending.empty() && random_.fraction() < 0.3) {
        auto request = watch.pending.begin();
        std::advance(request, random_.integer(0, static_cast<int>(watch.pending.size()) - 1));
        const auto& bad = watch.answers.bad();
        const ServerAnswer& answer =
            random_.fraction() < 0.6 ? watch.answers.good(request->second) : pick(random_, std::span(bad));
        return {answer.command(request->first)};
    }
    const double roll = random_.fraction();
    if (roll < 0.35) {
        return {at("tap", somewhere(watch))};
    }
    if (roll < 0.47) {
        engine::Point finger = somewhere(watch);
        std::vector<std::string> drag{at("down", finger)};
        for (int moves = random_.integer(1, 8); moves > 0; --moves) {
            finger = random_.fraction() < 0.5
                         ? somewhere(watch)
                         : finger + engine::Point{random_.between(-60, 60), random_.between(-60, 60)};
            drag.push_back(at("move", finger));
            drag.push_back(fmt::format("wait {}", random_.integer(0, 40)));
        }
        drag.push_back(random_.fraction() < 0.85 ? at("up", finger) : "cancel");
        return drag;
    }
    if (roll < 0.50) {
        return {at(pick(random_, std::array{"down", "move", "up"}), somewhere(watch)), "cancel"};
    }
    if (roll < 0.56) {
        return {fmt::format("key {}", pick(random_, keys))};
    }
    if (roll < 0.83) {
        const int wait = random_.fraction() < 0.01 ? 60'000 : pick(random_, waits);
        return {fmt::format("wait {}", wait)};
    }
    if (roll < 0.85) {
        return {"suspend", fmt::format("wait {}", pick(random_, waits)),
                fmt::format("resume {}", pick(random_, absences))};
    }
    if (roll < 0.95) {
        return {native_event(watch)};
    }
    const std::vector<std::string> seen(watch.plugins.begin(), watch.plugins.end());
    if (seen.empty()) {
        return {"wait 16"};
    }
    std::vector<std::string> calls(watch.readiness_calls.begin(), watch.readiness_calls.end());
    calls.insert(calls.end(), readiness_calls.begin(), readiness_calls.end());
    return {fmt::format("plugin {} {} {}", pick(random_, std::span<const std::string>(seen)),
                        pick(random_, std::span<const std::string>(calls)),
                        pick(random_, std::array{"true", "true", "false", "null", "7", "{}"}))};
}

engine::Point Monkey::somewhere(const Watch& watch) {
    std::vector<Leaf> leaves = watch.leaves();
    std::erase_if(leaves, [](const Leaf& leaf) { return leaf.alpha <= 0 || leaf.box.width() <= 0; });
    if (!leaves.empty() && random_.fraction() < 0.75) {
        // Half the time, what looks most like a thing to press.
        std::vector<Leaf> pressable;
        std::ranges::copy_if(leaves, std::back_inserter(pressable), [](const Leaf& leaf) {
            return std::ranges::any_of(
                pressable_parts, [&](std::string_view part) { return leaf.file.find(part) != std::string::npos; });
        });
        const auto& from = pressable.empty() || random_.fraction() < 0.5 ? leaves : pressable;
        const engine::Rect box = pick(random_, std::span<const Leaf>(from)).box;
        return {random_.between(box.left, box.right), random_.between(box.top, box.bottom)};
    }
    const engine::Rect screen = watch.screen();
    const double x_beyond = screen.width() * reach_beyond_the_screen;
    const double y_beyond = screen.height() * reach_beyond_the_screen;
    return {random_.between(screen.left - x_beyond, screen.right + x_beyond),
            random_.between(screen.top - y_beyond, screen.bottom + y_beyond)};
}

std::string Monkey::native_event(const Watch& watch) {
    std::vector<std::string> names(other_native_names.begin(), other_native_names.end());
    std::vector<std::string> providers{lib_ads::house_provider};
    for (const lib_ads::adapters::Listing& network : lib_ads::adapters::listed_networks()) {
        names.emplace_back(network.event);
        providers.emplace_back(network.key);
    }
    names.insert(names.end(), watch.plugins.begin(), watch.plugins.end());
    names.emplace_back("sharing.social");
    const std::string& name = pick(random_, std::span<const std::string>(names));
    Json fields = Json::object();
    if (const double roll = random_.fraction(); roll < 0.3) {
        fields = Json::parse(pick(random_, plugin_answers));
    } else if (roll < 0.37) {
        fields = {{"provider", Json::array()}, {"type", 5}, {"status", nullptr}, {"phase", {{"a", 1}}}};
    } else {
        fields["type"] = pick(random_, ad_types);
        fields[random_.fraction() < 0.8 ? "status" : "phase"] = pick(random_, ad_statuses);
        if (random_.fraction() < 0.8) {
            fields["provider"] = pick(random_, std::span<const std::string>(providers));
        }
        if (random_.fraction() < 0.3) {
            fields["info"] = pick(random_, std::array{"no fill", "", "timeout 3"});
        }
    }
    return fmt::format("native {} {}", name, fields.dump());
}

std::optional<Failure> Monkey::bring_home(Watch& watch) {
    std::optional<Failure> failure;
    const auto run = [&](const std::string& command) {
        if (auto what = watch.run(command)) {
            failure = Failure{.what = std::move(*what), .script = watch.script};
        }
        return !failure;
    };
    const auto homing_from = static_cast<std::ptrdiff_t>(watch.script.size());
    const engine::DeviceInfo& device = watch.device();
    const char* back_key = device.is_simulator ? "q" : device.platform == engine::Platform::ios ? nullptr : "back";
    if (watch.suspended && !run("resume 0")) {
        return failure;
    }
    // The move that last changed what is drawn is tried again; one that changed nothing gives way to the next.
    std::size_t turn = 0;
    int same_move = 0;
    for (int round = 0; round < homing_rounds; ++round) {
        // What the servers never answer, the network gives up on in the end.
        while (!watch.pending.empty()) {
            const engine::RequestId id = watch.pending.begin()->first;
            if (!run(fmt::format("fail {}", id))) {
                return failure;
            }
            watch.pending.erase(id);
        }
        if (watch.alert_buttons >= 0) {
            if (!run("answer 0")) {
                return failure;
            }
            watch.alert_buttons = -1;
        }
        const std::vector<Leaf> leaves = watch.leaves();
        std::vector<std::string> moves;
        if (back_key != nullptr) {
            moves.push_back(fmt::format("key {}", back_key));
        }
        for (auto leaf = leaves.rbegin(); leaf != leaves.rend(); ++leaf) {
            if (is_way_out(*leaf)) {
                moves.push_back(at("tap", leaf->box.centre()));
            }
        }
        const auto start = in_the_open(leaves, start_button);
        const bool only_the_key = moves.size() <= (back_key != nullptr ? 1U : 0U);
        if (watch.scene == "menu" && start && (only_the_key || round % 2 == 1)) {
            if (!run(at("tap", *start))) {
                return failure;
            }
            for (int look = 0; look < looks_for_the_game; ++look) {
                if (!run(fmt::format("wait {}", homing_wait))) {
                    return failure;
                }
                if (watch.scene == "game") {
                    return std::nullopt;
                }
            }
            continue;
        }
        if (!moves.empty() && !run(moves[turn % moves.size()])) {
            return failure;
        }
        if (!run(fmt::format("wait {}", homing_wait))) {
            return failure;
        }
        // A move that only ever swaps two screens gives way too, in the end.
        if (drawn_files(watch.leaves()) == drawn_files(leaves) || ++same_move == most_of_one_move) {
            ++turn;
            same_move = 0;
        }
    }
    return Failure{.what = fmt::format("the child cannot leave this screen (scene {})",
                                       watch.scene.empty() ? "none" : watch.scene),
                   .script = {watch.script.begin(), watch.script.begin() + homing_from},
                   .homing = {watch.script.begin() + homing_from, watch.script.end()},
                   .stuck = true};
}

std::optional<Failure> Monkey::replay(const std::vector<std::string>& script, bool then_home) {
    Watch watch(start_(), answers_folder_);
    for (const std::string& command : script) {
        if (auto failure = watch.run(command)) {
            return Failure{.what = std::move(*failure), .script = watch.script};
        }
    }
    return then_home ? bring_home(watch) : std::nullopt;
}

Failure Monkey::shorten(Failure failure, std::chrono::seconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const bool stuck = failure.stuck;
    if (budget <= std::chrono::seconds{}) {
        return failure;
    }
    if (const auto again = replay(failure.script, stuck); !again || again->stuck != stuck) {
        failure.what += " (which a replay did not bring back)";
        return failure;
    }
    for (std::size_t chunk = std::max<std::size_t>(failure.script.size() / 2, 1); chunk > 0; chunk /= 2) {
        for (std::size_t from = 0; from < failure.script.size() && std::chrono::steady_clock::now() < deadline;) {
            std::vector<std::string> shorter = failure.script;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(from),
                          shorter.begin() + static_cast<std::ptrdiff_t>(std::min(from + chunk, shorter.size())));
            if (auto still = replay(shorter, stuck); still && still->stuck == stuck) {
                failure = std::move(*still);
            } else {
                from += chunk;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
    }
    return failure;
}

}  // namespace drive
