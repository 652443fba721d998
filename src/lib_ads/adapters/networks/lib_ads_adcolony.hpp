#pragma once

#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {

/// Sets the test mode again once the network reports that it has started.
class AdColonyAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void set_test_mode(bool on);

private:
    void notice(std::string_view type, std::string_view status) override;
};

}  // namespace lib_ads::adapters
