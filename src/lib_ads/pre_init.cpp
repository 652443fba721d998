/*
 * Settles the advertising id, then starts the ad-quality plug-in, and only then lets the library's
 * initialisation go on. The id is handled within the call to `run`; the plug-in either needs no
 * start, and `done` runs at once, or `done` waits for a native event that bears the plug-in's
 * name. Every call to a plug-in goes through `ask`, so an absent plug-in yields null JSON and the
 * steps simply fall through.
 */
#include "lib_ads/pre_init.hpp"

#include "engine/core/native_event.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using engine::Json;

constexpr std::string_view native_utils_plugin = "plugin.zenori.nativeutils";
constexpr std::string_view ad_quality_plugin = "plugin.zenori.ironsource.adquality";

/// Null when there is no plug-in or it lacks the call.
Json ask(engine::Plugin* plugin, std::string_view call, const Json& args = Json::array()) {
    return plugin != nullptr && plugin->offers(call) ? plugin->call(call, args) : Json();
}

}  // namespace

// `load_plugin` reads `serving_` and `is_simulator` while this object is still being built, so
// both must stay declared above `native_utils_`.
PreInit::PreInit(Serving& serving, AdsUtils& utils)
    : is_simulator(serving.engine.device.info().is_simulator),
      serving_(serving),
      utils_(utils),
      native_utils_(serving.settings.nativeutils_disabled ? nullptr : load_plugin(native_utils_plugin)) {}

void PreInit::run(std::function<void()> done) {
    settle_adid();
    start_ad_quality(std::move(done));
}

engine::Plugin* PreInit::load_plugin(std::string_view name) const {
    engine::Plugin* plugin =
        serving_.settings.nativePlugins && !is_simulator ? serving_.engine.plugins.load(name) : nullptr;
    ask(plugin, "SetDebugMode", Json::array({serving_.settings.debug}));
    return plugin;
}

void PreInit::settle_adid() {
    // An id that an older version stored is never used again.
    if (shell::Session& session = serving_.shell.session; !session.adid_removed) {
        utils_.delete_adid();
        session.adid_removed = true;
        // Saved at once, so that the deletion is not repeated in the next run, where it would take
        // away the new id.
        session.saveSession();
    }
    if (utils_.load_adid()) {
        return;
    }
    // Without the plug-in the answer is null, no text comes out of it, and no id is saved.
    if (const auto uuid = engine::json::if_text(ask(native_utils_, "get_random_UUID"))) {
        utils_.save_adid(*uuid, true);
    }
}

void PreInit::start_ad_quality(std::function<void()> done) {
    const shell::Settings& settings = serving_.settings;
    ad_quality_started_.cancel();
    engine::Plugin* plugin = settings.ironsource_adquality ? load_plugin(ad_quality_plugin) : nullptr;
    if (plugin == nullptr || engine::json::is_set(ask(plugin, "is_initialized"))) {
        done();
        return;
    }
    // The listener is set before "init" is called, so a report that comes during that call is not
    // missed.
    ad_quality_started_ = serving_.engine.bus.listen<engine::NativeEvent>(
        [this, done = std::move(done)](const engine::NativeEvent& event) {
            if (event.name == ad_quality_plugin) {
                ad_quality_started_.cancel();
                serving_.shell.log.print_r(engine::json::member(event.fields, "result"), "AD QUALITY:");
                done();
            }
        });
    Json options{{"listener", ad_quality_plugin}};
    if (settings.ironsource_adquality_app_key) {
        options["app_key"] = *settings.ironsource_adquality_app_key;
    }
    if (settings.debug) {
        options["log_level"] = "VERBOSE";
    }
    ask(plugin, "init", Json::array({options}));
}

}  // namespace lib_ads
