#pragma once

#include "toolkit/lib_object.hpp"

namespace lib_ads {

/// A black cover over the whole screen while a network brings its ad up. It takes every touch, and goes when the ad
/// ends, at a touch after its first half second, or after two seconds at the latest.
class AdLoadingScreen : public toolkit::ManagedObject {
public:
    AdLoadingScreen(engine::Stage& stage, shell::Shell& shell);

private:
    bool touch(const engine::TouchEvent& event);

    bool can_close_ = false;
};

}  // namespace lib_ads
