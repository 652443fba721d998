/*
 * Describes an Android network whose plug-in and bridge take the same steps except for the name of
 * the banner load call. One function builds both step lists from that name, and a small adapter
 * adds the removal of the banner on exit.
 */
#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {
namespace {

// Destroys the banner when the program exits, after the base class has handled the event. The
// empty hook entry is enough, because the `destroy_banner` step takes no values from it.
class FyberAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void onSystemEvent(const engine::SystemEvent& event) override {
        NetworkAdapter::onSystemEvent(event);
        if (event.type == engine::SystemEvent::Type::exit) {
            destroy_banner({});
        }
    }
};

/// The plug-in and the bridges differ in one name.
std::vector<Step> steps(std::string_view banner_call) {
    // Only the `load_banner` step uses the parameter: the plug-in gets "load_banner" and the
    // bridge "create_banner". Every other call name is common to both, so a rename here changes
    // both lists.
    return {
        {init, {"init", {need(pid), need(sid)}}},
        {load_interstitial, {"load_interstitial"}},
        {show_interstitial, {"show_interstitial"}},
        {load_rewarded_video, {"load_video"}},
        {show_rewarded_video, {"show_video"}},
        {load_banner, {banner_call, {y_align, orientation}}},
        {show_banner, {"show_banner"}},
        {hide_banner, {"hide_banner"}},
        {destroy_banner, {"destroy_banner"}},
    };
}

}  // namespace

Network fyber(const shell::Settings&) {
    // The error row added to the interstitial events carries the action `closed`, so a failed show
    // is treated like an ad that was closed.
    return {
        .editions = Editions::android,
        .start = {.reports = with_identifiers},
        .steps = steps("load_banner"),
        .asks_before_rewarded = false,
        .hears_system_events = true,
        .bridge = Bridge{.operation = "Fyber", .steps = steps("create_banner"), .on_itunes = true},
        .dialect = {.dump_label = "FYBER NATIVE ADS EVENT:"},
        .events =
            {
                interstitial_events()
                    .renamed("opened", "displayed")
                    .renamed("closed", "show_interstitial_closed")
                    .renamed("clicked", "show_interstitial_clicked")
                    .with({"show_interstitial_error", "interstitial_error", AdAction::closed}),
                rewarded_events().without("clicked"),
                banner_events(),
            },
        .adapter = make<FyberAdapter>,
    };
}

}  // namespace lib_ads::adapters
