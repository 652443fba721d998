/*
 * Turns a provider key into an adapter in two stages: the constant table is searched for the key,
 * then the row's function describes the network from the shell's settings. That description is
 * completed from the row and moved into the adapter. Listing the networks runs none of their code,
 * since a row holds only views and a function pointer.
 */
#include "lib_ads/adapters/adapters.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "lib_ads/adapters/network_adapter.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {

// clang-format off
// A provider key, the name of its native events and, where it is not our own, its plug-in's load name. The key is
// also the function of that name in networks/lib_ads_<key>.cpp that describes the network.
#define NETWORK(key, event, ...)                                         \
    Listing{#key, event, [](const shell::Settings& settings) {           \
        extern Network key(const shell::Settings&);                      \
        return key(settings);                                            \
    }, __VA_ARGS__}

// A row without a third argument leaves `other_plugin` empty, and that emptiness is what
// `has_our_plugin` tests.
constexpr std::array networks{
    NETWORK(adcolony,     "AdColonyEvent"),
    NETWORK(admob,        "AdmobEvent"),
    NETWORK(applovin,     "ApplovinEvent"),
    NETWORK(appodeal,     "plugin.appodeal", "plugin.appodeal"),  // its plug-in is handed a listener
    NETWORK(avocarrot,    "AvocarrotEvent"),
    NETWORK(chartboost,   "ChartboostEvent"),
    NETWORK(fyber,        "FyberEvent"),
    NETWORK(huawei,       "HuaweiAdsEvent", "plugin.zenori.huawei.ads"),
    NETWORK(inmobi,       "InMobiEvent"),
    NETWORK(ironsource,   "IronsourceEvent"),
    NETWORK(kidoz,        "KidozEvent"),
    NETWORK(mobvista,     "MobvistaEvent"),
    NETWORK(mytarget,     "MyTargetEvent"),
    NETWORK(onemobile,    "OnemobileEvent"),
    NETWORK(smaato,       "SmaatoEvent"),
    NETWORK(startapp,     "StartAppEvent"),
    NETWORK(superawesome, "SuperawesomeEvent"),
    NETWORK(unityads,     "UnityAdsEvent"),
    NETWORK(vungle,       "VungleEvent"),
};
#undef NETWORK
// clang-format on

std::string Listing::plugin() const {
    // For `admob` this gives "plugin.zenori.lib_ads.admob"; for `huawei` it gives the row's own
    // "plugin.zenori.huawei.ads".
    return has_our_plugin() ? std::string(our_plugin_prefix) + std::string(key) : std::string(other_plugin);
}

std::span<const Listing> listed_networks() {
    return networks;
}

// The result points into the constant table, so it stays valid as long as the program runs. The
// key must match exactly, case included.
const Listing* find_listing(std::string_view key) {
    const auto* found = std::ranges::find(networks, key, &Listing::key);
    return found == networks.end() ? nullptr : found;
}

}  // namespace lib_ads::adapters

namespace lib_ads {

std::unique_ptr<Adapter> make_network_adapter(std::string_view provider, shell::Shell& shell, const AdsUtils& utils) {
    const adapters::Listing* listed = adapters::find_listing(provider);
    if (listed == nullptr) {
        return nullptr;
    }
    adapters::Network network = listed->describe(shell.settings);
    // These three replace whatever the network's function put there, so the table decides them.
    network.key = listed->key;
    network.event = listed->event;
    network.plugin = listed->plugin();
    // The factory is picked before `network` is moved from. A network that names none gets the
    // plain `NetworkAdapter`.
    const auto make = network.adapter != nullptr ? network.adapter : adapters::make<adapters::NetworkAdapter>;
    return make(shell, utils, std::move(network));
}

}  // namespace lib_ads
