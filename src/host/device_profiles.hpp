#pragma once

#include <span>
#include <string_view>

#include "engine/ports/device.hpp"

namespace host {

inline constexpr std::string_view default_device = "simulator";

/// The devices that a host can stand in for. A profile's name is its `model`.
std::span<const engine::DeviceInfo> device_profiles();
/// Throws for an unknown name.
const engine::DeviceInfo& device_profile(std::string_view name);

}  // namespace host
