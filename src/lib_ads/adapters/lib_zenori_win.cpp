/*
 * Turns ad commands into native events on the engine's bus. Requests to the host go out at once
 * through `raise`, while answers to the adapter go through `raise_later` and arrive after the
 * command has returned. The one thing remembered between commands is the interstitial, from its
 * load to its show.
 */
#include "lib_ads/adapters/lib_zenori_win.hpp"

#include <cstddef>
#include <utility>

#include "engine/core/native_event.hpp"
#include "engine/engine.hpp"

namespace lib_ads::adapters {

using engine::Json;

bool WindowsBridge::offers(std::string_view call) const {
    return call == "Admob" || call == "Chartboost" || call == "Fyber";
}

Json WindowsBridge::call(std::string_view call, const Json& args) {
    // A missing argument, or one that is not text, reads as empty, so a command may come without
    // its placement.
    const auto text = [&](std::size_t index) {
        return index < args.size() ? engine::json::if_text(args[index]).value_or("") : "";
    };
    if (call == "Admob") {
        Admob(text(0), {text(1), text(2)});
    }
    // This is no sign of failure: it is returned even after a command was carried out. Real
    // answers arrive as events.
    return false;
}

void WindowsBridge::remove_banner() {
    raise("removeAdMobBanner");
}

void WindowsBridge::loadAdmob(const std::string& command_or_ad_unit, const std::string& mode) {
    const std::string& command = command_or_ad_unit;
    if (command == "destroy") {
        remove_banner();
    } else if (command == "show") {
        raise("unhideAdMobBanner");
    } else if (command == "hide") {
        raise("hideAdMobBanner");
    } else if (command != "on_pause" && command != "on_resume") {
        // The pause and resume commands are excluded above, or they would be taken for ad units
        // and a banner requested for them.
        raise("showAdMobBanner", Placement{command_or_ad_unit, mode});
    }
}

void WindowsBridge::loadAdmobInterstitial(const std::string& ad_unit_id, const std::string& mode) {
    raise("showAdMobInterstitial", Placement{ad_unit_id, mode});
}

void WindowsBridge::Admob(const std::string& command, const Placement& placement) {
    if (command == "load_interstitial") {
        // The bridge answers the load itself: the host can only load and show at once, so it is told at the show.
        interstitial_ = placement;
        raise_later({"AdmobEvent", {{"provider", "admob"}, {"type", "interstitial"}, {"status", "loaded"}}});
    } else if (command == "show_interstitial" && interstitial_) {
        // The exchange empties the stored placement, so a second show without a new load raises
        // nothing.
        raise("showAdMobInterstitial", std::exchange(interstitial_, {}));
    } else if (command == "isLoaded" || command == "isVideoLoaded") {
        // "isLoaded" is answered true only while an interstitial waits for its show;
        // "isVideoLoaded" is answered false in any case. The fields are those that
        // `Link::ask_later` listens for.
        raise_later({load_name, {{"call", command}, {"loaded", command == "isLoaded" && interstitial_}}});
    } else if (command == "load_banner") {
        // The banner is requested from the host already at the load, so "show_banner" later only
        // unhides it.
        raise("showAdMobBanner", placement);
    } else if (command == "show_banner") {
        loadAdmob("show");
    } else if (command == "hide_banner") {
        loadAdmob("hide");
    } else if (command == "on_destroy") {
        remove_banner();
    }
}

void WindowsBridge::raise(std::string name, const std::optional<Placement>& placement) {
    engine::NativeEvent event{std::move(name)};
    if (placement) {
        event.fields = {{"ad_unit_id", placement->ad_unit_id}, {"ad_mode", placement->mode}};
    }
    engine_.bus.dispatch(event);
}

void WindowsBridge::raise_later(engine::NativeEvent event) {
    auto deliver = [this, event = std::move(event)] { engine_.bus.dispatch(event); };
    // `detach` gives up the handle to the scheduled task, so the guard is what ties the pending
    // delivery to this bridge's lifetime.
    engine_.scheduler.after({}, lifetime_.guard(std::move(deliver))).detach();
}

}  // namespace lib_ads::adapters
