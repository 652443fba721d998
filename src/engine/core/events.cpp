/*
 * Gives key phases and system event types their text names.
 */
#include "engine/core/events.hpp"

namespace engine {

std::string_view name_of(KeyPhase phase) {
    return phase == KeyPhase::down ? "down" : "up";
}

std::string_view name_of(SystemEvent::Type type) {
    switch (type) {
        case SystemEvent::Type::start: return "applicationStart";
        case SystemEvent::Type::suspend: return "applicationSuspend";
        case SystemEvent::Type::resume: return "applicationResume";
        // Leaves the switch, so the final return also answers for a value outside the enumerators.
        case SystemEvent::Type::exit: break;
    }
    return "applicationExit";
}

}  // namespace engine
