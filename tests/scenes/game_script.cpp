/*
 * Plays a script line by line against a driver process and gathers what it reports. play reads the
 * lines, Game carries out its own commands and passes the others on unchanged, and Driver sends
 * each command as a line of text and reads a line of JSON back. Answers go through take, except
 * the one to the closing wait; it writes the transcript, notes faults and answers requests by the
 * rules set so far. The driver starts at the first command that isn't blank or a comment, so
 * options must precede the rest, and finish must run before the result is read.
 */
#include "scenes/game_script.hpp"

#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/words.hpp"
#include "engine/core/json.hpp"
#include "engine/ports/graphics.hpp"
#include "support/process.hpp"

// POSIX leaves this declaration to the program. It goes to posix_spawn so that the driver gets the
// environment of this process.
extern char** environ;

namespace scenes {
namespace {

using engine::Json;

/// `quendalo-drive` with a pipe each way.
class Driver {
public:
    explicit Driver(const std::string& options) {
        int commands[2];
        int answers[2];
        if (pipe(commands) != 0 || pipe(answers) != 0) {
            throw std::runtime_error("cannot make the pipes to the driver");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
        // The originals are closed only after both adddup2 steps, which need them open. A child
        // that kept commands[1] would hold its own input open and never see it end.
        for (const int end : {commands[0], commands[1], answers[0], answers[1]}) {
            posix_spawn_file_actions_addclose(&actions, end);
        }
        // exec puts the driver in the place of the shell, so pid_ is the driver's own and waitpid
        // gets its exit status directly.
        std::string line = test::with_executables("exec quendalo-drive --renderer cpu " + options);
        char shell[] = "/bin/sh";
        char dash_c[] = "-c";
        char* arguments[] = {shell, dash_c, line.data(), nullptr};
        const int status = posix_spawn(&pid_, shell, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up the child's ends. If it kept answers[1], reading would never reach
        // the end of the file after the driver had gone.
        close(commands[0]);
        close(answers[1]);
        commands_ = fdopen(commands[1], "w");
        answers_ = fdopen(answers[0], "r");
        if (status != 0 || !commands_ || !answers_) {
            throw std::runtime_error("cannot start quendalo-drive");
        }
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Closes the pipes before waiting, because a driver still waiting for input might otherwise
    // never end. After finish, commands_ is null and pid_ is -1, so neither is closed or waited
    // for twice.
    ~Driver() {
        for (std::FILE* pipe : {commands_, answers_}) {
            if (pipe) {
                std::fclose(pipe);
            }
        }
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    // Sends one command and blocks until its line of JSON is complete, which keeps commands and
    // answers in step. Without the flush, stdio could hold the command back while both sides wait
    // for each other.
    Json run(const std::string& command) {
        fmt::print(commands_, "{}\n", command);
        std::fflush(commands_);
        std::string line;
        for (int c = 0; (c = std::fgetc(answers_)) != EOF && c != '\n';) {
            line.push_back(static_cast<char>(c));
        }
        // Reading nothing is taken as the end of the driver. play does not catch runtime_error, so
        // this stops the whole run and not just one line of the script.
        if (line.empty()) {
            throw std::runtime_error("quendalo-drive ended at \"" + command + "\"");
        }
        return Json::parse(line);
    }

    /// Ends the run as the app would be closed, and gives the driver's exit status.
    int finish() {
        // run throws if the driver no longer answers. The answer itself is dropped, so nothing in
        // it reaches the transcript.
        run("wait 0");
        std::fclose(std::exchange(commands_, nullptr));
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

struct Answer {
    int status = 0;    ///< 0 for a network error
    std::string name;  ///< as the script gives it, for the transcript
    std::filesystem::path file;
    std::string type;
};

// Formats by way of double, so 250 and 250.0 both become "250" and the transcript does not depend
// on which form the driver wrote.
std::string number(const Json& value) {
    return value.is_null() ? "null" : fmt::format("{:g}", value.get<double>());
}

/// Turns the events of each answer into lines of the transcript, and answers requests as the script says.
class Game {
public:
    Game(const std::filesystem::path& script, const std::filesystem::path& work)
        : folder_(script.parent_path()), work_(work) {}

    void run_line(const std::string& line) {
        drive::Words words(line);
        const std::string command = words.empty() ? "" : words.word("the command");
        if (command.empty() || command.starts_with('#')) {
            return;
        }
        if (command == "options") {
            if (driver_) {
                throw std::invalid_argument("the options come first, and once");
            }
            driver_.emplace(words.empty() ? "" : words.rest("ARGUMENTS"));
            // Takes in what the start brought about. No serve rule can exist yet, since an earlier
            // serve line would have started the driver and made this one an error.
            take(driver_->run("wait 0"));
            return;
        }
        if (!driver_) {
            driver_.emplace("");
        }
        if (command == "serve") {
            read_serve(words);
        } else if (command == "touch" || command == "touch-text") {
            read_touch(words, command == "touch-text");
        } else if (command == "check") {
            const std::string name = words.word("NAME");
            check(name, read_part(words));
        } else if (command == "frames") {
            read_frames(words);
        } else {
            // Other commands go to the driver as the whole line, not just the words left over. An
            // answer that isn't ok becomes a fault in take.
            take(driver_->run(line));
        }
    }

    // Moves the transcript into played, so it is to be called once, after the last line. A script
    // without commands never starts a driver and leaves the transcript empty.
    void finish() {
        if (driver_ && driver_->finish() != 0) {
            fault("quendalo-drive did not end well");
        }
        played.transcript = std::move(transcript_);
    }

    void fault(const std::string& what) { played.faults.push_back(fmt::format("line {}: {}", line_number, what)); }

    Played played;
    int line_number = 0;

private:
    void read_serve(drive::Words& words) {
        const std::string text = words.word("TEXT");
        Answer answer;
        // Reads the status as a word to test for "fail", then goes back to the copy to read the
        // same word as a number. For "fail", the status stays 0.
        if (const drive::Words rest = words; words.word("STATUS") != "fail") {
            words = rest;
            answer.status = static_cast<int>(words.integer("STATUS", 100, 999));
            answer.name = words.word("FILE");
            answer.file = folder_ / answer.name;
            answer.type = words.empty() ? "" : words.rest("TYPE");
        }
        // Checked here so that a misspelt file is a fault of the serve line, not of some later
        // line that happens to cause the request.
        if (answer.status != 0 && !std::filesystem::is_regular_file(answer.file)) {
            throw std::invalid_argument("there is no file " + answer.file.string());
        }
        // A rule with the same TEXT is removed and added again at the end, so it counts as the
        // latest. Serving a, b and then a again leaves b, a.
        std::erase_if(served_, [&](const auto& rule) { return rule.first == text; });
        served_.emplace_back(text, answer);
    }

    void read_touch(drive::Words& words, bool by_text) {
        const std::string what = by_text ? words.rest("TEXT") : words.word("FILE");
        const double dx = words.empty() ? 0 : words.number("DX", -1e4, 1e4);
        const double dy = words.empty() ? 0 : words.number("DY", -1e4, 1e4);
        words.end();
        const engine::Point middle = find(what, by_text);
        take(driver_->run(fmt::format("tap {} {}", middle.x + dx, middle.y + dy)));
    }

    void read_frames(drive::Words& words) {
        const double time = words.number("MS", 0, 1e6);
        const auto count = words.integer("N", 1, 1000);
        const std::string name = words.word("NAME");
        const std::vector<int> part = read_part(words);
        // Each check comes before its wait: with MS 50 and N 3 the shots are taken after waits of
        // 0, 50 and 100 in all, and the command ends after 150.
        for (int frame = 1; frame <= count; ++frame) {
            check(fmt::format("{}_{}", name, frame), part);
            take(driver_->run(fmt::format("wait {}", time)));
        }
    }

    static std::vector<int> read_part(drive::Words& words) {
        std::vector<int> part;
        for (const char* what : {"LEFT", "TOP", "W", "H"}) {
            // The part is all four numbers or none. Once LEFT has been read, the others are asked
            // for even if the line has ended; if LEFT is missing, the vector stays empty, which
            // means the whole screen.
            if (!words.empty() || !part.empty()) {
                part.push_back(static_cast<int>(words.integer(what, 0, engine::Graphics::max_image_side)));
            }
        }
        words.end();
        return part;
    }

    void check(const std::string& name, std::vector<int> part) {
        const std::filesystem::path shot = work_ / (name + ".png");
        // Names must be unique because the shot's file is named after the check, so a second one
        // would overwrite the first.
        for (const Check& done : played.checks) {
            if (done.name == name) {
                throw std::invalid_argument("a second check named " + name);
            }
        }
        // The heading goes in before the shot is taken, so events that come with the shot stand
        // below it and earlier ones above.
        transcript_ += "== " + name + '\n';
        take(driver_->run("shot " + shot.string()));
        played.checks.push_back({name, shot, std::move(part)});
    }

    engine::Point find(const std::string& what, bool by_text) {
        const auto at = what.rfind('@');
        // A picture may name its frame after the last "@": "coin.png@3" gives the file "coin.png"
        // and frame 3. Text is never split, so it may hold an "@".
        const std::string file = by_text || at == std::string::npos ? what : what.substr(0, at);
        // 0 for any frame: sheets count theirs from 1.
        const int frame = by_text || at == std::string::npos ? 0 : std::stoi(what.substr(at + 1));
        const Json answer = driver_->run("stage");
        take(answer);
        std::optional<engine::Point> found;
        for (const Json& leaf : answer.at("stage")) {
            const bool matches =
                by_text ? leaf.value("text", "") == what
                        : leaf.value("file", "") == file && (frame == 0 || leaf.value("frame", 0) == frame);
            // The loop does not stop at a match, so the last matching leaf wins. The middle is
            // halfway between two corners: a box of 10, 20, 50, 40 gives 30, 30.
            if (matches) {
                const Json& box = leaf.at("box");
                found = engine::Point{(box[0].get<double>() + box[2].get<double>()) / 2,
                                      (box[1].get<double>() + box[3].get<double>()) / 2};
            }
        }
        if (!found) {
            throw std::invalid_argument("nothing drawn is " + what);
        }
        return *found;
    }

    // Handles one answer of the driver and then, by calling itself, the answers to the responses
    // it sends. A request caused by a response is therefore served too.
    void take(const Json& answer) {
        if (!answer.value("ok", false)) {
            fault("refused: " + answer.value("error", std::string()));
        }
        if (answer.value("halted", false)) {
            fault("the engine halted");
        }
        const std::string now = "@" + number(answer.at("now"));
        // Responses wait here until all events of this answer are written, so that events they
        // cause come after these in the transcript.
        std::vector<std::pair<std::string, std::string>> responses;  // the command, and its line of the transcript
        for (const Json& event : answer.at("events")) {
            const std::string line = describe(event);
            if (!line.empty()) {
                transcript_ += now + ' ' + line + '\n';
            }
            if (event.at("kind") == "http") {
                // Goes from the latest rule to the oldest and stops at the first whose text the
                // URL holds. A request that no rule matches gets no response here.
                for (const auto& [text, served] : std::views::reverse(served_)) {
                    if (event.at("url").get<std::string>().find(text) != std::string::npos) {
                        const std::string id = number(event.at("id"));
                        if (served.status == 0) {
                            responses.emplace_back("fail " + id, "failed " + id);
                        } else {
                            responses.emplace_back(fmt::format("respond {} {} {} {}", id, served.status,
                                                               served.file.string(), served.type),
                                                   fmt::format("served {} {} {}", id, served.status, served.name));
                        }
                        break;
                    }
                }
            }
        }
        for (const auto& [command, line] : responses) {
            transcript_ += now + ' ' + line + '\n';
            take(driver_->run(command));
        }
    }

    /// One line of the transcript, or nothing for the log.
    std::string describe(const Json& event) {
        const std::string kind = event.at("kind");
        if (kind == "sound") {
            const int channel = event.at("channel");
            // The volume written is the channel's times that of channel 0: 0.5 on channel 2 with
            // 0.4 on channel 0 gives 0.2.
            return fmt::format("sound {} channel {} loops {} volume {:g}", event.at("file").get<std::string>(), channel,
                               number(event.at("loops")), volume(channel) * volume(0));
        }
        if (kind == "audio") {
            const std::string call = event.at("call");
            const int channel = event.at("channel");
            if (call == "volume") {
                // Remembered for later sounds, so events must be described once each and in order.
                volumes_[channel] = event.at("value");
            }
            return fmt::format("audio {} channel {} {}", call, channel, number(event.at("value")));
        }
        if (kind == "plugin") {
            return fmt::format("plugin {} {} {}", event.at("name").get<std::string>(),
                               event.at("call").get<std::string>(), engine::json::encode(event.at("args")));
        }
        if (kind == "http" || kind == "http_cancel") {
            return fmt::format("{} {} {}", kind, number(event.at("id")), event.at("url").get<std::string>());
        }
        if (kind == "error") {
            // There is no return here: the error is noted as a fault and also gets its line in the
            // transcript below.
            fault("error: " + event.at("message").get<std::string>());
        }
        if (kind == "log") {
            return {};
        }
        // Kinds without a form of their own are written as their name and the remaining fields in
        // JSON.
        Json rest = event;
        rest.erase("kind");
        return kind + ' ' + engine::json::encode(rest);
    }

    // A channel whose volume was never set counts as 1, full volume.
    [[nodiscard]] double volume(int channel) const {
        const auto found = volumes_.find(channel);
        return found == volumes_.end() ? 1.0 : found->second;
    }

    std::filesystem::path folder_;
    std::filesystem::path work_;
    std::optional<Driver> driver_;
    std::vector<std::pair<std::string, Answer>> served_;  ///< the latest last
    std::map<int, double> volumes_;
    std::string transcript_;
};

}  // namespace

Played play(const std::filesystem::path& script, const std::filesystem::path& work) {
    std::ifstream in(script);
    if (!in) {
        throw std::runtime_error("cannot read " + script.string());
    }
    std::filesystem::create_directories(work);
    Game game(script, work);
    for (std::string line; std::getline(in, line);) {
        ++game.line_number;
        try {
            game.run_line(line);
        } catch (const std::invalid_argument& error) {
            // A bad line becomes a fault and the script goes on, so one run can show several.
            // Other exceptions leave play.
            game.fault(error.what());
        }
    }
    game.finish();
    return std::move(game.played);
}

}  // namespace scenes
