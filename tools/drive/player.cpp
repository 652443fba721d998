/*
 * Turns lines of text into actions on the virtual host and gives a JSON answer for each. A line is
 * first read completely into a closure and only then carried out, so a line that cannot be read
 * changes nothing. Events from the host's journal gather in one list between commands, and the
 * next answer takes them all. The app lives as long as the player, and the engine is told to exit
 * once, by `quit` or at the end of input.
 */
#include "drive/player.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/ads.hpp"
#include "app/app.hpp"
#include "drive/reports.hpp"
#include "drive/words.hpp"
#include "services/eu_policy.hpp"
#include "shell/config.hpp"

namespace drive {

using engine::Json;
using host::VirtualHost;

namespace {

// Bounds the milliseconds of `wait` and, in both directions, the seconds of `resume`.
constexpr double longest_time = 1e10;
// Below 2147483647, so a button number within this limit fits the int it is cast to.
constexpr double largest_number = 1e9;
constexpr double lowest_status = 100;
constexpr double highest_status = 999;

engine::RequestId read_request_id(Words& words) {
    return static_cast<engine::RequestId>(words.integer("ID", 0, largest_number));
}

// Binary mode keeps the bytes of pictures unchanged. Directories are tested for separately,
// because on some systems opening one as a stream succeeds.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) {
        throw std::invalid_argument("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

// Works on its own copy of the options and replaces only `config`. Session calls it while
// initialising its host, so the configuration is there before the engine is.
host::VirtualHostOptions configured_for(const app::Build& build, host::VirtualHostOptions options) {
    options.config = shell::make_config(build.edition);
    return options;
}

// The order of the members matters: the event list exists before the listener that fills it, and
// the listener before the app, so events raised while the app is built or started are kept for the
// first answer. Destruction runs the other way, with the app gone before the listener and the
// list.
Player::Player(VirtualHost& host, const app::Build& build)
    : host_(host),
      watching_(host.journal.listen([this](const Json& event) { events_.push_back(event); })),
      app_(std::make_unique<app::App>(host.engine, build)) {
    host_.engine.start();
}

// Defined here because the header only declares App and EuPolicy, and unique_ptr needs the
// complete types to delete them.
Player::~Player() = default;

Json Player::execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        // `answer` goes in by reference: the actions of `stage` and `stats` add their reports to
        // it when they run, so it has to outlive the action.
        const Action action = read_command(words, answer);
        words.end();
        action();
    } catch (const std::exception& error) {
        // Replaces the whole answer, whether reading or the action threw. Time, scene and events
        // are added below in either case.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    const std::string& scene = app_->scenes().current_name();
    answer["now"] = engine::json::number(host_.now().count());
    answer["scene"] = scene.empty() ? Json() : Json(scene);
    // Each event is handed out once. A fresh array, not a null, is left behind, so an answer
    // without events shows [].
    answer["events"] = std::exchange(events_, Json::array());
    if (host_.engine.halted()) {
        answer["halted"] = true;
    }
    return answer;
}

void Player::play(std::istream& commands, std::ostream& answers) {
    // has_quit_ is tested before getline, so no line after `quit` is consumed. Each answer is
    // flushed for a caller that waits for it before sending its next command.
    for (std::string line; !has_quit_ && std::getline(commands, line);) {
        answers << engine::json::encode(execute(line)) << '\n' << std::flush;
    }
    quit();
}

// The captures read the arguments while the closure is being made, so a bad argument throws here
// and not halfway through an action. They hold copies, apart from `answer`.
Player::Action Player::read_command(Words& words, Json& answer) {
    const std::string command = words.word("the command");
    const std::map<std::string_view, void (VirtualHost::*)(engine::Point)> touches{{"down", &VirtualHost::down},
                                                                                   {"move", &VirtualHost::move},
                                                                                   {"up", &VirtualHost::up},
                                                                                   {"tap", &VirtualHost::tap}};

    if (const auto touch = touches.find(command); touch != touches.end()) {
        return [this, phase = touch->second, position = words.point()] { (host_.*phase)(position); };
    }
    if (command == "wait") {
        return [this, time = words.number("MS", 0, longest_time)] { host_.wait(engine::Duration(time)); };
    }
    if (command == "cancel") {
        return [this] { host_.cancel_touch(); };
    }
    if (command == "key") {
        return [this, name = words.word("NAME")] { host_.key(name); };
    }
    if (command == "suspend") {
        return [this] { host_.suspend(); };
    }
    if (command == "resume") {
        // Without a number the absence is 0 seconds; unlike the time of `wait`, it may be
        // negative.
        const std::chrono::duration<double> absence(
            words.empty() ? 0 : words.number("SECONDS", -longest_time, longest_time));
        return [this, absence] { host_.resume(absence); };
    }
    if (command == "answer") {
        return [this, button = words.integer("N", 0, largest_number)] { host_.answer(static_cast<int>(button)); };
    }
    if (command == "respond") {
        return read_respond(words);
    }
    if (command == "fail") {
        return [this, id = read_request_id(words)] { host_.fail(id); };
    }
    if (command == "native") {
        return read_native(words);
    }
    if (command == "plugin") {
        std::string name = words.word("NAME");
        std::string call = words.word("CALL");
        return [this, name, call, result = words.json()] { host_.plugins.set_result(name, call, result); };
    }
    if (command == "stage") {
        return [this, &answer] { answer["stage"] = stage_report(host_.engine.stage); };
    }
    if (command == "stats") {
        return [this, &answer] { answer["stats"] = stats_report(host_.engine.stats()); };
    }
    if (command == "shot") {
        return [this, file = words.rest("FILE")] { host_.shot(file); };
    }
    if (command == "ads_panel") {
        return [this, position = words.point()] {
            // Tested when the action runs; the exception becomes an answer with `ok` false.
            if (app_->ads() == nullptr) {
                throw std::invalid_argument("the ad library has not started yet");
            }
            app_->ads()->library.test(position.x, position.y);
        };
    }
    if (command == "eu_alert") {
        return [this] {
            // Kept in a member so that the alert outlives this action. A second `eu_alert` builds
            // its alert before the earlier one is destroyed.
            eu_policy_ = std::make_unique<services::EuPolicy>(app_->shell());
            eu_policy_->show();
        };
    }
    if (command == "quit") {
        return [this] { quit(); };
    }
    throw std::invalid_argument("there is no command \"" + command + "\"");
}

Player::Action Player::read_respond(Words& words) {
    const engine::RequestId id = read_request_id(words);
    const auto status = static_cast<int>(words.integer("STATUS", lowest_status, highest_status));
    const std::string file = words.word("FILE");
    const std::string type = words.empty() ? "application/json" : words.rest("CONTENT_TYPE");
    // The file is read when the action runs and before the host is called, so an unreadable file
    // leaves the request unanswered.
    return [this, id, status, file, type] { host_.respond(id, status, read_file(file), type); };
}

Player::Action Player::read_native(Words& words) {
    const std::string name = words.word("NAME");
    const Json fields = words.json();
    if (!fields.is_object()) {
        // Refused while reading, so fields such as [1,2] never reach the host.
        throw std::invalid_argument("the fields must be a JSON object");
    }
    return [this, name, fields] { host_.native(name, fields); };
}

void Player::quit() {
    // The `quit` command and the end of play both come here; the exchange lets only the first call
    // reach the engine.
    if (!std::exchange(has_quit_, true)) {
        host_.engine.exit();
    }
}

}  // namespace drive
