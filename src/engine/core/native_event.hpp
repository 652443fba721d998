#pragma once

#include <string>

#include "engine/core/json.hpp"

namespace engine {

/// On the bus: an event that crosses to or from native code, which knows events by name. Listeners test `name`.
///
/// A plug-in that is handed a listener calls it by raising the event that bears the plug-in's load name.
struct NativeEvent {
    std::string name;
    Json fields = Json::object();
};

}  // namespace engine
