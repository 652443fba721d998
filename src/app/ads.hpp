#pragma once

#include "lib_ads/lib_ads_v2.hpp"
#include "services/ad_banner.hpp"
#include "services/parental_gate.hpp"

namespace app {

/// The ad library, put together with the networks' adapters and the house ads.
class Ads : public services::AdBanner {
public:
    Ads(shell::Shell& shell, services::ParentalGate& gate);

    void hide_banner() override { library.banners.hide_banner(); }
    void show_banner() override;

    lib_ads::AdsUtils utils;
    lib_ads::AdLibrary library;
};

}  // namespace app
