#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "lib_ads/adapter.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace lib_ads {

namespace adapters {

struct Network;

/// The load names of our own ad plug-ins begin so, and end in the provider key.
inline constexpr std::string_view our_plugin_prefix = "plugin.zenori.lib_ads.";

/// One outside ad network, as the rest of the system knows it.
struct Listing {
    std::string_view key;    ///< the provider key, also the name of the function in `networks/lib_ads_<key>.cpp`
    std::string_view event;  ///< the name of its native ad events
    Network (*describe)(const shell::Settings&);
    std::string_view other_plugin;  ///< empty where the network has our own plug-in

    /// The load name of its plug-in.
    [[nodiscard]] std::string plugin() const;
    [[nodiscard]] bool has_our_plugin() const { return other_plugin.empty(); }
};

/// Every outside network, one row each.
std::span<const Listing> listed_networks();

/// The network of that provider key, or null.
const Listing* find_listing(std::string_view key);

}  // namespace adapters

/// The adapter of an outside ad network, with its plug-in loaded; null for any other provider key.
/// It is an `adapters::NetworkAdapter`, and must not outlive `shell` or `utils`.
std::unique_ptr<Adapter> make_network_adapter(std::string_view provider, shell::Shell& shell, const AdsUtils& utils);

}  // namespace lib_ads
