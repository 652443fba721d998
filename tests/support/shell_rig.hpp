#pragma once

#include "shell/shell.hpp"
#include "support/rig.hpp"

namespace test {

/// A rig with the shell of one build on it, not yet started: change `shell.settings`, then call `shell.start()`.
class ShellRig : public Rig {
public:
    explicit ShellRig(shell::Edition edition = shell::Edition::play, bool debug = false, const Options& options = {})
        : Rig(options), shell(engine, shell::make_settings(edition, debug, device.info())) {}
    ~ShellRig() { engine.stage.clear(); }

    shell::Shell shell;
};

}  // namespace test
