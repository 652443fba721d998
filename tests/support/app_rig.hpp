#pragma once

#include <string>
#include <string_view>

#include "app/app.hpp"
#include "drive/player.hpp"
#include "support/rig.hpp"

namespace test {

/// A rig that runs the whole app, its entry script having just run. It is in the library `app_test_support`.
///
///     test::AppRig rig({.edition = shell::Edition::play, .overrides = {{"parental_gate", "true"}}},
///                      {.device = "android-phone"});
///     rig.wait(1s);
///     EXPECT_EQ(rig.scene(), "menu");
class AppRig : public Rig {
public:
    explicit AppRig(const app::Build& build = {}, const Options& options = {})
        : Rig(drive::configured_for(build, options)), player(*this, build) {}

    drive::Player player;

    [[nodiscard]] app::App& app() const { return player.app(); }
    /// Empty before the first.
    [[nodiscard]] const std::string& scene() const { return app().scenes().current_name(); }
    /// The answer to one of the driver's commands. A command that is refused fails the test.
    engine::Json run(std::string_view command) {
        engine::Json answer = player.execute(command);
        EXPECT_TRUE(answer.at("ok").get<bool>()) << command << ": " << answer.value("error", "");
        return answer;
    }
};

}  // namespace test
