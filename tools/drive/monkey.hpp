#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/build.hpp"
#include "drive/player.hpp"
#include "drive/server_answers.hpp"
#include "engine/core/random.hpp"

namespace drive {

/// The app on a fresh virtual host.
struct Session {
    Session(const app::Build& build, const host::VirtualHostOptions& options)
        : host(configured_for(build, options)), player(host, build) {}
    virtual ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    host::VirtualHost host;
    Player player;
};

/// What went wrong, and the commands that make it happen again.
struct Failure {
    std::string what;
    std::vector<std::string> script;
    /// For a screen that cannot be left: the back keys and taps that were tried after `script`, to no avail.
    std::vector<std::string> homing;
    bool stuck = false;
};

/// Plays like a small child: taps, on what is drawn and anywhere else, drags, keys, absences and waits, while the
/// servers answer well or badly and plug-ins raise events. Each few hundred inputs, and at the end, it checks that a
/// bounded series of back keys and taps on close buttons brings the app home to a menu whose start button works.
///
/// A failure is an `error` event, a halted engine, or a screen that cannot be left that way.
class Monkey {
public:
    using Start = std::function<std::unique_ptr<Session>()>;

    /// `start` makes each session, the first and those of the replays that shorten a failing script; `answers` is
    /// the folder for the bodies of the server's answers. Chance comes from `seed` alone.
    Monkey(Start start, std::uint64_t seed, std::filesystem::path answers);
    ~Monkey();

    /// Plays `inputs` inputs and answers the first failure. `played` hears each command as it is carried out.
    std::optional<Failure> play(std::int64_t inputs, const std::function<void(const std::string&)>& played = {});
    /// Replays shorter and shorter parts of the failing script, for about `budget`, and keeps the shortest that still
    /// fails.
    Failure shorten(Failure failure, std::chrono::seconds budget);

    /// The names of the scenes seen, with the number of inputs played in each.
    [[nodiscard]] const std::map<std::string, std::int64_t>& scenes() const { return scenes_; }
    /// The commands of the last `play`, back keys and taps on the way home included, and the virtual time they took.
    [[nodiscard]] std::int64_t commands() const { return commands_; }
    [[nodiscard]] engine::Duration time() const { return time_; }

private:
    class Watch;

    /// The commands of the next input: most are one command, a drag or an absence several.
    std::vector<std::string> next_input(Watch& watch);
    /// On something that is drawn, or anywhere on the screen or just beyond it.
    engine::Point somewhere(const Watch& watch);
    std::string native_event(const Watch& watch);
    /// Tries to bring the app home, and answers the failure if that fails.
    static std::optional<Failure> bring_home(Watch& watch);
    /// Runs `script` in a fresh session, then when `then_home` brings it home, and answers the failure, if any.
    std::optional<Failure> replay(const std::vector<std::string>& script, bool then_home);

    Start start_;
    engine::Random random_;
    std::filesystem::path answers_folder_;
    std::map<std::string, std::int64_t> scenes_;
    std::int64_t commands_ = 0;
    engine::Duration time_{};
};

}  // namespace drive
