/*
 * Makes a hook entry from the answer of a developer's plug-in, which is looked up at each call; if
 * it is absent or does not offer the call, the entry carries the provider alone.
 */
#include "lib_ads/test_placement.hpp"

#include "engine/core/json.hpp"

namespace lib_ads {

HookEntry test_placement(engine::Plugins& plugins, const std::string& provider, std::string_view kind) {
    engine::Plugin* source = plugins.load("lib_ads.lib_ads_settings_test");
    if (source == nullptr || !source->offers("placement")) {
        return {.p = provider};
    }
    const engine::Json placement = source->call("placement", engine::Json::array({provider, kind}));
    const auto id = [&](std::string_view key) { return engine::json::as_text(engine::json::member(placement, key)); };
    return {.p = provider, .pid = id("pid"), .sid = id("sid"), .tid = id("tid")};
}

}  // namespace lib_ads
