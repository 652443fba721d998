#pragma once

#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"

namespace engine {

struct NativeEvent;

/// A piece of native code: an ad network, an analytics service, a notification facility.
class Plugin {
public:
    virtual ~Plugin() = default;

    [[nodiscard]] virtual bool offers(std::string_view call) const = 0;
    /// `args` is a list, with null for an absent argument. Answers null when the call has no result.
    virtual Json call(std::string_view call, const Json& args) = 0;
};

class Plugins {
public:
    virtual ~Plugins() = default;

    /// The plug-in of that load name, which lives as long as this does; null when the device has none.
    virtual Plugin* load(std::string_view name) = 0;
    /// The events that plug-ins have raised since the last call.
    virtual std::vector<NativeEvent> poll() = 0;
};

}  // namespace engine
