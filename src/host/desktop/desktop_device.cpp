/*
 * Answers the engine's questions about time and permissions from the desktop system, and passes
 * its log, errors and links on to it. Link openers run on their own, and openers_ remembers them
 * from one open_url to the next.
 */
#include "host/desktop/desktop_device.hpp"

#include <ctime>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace host {

DesktopDevice::DesktopDevice(engine::DeviceInfo info, engine::Directories directories)
    : info_(std::move(info)), directories_(std::move(directories)) {}

engine::EpochSeconds DesktopDevice::wall_clock() const {
    return std::time(nullptr);
}

int DesktopDevice::utc_offset() const {
    const std::time_t now = wall_clock();
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with daylight saving time counted in: two hours ahead gives 7200.
    return static_cast<int>(local.tm_gmtoff);
}

void DesktopDevice::log(std::string_view line) {
    std::cout << line << '\n' << std::flush;
}

void DesktopDevice::report_error(const engine::UnhandledError& error) {
    std::cerr << "Unhandled error: " << error.message << '\n';
}

bool DesktopDevice::open_url(const std::string& url) {
    // waitpid gives 0 while an opener still runs; its pid, or -1 on failure, takes it off the
    // list. Without this, finished openers would stay behind as zombies.
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::cerr << "Cannot open " << url << ": xdg-open could not be started\n";
        return false;
    }
    openers_.push_back(opener);
    return true;
}

void DesktopDevice::request_permission(const engine::PermissionRequest& request) {
    permissions_.push_back(request.permission);
}

}  // namespace host
