#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"

namespace lib_ads {

enum class AdEventName { interstitial_event, video_event, banner_event, panel_event, native_ad_event };

enum class AdAction { preload, show, displayed, clicked, closed, playback_ended, is_loaded };

/// On the bus: a core ad event, by which an adapter answers the library. It may be raised inside the call it answers.
///
///     bus.dispatch(AdEvent{AdEventName::video_event, "admob", AdAction::preload, true});
struct AdEvent {
    AdEventName name = AdEventName::interstitial_event;
    std::string provider;  ///< empty when the event names none
    AdAction action = AdAction::preload;
    bool success = false;                        ///< for `preload`, `show`, `playback_ended` and `is_loaded`
    std::optional<std::string> info;             ///< why there was no fill
    std::shared_ptr<const engine::Json> _event;  ///< the fields of the native event that this was made from
    std::shared_ptr<const engine::Json> data;    ///< playback details, where the network gives them
};

/// Each is its enumerator's own spelling.
std::string_view name_of(AdEventName name);
std::string_view name_of(AdAction action);

}  // namespace lib_ads
