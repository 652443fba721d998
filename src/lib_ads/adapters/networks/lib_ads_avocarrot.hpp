#pragma once

#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {

class AvocarrotAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    /// Asks the plug-in with a listener, and keeps its answer. `is_rewarded_video_ready` does not go by that.
    void is_rewarded_video_ready_check_async();
    [[nodiscard]] bool rewarded_video_preloaded() const { return rewarded_video_preloaded_; }
};

}  // namespace lib_ads::adapters
