// The game's files outlive a kill at any moment of a save, a full disk and a data directory that cannot be written.

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.hpp"
#include "host/directories.hpp"
#include "support/process.hpp"
#include "support/rig.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using test::run_shell;

/// Every file of the documents directory and its content. Drafts of unfinished writes are no state of the game.
using Files = std::map<std::string, std::string>;

Files files_in(const fs::path& documents) {
    Files files;
    if (!fs::is_directory(documents)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(documents)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !(name.starts_with('.') && name.ends_with(".draft"))) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), documents).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    }
    return files;
}

/// Every content that each file of the documents folder was given.
using Contents = std::map<std::string, std::set<std::string>>;

/// The tracer's options that log every write, with the bytes and the file's path spelled "\x7b\x22...".
std::string writes_to(const fs::path& log) {
    return "-qq -y -xx -s 16777216 -e trace=write -o '" + log.string() + "'";
}

std::string from_hex_escapes(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(at + 2, 2)), nullptr, 16)));
    }
    return bytes;
}

/// What such a log shows going into the drafts below `documents`, by the file that each draft becomes. A draft is
/// written whole in one call.
Contents saved_in(const fs::path& log, const fs::path& documents) {
    Contents saved;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto path_start = line.find('<'), path_end = line.find('>'), quote = line.find('"');
        if (!line.starts_with("write(") || path_end == std::string::npos || quote == std::string::npos) {
            continue;
        }
        const fs::path file =
            from_hex_escapes(std::string_view(line).substr(path_start + 1, path_end - path_start - 1));
        const std::string name = file.filename().string();
        if (name.starts_with('.') && name.ends_with(".draft")) {
            const fs::path kept = fs::relative(file.parent_path(), documents) / name.substr(1, name.size() - 7);
            const auto end = line.find('"', quote + 1);
            saved[kept.lexically_normal().string()].insert(
                from_hex_escapes(std::string_view(line).substr(quote + 1, end - quote - 1)));
        }
    }
    return saved;
}

/// Whether `content` is a whole file of the kind that `name` holds.
bool is_whole(const std::string& name, const std::string& content) {
    if (name.ends_with(".png")) {
        return content.starts_with("\x89PNG\r\n\x1a\n") && content.find("IEND") != std::string::npos;
    }
    if (name.ends_with(".data")) {  // key/value records, each ended by "~"
        if (content.empty() || !content.ends_with('~')) {
            return false;
        }
        for (std::size_t start = 0, end = 0; start < content.size(); start = end + 1) {
            end = content.find('~', start);
            if (content.substr(start, end - start).find("<=>") == std::string::npos) {
                return false;
            }
        }
        return true;
    }
    return Json::accept(content);
}

/// The answers of the maker's servers, found by a part of the address.
class Servers {
public:
    Servers() {
        const std::string picture = test::Rig().png({4, 4});
        add("zenori_rc.php", R"({"success": 1, "mg": 1, "rd": "0"})");
        add("get_gdpr_config.php", R"({"t": "Hello", "ttc": 1000})");
        add("get_settings_v3.php", R"({"a": "quendalo_kids", "h": "play_button,home_button", "s": {"play": [
                {"p": "zenori", "pid": "12", "pr": 1, "ty": "interstitial", "s": 1}]}})");
        add("&tpl=", R"({"success": true, "template": {"version": 1, "layout": {"blocks": [{}], "items": {
                "picture": {"z": 1, "asset": "picture", "w": 192, "h": 260, "touch_id": "action"},
                "close": {"z": 2, "asset": "close", "w": 38, "h": 38, "touch_id": "close", "position": "relative",
                          "right": true, "top": true}}}}})");
        add("zenori_xp.php?o=", R"({"success": true, "request_id": "r1", "assets": {"template": "card",
                "tpl_version": 1, "url": "https://store.example/b", "assets": {
                "picture": "cdn.example/ad/picture.png", "close": "cdn.example/ad/close.png"}}})");
        add("?ref=", R"({"success": true})");
        add("list.php", R"({"version": 2, "games": [{"app_id": "a", "app_name": "A", "url_icon": "cdn.example/a.png",
                "url_icon_hd": "cdn.example/a.png", "url_store": "store.example/a"}]})");
        add(".png", picture, "image/png");
    }

    /// The driver's command that answers a request that it reported.
    [[nodiscard]] std::string respond(const Json& request) const {
        const std::string url = request.at("url");
        for (const auto& [part, answer] : answers_) {
            if (url.find(part) != std::string::npos) {
                return "respond " + request.at("id").dump() + " 200 " + answer.first.string() + " " + answer.second;
            }
        }
        return "fail " + request.at("id").dump();
    }

