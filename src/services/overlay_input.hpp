#pragma once

#include "engine/display/object.hpp"
#include "shell/back_key.hpp"
#include "shell/log.hpp"

namespace services {

/// Follows a touch on one of an overlay's controls, and answers true when it ends within the control's bounds,
/// wherever it began. The control has the focus from the start of a touch, and still has it when the answer is true.
bool ends_on(engine::Object& control, const engine::TouchEvent& event);

/// A key filter that consumes nothing and writes a debug line for every key.
shell::BackKey::Filter key_logger(shell::DebugLog debug);

}  // namespace services
