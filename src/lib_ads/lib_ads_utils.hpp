#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/edition.hpp"
#include "shell/log.hpp"

namespace shell {
class Shell;
}

namespace lib_ads {

/// What the ad library and its adapters share, for the whole run.
class AdsUtils {
public:
    static constexpr std::string_view ADID_FILENAME = "adid.json";

    explicit AdsUtils(shell::Shell& shell);

    /// Hands displays, clicks and finished videos to analytics, and drops every other action.
    /// `category` is "ads_" followed by the provider key.
    void log(std::string_view category, std::string_view action) const;

    /// The maker's test devices in an edition, by default the build's own; null where it has no list. The Android
    /// editions share one list.
    [[nodiscard]] const std::vector<std::string>* get_test_devices(std::optional<shell::Edition> edition = {}) const;

    /// The saved advertising id, which also becomes `ADID`.
    std::optional<std::string> load_adid();
    /// Sets `ADID`, whether or not the file can be written.
    void save_adid(const std::string& id, bool uuid = false);
    void delete_adid();

    /// A developer's tool: writes to the debug output a provider table that enables, on "play" and "amazon", every
    /// network that has one of our own plug-ins.
    void get_lib_ads_config_json() const;

    std::optional<std::string> ADID;
    const bool use_android_plugins;
    bool gdpr_request;  ///< follows the EU flag of the ad settings
    const bool gdpr_consent;
    const bool vungle_restrict_device_id = true;

private:
    shell::Shell& shell_;
    shell::DebugLog debug_;
};

}  // namespace lib_ads
