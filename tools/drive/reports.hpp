#pragma once

#include "engine/core/json_fwd.hpp"
#include "engine/engine.hpp"

namespace drive {

/// What the command `stage` adds to its answer.
engine::Json stage_report(const engine::Stage& stage);
/// What the command `stats` adds to its answer.
engine::Json stats_report(const engine::Stats& stats);

}  // namespace drive
