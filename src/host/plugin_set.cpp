/*
 * Gives each plug-in name one `Member`, which passes `offers` and `call` back to the set along
 * with that name, so a subclass answers for every plug-in in one place. Raised events wait in the
 * set until `poll` takes them.
 */
#include "host/plugin_set.hpp"

#include <cstdint>
#include <fmt/core.h>
#include <utility>

namespace host {

using engine::Json;

class PluginSet::Member : public engine::Plugin {
public:
    Member(PluginSet& set, std::string_view name) : set_(set), name_(name) {}

    [[nodiscard]] bool offers(std::string_view call) const override { return set_.offers(name_, call); }
    Json call(std::string_view call, const Json& args) override { return set_.on_call(name_, call, args); }

private:
    PluginSet& set_;
    std::string name_;
};

engine::Plugin* PluginSet::load(std::string_view name) {
    // The first load leaves a null entry here to fill; later loads return the same pointer, which
    // the set owns.
    auto& plugin = loaded_[std::string(name)];
    if (!plugin) {
        plugin = std::make_unique<Member>(*this, name);
    }
    return plugin.get();
}

std::vector<engine::NativeEvent> PluginSet::poll() {
    return std::exchange(raised_, {});
}

Json PluginSet::usual_result(std::string_view call) {
    if (call.starts_with("is")) {
        return false;
    }
    if (call == "get_random_UUID") {
        return random_uuid();
    }
    if (call.starts_with("schedule")) {
        // Counted across all the set's plug-ins, from 1.
        return ++last_notification_id_;
    }
    return nullptr;
}

/// Version 4 of RFC 4122.
std::string PluginSet::random_uuid() {
    // Keeps the high bits: 16 shifts by 48. `count` must be 1 to 64, as shifting by 64 is
    // undefined.
    const auto bits = [this](unsigned count) -> std::uint64_t { return generator_() >> (64U - count); };
    // In braces, so that they are drawn in this order with every compiler.
    const std::uint64_t part[] = {bits(32), bits(16), bits(12), 0x8000U | bits(14), bits(48)};
    // The fourth group runs from 8000 to bfff, its top two bits being fixed at 10.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", part[0], part[1], part[2], part[3], part[4]);
}

}  // namespace host