private:
    void add(const std::string& part, const std::string& body, const std::string& type = "application/json") {
        const fs::path file = folder_.path() / std::to_string(answers_.size());
        std::ofstream(file, std::ios::binary) << body;
        answers_.emplace_back(part, std::pair(file, type));
    }

    host::TemporaryDirectory folder_;
    std::vector<std::pair<std::string, std::pair<fs::path, std::string>>> answers_;
};

/// How the driver is started.
struct Launch {
    std::string prefix;  ///< words of a shell line before its name
    /// With a full disk: a larger file cannot be written, and the signal that says so is ignored.
    std::optional<rlim_t> largest_file;
};

/// `quendalo-drive` in another process, spoken to line by line.
class Driver {
public:
    Driver(const fs::path& data_dir, const Launch& launch) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            throw std::runtime_error("no socket pair");
        }
        const std::string command = test::with_executables(
            "exec " + launch.prefix + " quendalo-drive --edition play --device android-phone --data-dir '" +
            data_dir.string() + "' 2>/dev/null");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            if (launch.largest_file) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*launch.largest_file, *launch.largest_file};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        socket_ = ends[0];
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { (void)end(); }

    /// Waits for its end, and answers whether SIGKILL brought it. A tracer that passes the kill on may only say so.
    bool end() {
        if (pid_ > 0) {
            close(socket_);
            int status = 0;
            waitpid(pid_, &status, 0);
            killed_ = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                      (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
            pid_ = -1;
        }
        return killed_;
    }

    /// The answer, or nothing once the driver is gone.
    std::optional<Json> command(const std::string& line) {
        const std::string sent = line + "\n";
        if (send(socket_, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size())) {
            return std::nullopt;
        }
        for (std::size_t end; (end = buffer_.find('\n')) == std::string::npos;) {
            char bytes[4096];
            const ssize_t got = read(socket_, bytes, sizeof bytes);
            if (got <= 0) {
                return std::nullopt;
            }
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
        const std::size_t end = buffer_.find('\n');
        Json answer = Json::parse(buffer_.substr(0, end));
        buffer_.erase(0, end + 1);
        return answer;
    }

private:
    pid_t pid_ = -1;
    int socket_ = -1;
    std::string buffer_;
    bool killed_ = false;
};

/// A short visit that saves: the start, every server's answer, "more games" with its icon, the music off and on, the
/// game with a house ad at its start.
constexpr const char* visit[] = {"wait 1000", "wait 500", "tap 35 454", "wait 1500",  "tap 271 562",
                                 "wait 1500", "key back", "wait 5000",  "tap 35 454", "tap 260 417",
                                 "wait 1500", "key back", "wait 1000",  "quit"};

struct Visit {
    std::optional<Json> first_answer;
    std::vector<std::string> scenes;  ///< after each command
    std::vector<Json> errors;         ///< unhandled, also those that the app swallowed
    bool ended = false;               ///< it answered the last command
    bool killed = false;
};

/// Plays the visit until its end or the driver's death, answering every request.
Visit play(const Servers& servers, const fs::path& data_dir, const Launch& launch = {},
           std::span<const char* const> script = visit) {
    Driver driver(data_dir, launch);
    Visit result;
    std::vector<std::string> commands(script.begin(), script.end());
    for (std::size_t next = 0; next < commands.size(); ++next) {
        const auto answer = driver.command(commands[next]);
        if (!answer) {
            break;
        }
        if (!result.first_answer) {
            result.first_answer = answer;
        }
        result.scenes.push_back(answer->at("scene").is_string() ? answer->at("scene").get<std::string>() : "");
        for (const Json& event : answer->at("events")) {
            if (event.at("kind") == "error") {
                result.errors.push_back(event);
            }
            if (event.at("kind") == "http") {
                commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(next) + 1, servers.respond(event));
            }
        }
        result.ended = next + 1 == commands.size();
    }
    result.killed = driver.end();
    return result;
}

/// 200 kills in all, in four chains that can run side by side, each on its own files and with its own chance.
class KilledInASave : public testing::TestWithParam<unsigned> {};

