#pragma once

#include <cstdint>
#include <string>

#include "app/build.hpp"
#include "host/scripted/virtual_host.hpp"

namespace drive {

/// Plays `inputs` random inputs in a process of its own, so that a crash, a sanitizer's report or a leak is caught as
/// well as what the monkey finds; on a failure, tells standard error what it was and the script that brings it back,
/// to be run with `told_options`. Answers the status to end with.
int run_monkey(std::int64_t inputs, const app::Build& build, const host::VirtualHostOptions& options,
               const std::string& told_options);

/// Everything given on the command line but `--monkey N`, quoted for a shell.
std::string options_without_monkey(int argc, char** argv);

}  // namespace drive
