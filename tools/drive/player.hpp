#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/build.hpp"
#include "host/scripted/virtual_host.hpp"

namespace app {
class App;
}

namespace services {
class EuPolicy;
}

namespace drive {

class Words;

/// `options` with the engine configuration that the build needs.
host::VirtualHostOptions configured_for(const app::Build& build, host::VirtualHostOptions options);

/// The app on a virtual host, played by the commands of docs/driver.md.
class Player {
public:
    /// Runs the entry script. `host` is made from `configured_for` and outlives this.
    Player(host::VirtualHost& host, const app::Build& build);
    ~Player();

    /// Carries out one command and gives its answer. A command that is refused has no effect.
    engine::Json execute(std::string_view line);
    /// Answers line by line until `quit` or the end of input.
    void play(std::istream& commands, std::ostream& answers);

    [[nodiscard]] app::App& app() const { return *app_; }

private:
    using Action = std::function<void()>;

    /// Reads a whole command, and answers what it does.
    Action read_command(Words& words, engine::Json& answer);
    Action read_respond(Words& words);
    Action read_native(Words& words);
    void quit();

    host::VirtualHost& host_;
    engine::Json events_ = engine::Json::array();
    engine::Subscription watching_;
    std::unique_ptr<app::App> app_;
    std::unique_ptr<services::EuPolicy> eu_policy_;  ///< the alert that `eu_alert` opened
    bool has_quit_ = false;
};

}  // namespace drive
