#pragma once

#include <memory>
#include <string_view>

#include "lib_ads/adapter.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace lib_ads {

/// The adapter of an outside ad network, with its plug-in loaded; null for any other provider key.
/// It is an `adapters::NetworkAdapter`, and must not outlive `shell` or `utils`.
std::unique_ptr<Adapter> make_network_adapter(std::string_view provider, shell::Shell& shell, const AdsUtils& utils);

}  // namespace lib_ads