TEST_P(KilledInASave, LeavesEveryFileItsOldOrItsNewContent) {
    constexpr int kills = 50;
    // The kill comes from the kernel at the start of the n-th such call, so it lands inside a save: writing the draft,
    // flushing it, putting it in place, or flushing the folder after it. At most as many as a visit makes once the
    // files are there.
    const std::pair<const char*, int> moments[] = {{"write", 26}, {"fsync", 12}, {"rename", 6}};
    const Servers servers;
    const host::TemporaryDirectory data, reference, trace;
    std::mt19937 chance(GetParam());
    int killed = 0;
    struct Expected {
        Contents saved;
        Files left;  ///< at the end
    };
    std::map<Files, Expected> expected_after;
    for (int round = 0; killed < kills && round < 2 * kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The same visit, unkilled and traced, from the same files, shows every content that the visit saves. The
        // files soon come back to where they were, so a visit is played once for each state.
        const Files before = files_in(data.path() / "documents");
        Expected& expected = expected_after[before];
        if (expected.left.empty()) {
            fs::remove_all(reference.path());
            fs::copy(data.path(), reference.path(), fs::copy_options::recursive);
            const fs::path log = trace.path() / "writes";
            const Visit unkilled = play(servers, reference.path(), {.prefix = "strace " + writes_to(log)});
            ASSERT_TRUE(unkilled.ended);
            ASSERT_EQ(unkilled.scenes.front(), "menu");
            ASSERT_THAT(unkilled.errors, testing::IsEmpty());
            expected = {saved_in(log, reference.path() / "documents"), files_in(reference.path() / "documents")};
        }

        const auto& [call, most] = moments[chance() % std::size(moments)];
        const int nth = std::uniform_int_distribution(1, most)(chance);
        const std::string strace = "strace -qq -o /dev/null -e trace=" + std::string(call) + " -e inject=" + call +
                                   ":signal=KILL:when=" + std::to_string(nth);
        const Visit visit = play(servers, data.path(), {.prefix = strace});
        ASSERT_TRUE(visit.ended || visit.killed) << "the driver died another way under " << strace;
        killed += visit.killed ? 1 : 0;
        const Files after = files_in(data.path() / "documents");
        for (const auto& [name, content] : after) {
            const auto old = before.find(name);
            const bool is_old = old != before.end() && old->second == content;
            EXPECT_TRUE(is_whole(name, content)) << name << " after a kill at " << call << " " << nth;
            EXPECT_TRUE(is_old || expected.saved[name].contains(content))
                << name << " after a kill at " << call << " " << nth;
        }
        for (const auto& [name, content] : before) {
            EXPECT_TRUE(after.contains(name) || !expected.left.contains(name))
                << name << " is gone after a kill at " << call << " " << nth;
        }
    }
    EXPECT_EQ(killed, kills);
    const Visit last = play(servers, data.path());
    EXPECT_TRUE(last.ended && last.scenes.front() == "menu");
    std::vector<std::string> names;
    for (const auto& [name, content] : files_in(data.path() / "documents")) {
        names.push_back(name);
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"session.dat", "options.data", "adid.json", "gdpr_notice.json",
                                              "lib_ads_settings.json", "lib_ads_data.json", "laz_ref.json",
                                              "xpcache/card", "xpcache/picture-hd.png", "crosspromo_v3.json",
                                              "crosspromo_v3_version_local.json", "a.png"}))
        << "the visit saves less than it should";
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledInASave, testing::Values(7U, 8U, 9U, 10U));

/// Into the game and out again, with the music switched off in between.
constexpr const char* short_visit[] = {"wait 1000", "tap 35 454", "wait 500",  "tap 260 417",
                                       "wait 1500", "key back",   "wait 1000", "quit"};

/// After a visit that leaves the files of a first one whole and says nothing of an error, the game can still be
/// played there.
void expect_playable_and_untouched(const Servers& servers, const fs::path& data_dir, const Launch& launch) {
    const Files before = files_in(data_dir / "documents");
    ASSERT_GT(before.size(), 5U);
    const Visit visit = play(servers, data_dir, launch, short_visit);
    EXPECT_TRUE(visit.ended);
    EXPECT_THAT(visit.errors, testing::IsEmpty());
    EXPECT_THAT(visit.scenes, testing::AllOf(testing::Contains("menu"), testing::Contains("game")));
    EXPECT_EQ(visit.scenes.back(), "menu");
    EXPECT_EQ(files_in(data_dir / "documents"), before);
    for (const auto& entry : fs::recursive_directory_iterator(data_dir / "documents")) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".draft")) << entry.path();
    }
}

TEST(Saves, AFullDiskLeavesTheOldFilesWhole) {
    const Servers servers;
    const host::TemporaryDirectory data;
    ASSERT_TRUE(play(servers, data.path()).ended);
    expect_playable_and_untouched(servers, data.path(), {.largest_file = 0});
}

TEST(Saves, AReadOnlyDataDirectoryLeavesTheOldFilesWhole) {
    const Servers servers;
    const host::TemporaryDirectory data;
    ASSERT_TRUE(play(servers, data.path()).ended);
    if (geteuid() != 0) {
        fs::permissions(data.path() / "documents", fs::perms::owner_write, fs::perm_options::remove);
        expect_playable_and_untouched(servers, data.path(), {});
        return fs::permissions(data.path() / "documents", fs::perms::owner_write, fs::perm_options::add);
    }
    // Permissions do not stop the superuser, but a folder mounted read-only does.
    if (run_shell("unshare -m true 2>/dev/null").status != 0) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    const std::string folder = "'" + data.path().string() + "'";
    expect_playable_and_untouched(
        servers, data.path(),
        {.prefix = "unshare -m sh -c 'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"' " +
                   folder});
}

}  // namespace
