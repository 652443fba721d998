/*
 * Turns events, hook entries and road maps into JSON objects for the debug output. Each function
 * builds a full table in which an absent value is null, and a shared helper then drops the nulls.
 * The dump of all road maps calls the dump of one map, which in turn calls that of each hook
 * entry.
 */
#include "lib_ads/dumps.hpp"

#include "engine/core/json.hpp"

namespace lib_ads {
namespace {

using engine::Json;
using engine::json::or_null;

// The table must be a JSON object, or `get_ref` throws. Only its own fields are checked, not those
// of nested tables. False, 0 and "" are not null and stay.
Json without_nulls(Json table) {
    std::erase_if(table.get_ref<Json::object_t&>(), [](const auto& field) { return field.second.is_null(); });
    return table;
}

Json dump_of(const RoadMap& map) {
    Json hooks = Json::array();
    for (const HookEntry& hook : map.hooks) {
        hooks.push_back(lib_ads::dump_of(hook));
    }
    // An empty `skipped` list and a false `skipped_mode` are turned into null on purpose, so that
    // they vanish from the output; `counter` is shown even at 0.
    return without_nulls({{"hooks", std::move(hooks)},
                          {"counter", map.counter},
                          {"starting_id", or_null(map.starting_id)},
                          {"listen_to", or_null(map.listen_to)},
                          {"last_provider_shown", or_null(map.last_provider_shown)},
                          {"skipped", map.skipped.empty() ? Json() : Json(map.skipped)},
                          {"mode", map.skipped_mode ? Json("skipped") : Json()}});
}

}  // namespace

Json dump_of(const AdEvent& event) {
    return without_nulls({{"name", name_of(event.name)},
                          {"provider", event.provider},
                          {"action", name_of(event.action)},
                          {"success", event.success},
                          {"info", or_null(event.info)}});
}

Json dump_of(const HookEntry& hook) {
    // The size fields and the show limits are not part of the dump. An identifier given as ""
    // appears as such, which tells it apart from an absent one.
    return without_nulls({{"p", hook.p},
                          {"p_orig", or_null(hook.p_orig)},
                          {"pid", or_null(hook.pid)},
                          {"sid", or_null(hook.sid)},
                          {"tid", or_null(hook.tid)},
                          {"ty", name_of(hook.ty)},
                          {"pr", hook.pr},
                          {"cap", hook.cap},
                          {"mid", hook.mid},
                          {"fpe", hook.fpe},
                          {"s", hook.s},
                          {"yAlign", or_null(hook.yAlign)},
                          {"url_params", or_null(hook.url_params)},
                          {"displayed", hook.displayed},
                          {"success", hook.success},
                          {"last_try", or_null(hook.last_try)}});
}

Json dump_of(const PerUnit<RoadMap>& road_maps) {
    // Starts as an object, so the result is {} and not null when no unit has entries.
    Json table = Json::object();
    for (const Unit unit : all_units) {
        // A unit without entries is left out whole, including its counter and other state.
        if (!road_maps[unit].hooks.empty()) {
            table[std::string(name_of(unit))] = dump_of(road_maps[unit]);
        }
    }
    return table;
}

}  // namespace lib_ads
