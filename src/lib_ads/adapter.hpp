#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/events.hpp"
#include "lib_ads/hook_entry.hpp"

namespace lib_ads {

/// The operations of an `Adapter`, by their names.
enum class Operation {
    init,
    load_interstitial,
    show_interstitial,
    load_video,
    show_video,
    load_rewarded_video,
    show_rewarded_video,
    is_rewarded_video_ready,
    load_banner,
    show_banner,
    hide_banner,
    destroy_banner,
    load_panel,
    show_panel,
    hide_panel,
    onSystemEvent,
};

/// The library's way to one ad network. The library calls only what an adapter offers; the adapter answers with an
/// `AdEvent`: inside the call, later, or never. A hook entry is valid until the call returns.
class Adapter {
public:
    virtual ~Adapter() = default;

    [[nodiscard]] virtual bool offers(Operation operation) const = 0;

    /// Called again at every initialisation of the library; the network is started once.
    virtual void init(const InitParams& /*params*/) {}

    virtual void load_interstitial(const HookEntry& /*hook*/) {}
    virtual void show_interstitial(const HookEntry& /*hook*/) {}
    /// A skippable video, which the interstitial unit serves.
    virtual void load_video(const HookEntry& /*hook*/) {}
    virtual void show_video(const HookEntry& /*hook*/) {}

    virtual void load_rewarded_video(const HookEntry& /*hook*/) {}
    virtual void show_rewarded_video(const HookEntry& /*hook*/) {}
    [[nodiscard]] virtual bool is_rewarded_video_ready(const HookEntry& /*hook*/) { return false; }

    /// Loads a banner and shows it.
    virtual void load_banner(const HookEntry& /*hook*/) {}
    /// Shows a hidden banner again; the library reloads instead.
    virtual void show_banner(const HookEntry& /*hook*/) {}
    virtual void hide_banner(const HookEntry& /*hook*/) {}
    virtual void destroy_banner(const HookEntry& /*hook*/) {}

    virtual void load_panel(const HookEntry& /*hook*/) {}
    virtual void show_panel(const HookEntry& /*hook*/) {}
    virtual void hide_panel(const HookEntry& /*hook*/) {}

    /// Hears every application event before the library acts on it.
    virtual void onSystemEvent(const engine::SystemEvent& /*event*/) {}
};

/// Makes the adapter for a provider key; null when there is none. The library asks when the ad settings first name the
/// provider, by which time the advertising id is settled, and keeps the adapter for the run.
using AdapterFactory = std::function<std::unique_ptr<Adapter>(const std::string& provider)>;

}  // namespace lib_ads
