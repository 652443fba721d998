#pragma once

#include <optional>

#include "engine/kits/scenes.hpp"
#include "services/ad_banner.hpp"
#include "services/lib_crosspromo_v3.hpp"
#include "services/lib_gdpr_notice.hpp"
#include "services/lib_notification.hpp"
#include "services/lib_remote_config.hpp"
#include "services/parental_gate.hpp"

namespace services {

/// The services of one run. Making this has no effect; a module that acts when it is loaded is made by the first call
/// of its `load_` function, and later calls answer the same one. The caller decides whether the edition has it.
class Services {
public:
    explicit Services(shell::Shell& shell) : parental_gate(shell), shell_(shell) {}

    /// Asks for the remote switches, unless the settings disable them.
    void start_remote_config();
    /// The notice ends for good when one of the scenes that are loaded at the first call is left.
    GdprNotice& load_gdpr_notice(engine::Scenes& scenes);
    Crosspromo& load_crosspromo();
    Notifications& load_notification();

    ParentalGate parental_gate;
    /// Set before the notice is loaded, where there is an ad library.
    AdBanner* ad_banner = nullptr;

private:
    shell::Shell& shell_;
    std::optional<RemoteConfig> remote_config_;
    std::optional<GdprNotice> gdpr_notice_;
    std::optional<Crosspromo> crosspromo_;
    std::optional<Notifications> notifications_;
};

}  // namespace services
