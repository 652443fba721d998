/*
 * Keeps a fixed table of devices and finds one by its exact model name. Both functions hand out
 * views of the same static table, so what they return stays valid until the program exits.
 */
#include "host/device_profiles.hpp"

#include <algorithm>
#include <stdexcept>

namespace host {

std::span<const engine::DeviceInfo> device_profiles() {
    using enum engine::Platform;
    // clang-format off
    static const engine::DeviceInfo profiles[] = {
        // name            platform       simulator  API  pixels        insets
        {"simulator",      desktop,       true,      0,   {640, 1136},  {}},
        {"android-phone",  android,       false,     33,  {1080, 2400}, {}},
        {"android-small",  android,       false,     19,  {320, 480},   {}},
        {"android-tablet", android,       false,     30,  {1536, 2048}, {}},
        {"iphone",         ios,           false,     0,   {1080, 2340}, {.top = 135, .bottom = 81}},
        {"windows-phone",  windows_phone, false,     0,   {480, 800},   {}},
    };
    // clang-format on
    return profiles;
}

const engine::DeviceInfo& device_profile(std::string_view name) {
    const auto profiles = device_profiles();
    // Compares the whole name, case included: "iphone" finds its row, while "iPhone" or an empty
    // name throws.
    const auto found = std::ranges::find(profiles, name, &engine::DeviceInfo::model);
    if (found == profiles.end()) {
        throw std::invalid_argument("there is no device profile \"" + std::string(name) + "\"");
    }
    // The span is local, but its elements are not, so the reference outlives this call.
    return *found;
}

}  // namespace host
