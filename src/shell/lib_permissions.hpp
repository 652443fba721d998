#pragma once

#include <string>

#include "engine/engine.hpp"
#include "shell/log.hpp"

namespace shell {

/// On the bus when the player has allowed storage access.
struct GotStoragePermissionEvent {
    std::string status = "approved";
};

/// Android's permission to write to external storage.
class Permissions {
public:
    Permissions(engine::Engine& engine, const Log& log);

    /// True when the app may write. Otherwise it asks the player, whose consent raises `GotStoragePermissionEvent`.
    bool check_storage();

private:
    [[nodiscard]] bool is_granted(std::string_view permission) const;

    engine::Engine& engine_;
    DebugLog debug_;
    engine::Timer answer_;
};

}  // namespace shell
