#pragma once

#include <functional>

#include "engine/ports/plugins.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/serving.hpp"

namespace lib_ads {

/// What has to be settled before any network starts: the advertising id and the ad-quality plug-in.
class PreInit {
public:
    PreInit(Serving& serving, AdsUtils& utils);

    /// `done` runs at once, or whenever the ad-quality plug-in reports its start. A later run takes its place.
    void run(std::function<void()> done);

    bool is_simulator;

private:
    /// Null where native plug-ins are not used.
    [[nodiscard]] engine::Plugin* load_plugin(std::string_view name) const;
    void settle_adid();
    void start_ad_quality(std::function<void()> done);

    Serving& serving_;
    AdsUtils& utils_;
    engine::Plugin* native_utils_;
    engine::Subscription ad_quality_started_;
};

}  // namespace lib_ads
