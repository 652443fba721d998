/*
 * Decides once, at construction, how an adapter reaches its network, so that later calls look the
 * same for a plug-in and a bridge. A non-empty `bridge_operation_` marks a bridge, and a null
 * `target_` means there is no way at all. Questions with a delayed answer are matched to native
 * events by load name and call name.
 */
#include "lib_ads/adapters/link.hpp"

#include <utility>

#include "engine/core/native_event.hpp"
#include "lib_ads/adapters/lib_zenori_win.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

namespace json = engine::json;
using shell::Edition;

constexpr const char* ios_bridge_library = "zenoriLib";

bool may_load(Editions editions, const shell::Settings& settings, const AdsUtils& utils) {
    if (editions == Editions::everywhere) {
        return true;
    }
    // For example, with `nativePlugins` on and `use_android_plugins` off, "itunes" loads an
    // `android_and_itunes` network but not an `android` one.
    const bool on_itunes = editions == Editions::android_and_itunes && settings.targetPlatform == Edition::itunes;
    return settings.nativePlugins && (on_itunes || utils.use_android_plugins);
}

}  // namespace

Link::Link(shell::Shell& shell, const AdsUtils& utils, const Network& network) : bus_(shell.engine.bus) {
    const shell::Settings& settings = shell.settings;
    const std::optional<Bridge>& bridge = network.bridge;
    // The plug-in comes first: a bridge is considered only where the plug-in may not be loaded.
    if (may_load(network.editions, settings, utils)) {
        load_name_ = network.plugin;
        target_ = shell.engine.plugins.load(load_name_);
    } else if (bridge && settings.targetPlatform == Edition::windows) {
        load_name_ = WindowsBridge::load_name;
        bridge_operation_ = bridge->operation;
        windows_bridge_ = std::make_unique<WindowsBridge>(shell.engine);
        // Only this target is owned by the link, through `windows_bridge_`.
        target_ = windows_bridge_.get();
    } else if (bridge && bridge->on_itunes && settings.targetPlatform == Edition::itunes && settings.nativePlugins) {
        load_name_ = ios_bridge_library;
        bridge_operation_ = bridge->operation;
        target_ = shell.engine.plugins.load(load_name_);
    }
}

bool Link::offers(std::string_view call) const {
    // A bridge is asked about its one operation, so it offers either every non-empty call name or
    // none.
    return exists() && !call.empty() && target_->offers(is_bridge() ? bridge_operation_ : call);
}

engine::Json Link::call(std::string_view call, engine::Json args) {
    if (!offers(call)) {
        return nullptr;
    }
    if (is_bridge()) {
        // With the operation "Admob", a call "load_banner" with [id, mode] becomes "Admob" with
        // ["load_banner", id, mode]. The name must go in before `call` is overwritten.
        args.insert(args.begin(), engine::Json(call));
        call = bridge_operation_;
    }
    return target_->call(call, args);
}

void Link::ask_later(std::string_view question, engine::Json args, std::function<void(bool)> on_answer) {
    if (!offers(question)) {
        return;
    }
    const std::string name(question);
    // Listening starts before the call is made, so an answer raised during the call is not missed.
    questions_[name] = bus_.listen<engine::NativeEvent>(
        [this, name, on_answer = std::move(on_answer)](const engine::NativeEvent& event) {
            const auto loaded = json::if_bool(json::member(event.fields, "loaded"));
            if (event.name == load_name_ && json::if_text(json::member(event.fields, "call")) == name && loaded) {
                // Cancelled before the handler runs, so a further event of the same kind does not
                // answer twice. An event without a boolean `loaded` leaves the question open.
                questions_[name].cancel();
                on_answer(*loaded);
            }
        });
    args.push_back(load_name_);
    call(question, std::move(args));
}

}  // namespace lib_ads::adapters
