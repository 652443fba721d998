#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.hpp"
#include "engine/ports/plugins.hpp"

namespace engine {
class Engine;
}

namespace lib_ads::adapters {

/// The Windows ad bridge: turns ad commands into native events for the Windows host application, raised at once.
///
/// The adapters reach it like a plug-in with the calls "Admob", "Chartboost" and "Fyber", each taking a command and its
/// arguments. The host shows AdMob's interstitials and banners only; every other command does nothing and answers "not
/// loaded".
class WindowsBridge : public engine::Plugin {
public:
    static constexpr const char* load_name = "lib_zenori_win";

    explicit WindowsBridge(engine::Engine& engine) : engine_(engine) {}

    [[nodiscard]] bool offers(std::string_view call) const override;
    engine::Json call(std::string_view call, const engine::Json& args) override;

    void remove_banner();
    /// "destroy", "show" and "hide" act on the banner, and "on_pause" and "on_resume" do nothing. Anything else is the
    /// ad unit of a banner to show.
    void loadAdmob(const std::string& command_or_ad_unit, const std::string& mode = {});
    /// The host loads the interstitial and shows it straight away.
    void loadAdmobInterstitial(const std::string& ad_unit_id, const std::string& mode);
    void loadChartboost() {}

private:
    struct Placement {
        std::string ad_unit_id;
        std::string mode;
    };

    void Admob(const std::string& command, const Placement& placement);
    void raise(std::string name, const std::optional<Placement>& placement = {});
    void raise_later(engine::NativeEvent event);

    engine::Engine& engine_;
    std::optional<Placement> interstitial_;  ///< asked for, and waiting for its show
    engine::Lifetime lifetime_;
};

}  // namespace lib_ads::adapters
