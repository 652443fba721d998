#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "host/plugin_set.hpp"
#include "host/scripted/journal.hpp"

namespace host {

/// Plug-ins that offer every call, tell the journal of it and raise nothing by themselves.
class ScriptedPlugins : public PluginSet {
public:
    ScriptedPlugins(Journal& journal, std::uint64_t seed);

    engine::Plugin* load(std::string_view name) override;

    /// From now on that call of that plug-in returns `result`.
    void set_result(std::string name, std::string call, engine::Json result);
    /// From now on that plug-in does not offer that call.
    void withhold(std::string name, std::string call) { withheld_.emplace(std::move(name), std::move(call)); }
    /// From now on that plug-in cannot be loaded.
    void uninstall(std::string name) { uninstalled_.insert(std::move(name)); }

private:
    using NameAndCall = std::pair<std::string, std::string>;

    [[nodiscard]] bool offers(const std::string& name, std::string_view call) const override;
    engine::Json on_call(const std::string& name, std::string_view call, const engine::Json& args) override;

    Journal& journal_;
    std::map<NameAndCall, engine::Json> results_;
    std::set<NameAndCall> withheld_;
    std::set<std::string, std::less<>> uninstalled_;
};

}  // namespace host
