#include "lib_ads/adapters/adapters.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "lib_ads/adapters/network_adapter.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {

struct ListedNetwork {
    std::string_view key;
    Network (*describe)(const shell::Settings&);
};

// clang-format off
// Pairs a provider key with the function of that name in networks/lib_ads_<key>.cpp.
#define NETWORK(key)                                          \
    ListedNetwork{#key, [](const shell::Settings& settings) { \
        extern Network key(const shell::Settings&);           \
        return key(settings);                                 \
    }}

constexpr std::array networks{
    NETWORK(adcolony),
    NETWORK(admob),
    NETWORK(applovin),
    NETWORK(appodeal),
    NETWORK(avocarrot),
    NETWORK(chartboost),
    NETWORK(fyber),
    NETWORK(huawei),
    NETWORK(inmobi),
    NETWORK(ironsource),
    NETWORK(kidoz),
    NETWORK(mobvista),
    NETWORK(mytarget),
    NETWORK(onemobile),
    NETWORK(smaato),
    NETWORK(startapp),
    NETWORK(superawesome),
    NETWORK(unityads),
    NETWORK(vungle),
};
// clang-format on

}  // namespace lib_ads::adapters

namespace lib_ads {

std::unique_ptr<Adapter> make_network_adapter(std::string_view provider, shell::Shell& shell, const AdsUtils& utils) {
    const auto* listed = std::ranges::find(adapters::networks, provider, &adapters::ListedNetwork::key);
    if (listed == adapters::networks.end()) {
        return nullptr;
    }
    adapters::Network network = listed->describe(shell.settings);
    network.key = provider;
    const auto make = network.adapter != nullptr ? network.adapter : adapters::make<adapters::NetworkAdapter>;
    return make(shell, utils, std::move(network));
}

}  // namespace lib_ads
