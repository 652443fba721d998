/*
 * Builds the ad library with a factory that answers the house provider itself and leaves other
 * names to the network adapters.
 */
#include "app/ads.hpp"

#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/house/lib_ads_zenori.hpp"

namespace app {
namespace {

lib_ads::AdapterFactory adapter_factory(shell::Shell& shell, const lib_ads::AdsUtils& utils,
                                        services::ParentalGate& gate) {
    // Captures by reference, so shell, utils and gate must outlive the factory; utils is declared
    // before library for that reason.
    return [&](const std::string& provider) -> std::unique_ptr<lib_ads::Adapter> {
        if (provider == lib_ads::house_provider) {
            return std::make_unique<lib_ads::house::HouseAds>(shell, utils, gate);
        }
        return lib_ads::make_network_adapter(provider, shell, utils);
    };
}

}  // namespace

Ads::Ads(shell::Shell& shell, services::ParentalGate& gate)
    : utils(shell), library(shell, utils, adapter_factory(shell, utils, gate)) {}

void Ads::show_banner() {
    library.banners.keep_banner_hidden = false;
    library.banners.show_banner();
}

}  // namespace app
