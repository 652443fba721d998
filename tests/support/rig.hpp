#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scripted/virtual_host.hpp"

namespace test {

using namespace std::chrono_literals;
using Options = host::VirtualHostOptions;
using host::TemporaryDirectory;

/// A real engine on the virtual host, which remembers what crossed its ports. An unhandled error that was not taken
/// with `take_errors` fails the test. To try a restart, give two rigs the same `data_dir`.
///
///     test::Rig rig({.device = "iphone"});
///     Toggle toggle(rig.engine, ...);
///     rig.tap(rig.leaf("sound_on.png"));
///     rig.wait(300ms);
///     EXPECT_THAT(rig.sounds(), ElementsAre("click.caf"));
class Rig : public host::VirtualHost {
public:
    explicit Rig(const Options& options = {});
    ~Rig();

    // What has crossed the ports since the start or the last `forget_events`, oldest first.
    /// The events of one kind, as docs/driver.md describes them.
    [[nodiscard]] std::vector<engine::Json> events(std::string_view kind) const;
    [[nodiscard]] std::vector<std::string> log_lines() const { return texts("log", "text"); }
    /// Whether a line of the log contains `part`.
    [[nodiscard]] bool logged(std::string_view part) const;
    /// The files played.
    [[nodiscard]] std::vector<std::string> sounds() const { return texts("sound", "file"); }
    [[nodiscard]] std::vector<std::string> requested_urls() const { return texts("http", "url"); }
    [[nodiscard]] std::vector<std::string> cancelled_urls() const { return texts("http_cancel", "url"); }
    [[nodiscard]] std::vector<std::string> opened_urls() const { return texts("open_url", "url"); }
    /// A plug-in's calls, written out: `init("id",true,null)`.
    [[nodiscard]] std::vector<std::string> plugin_calls(std::string_view name) const;
    /// The argument list of each such call.
    [[nodiscard]] std::vector<engine::Json> plugin_args(std::string_view name, std::string_view call) const;
    void forget_events() { events_.clear(); }
    /// The messages of the unhandled errors so far, which then no longer fail the test.
    std::vector<std::string> take_errors();

    // Requests, found by a part of their address.
    [[nodiscard]] bool is_pending(std::string_view url_part) const;
    /// The oldest such request that is pending. Throws when there is none.
    [[nodiscard]] host::ScriptedTransport::Pending request(std::string_view url_part) const;
    using VirtualHost::fail;
    using VirtualHost::respond;
    void respond(std::string_view url_part, int status, std::string body, std::string type = "application/json");
    void fail(std::string_view url_part) { fail(request(url_part).id); }

    // What is drawn, found by its whole file name or its whole text.
    /// Back to front.
    [[nodiscard]] std::vector<engine::Leaf> leaves(std::string_view file_or_text) const;
    [[nodiscard]] bool shows(std::string_view file_or_text) const { return !leaves(file_or_text).empty(); }
    /// The frontmost. Throws when there is none.
    [[nodiscard]] engine::Leaf leaf(std::string_view file_or_text) const;
    using VirtualHost::tap;
    void tap(const engine::Leaf& leaf) { tap(leaf.box.centre()); }
    /// Down, one move and up.
    void drag(engine::Point from, engine::Point to);
    /// Draws the screen and answers the pixel at a point of the stage.
    engine::Pixel pixel_at(engine::Point point);

    // Files of the documents directory.
    /// Throws when it cannot be written. Folders in `name` are made.
    void write_document(std::string_view name, std::string_view content);
    /// Null when the file is missing or is not JSON.
    [[nodiscard]] engine::Json read_json(std::string_view name) const;
    /// The bytes of a PNG of one colour, such as a server might send.
    std::string png(engine::PixelSize size, engine::Pixel color = {255, 255, 255, 255});

private:
    [[nodiscard]] std::vector<std::string> texts(std::string_view kind, const char* field) const;
    [[nodiscard]] const host::ScriptedTransport::Pending* find_request(std::string_view url_part) const;

    std::vector<engine::Json> events_;
    std::vector<std::string> errors_;
    engine::Subscription watching_;
};

/// The same as a fixture. A fixture derived from it may pass options: `MyTest() : EngineFixture({.seed = 7}) {}`.
class EngineFixture : public testing::Test, public Rig {
public:
    using Rig::Rig;
};

}  // namespace test
