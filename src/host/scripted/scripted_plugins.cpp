/*
 * Journals a plug-in call first, then returns the result scripted for that name and call, or the
 * usual one when none is set.
 */
#include "host/scripted/scripted_plugins.hpp"

namespace host {

using engine::Json;

// `std::seed_seq` keeps 32 bits of each value, so the seed's upper half goes in as a second one;
// otherwise seeds that differ only there would act alike.
ScriptedPlugins::ScriptedPlugins(Journal& journal, std::uint64_t seed)
    : PluginSet(std::seed_seq{seed, seed >> 32U}), journal_(journal) {}

engine::Plugin* ScriptedPlugins::load(std::string_view name) {
    return uninstalled_.contains(name) ? nullptr : PluginSet::load(name);
}

void ScriptedPlugins::set_result(std::string name, std::string call, Json result) {
    results_[{std::move(name), std::move(call)}] = std::move(result);
}

bool ScriptedPlugins::offers(const std::string& name, std::string_view call) const {
    return !withheld_.contains(NameAndCall(name, call));
}

Json ScriptedPlugins::on_call(const std::string& name, std::string_view call, const Json& args) {
    // A call with null arguments is journalled with an empty array.
    journal_.add("plugin", {{"name", name}, {"call", call}, {"args", args.is_null() ? Json::array() : args}});
    const auto scripted = results_.find(NameAndCall(name, call));
    return scripted != results_.end() ? scripted->second : usual_result(call);
}

}  // namespace host
