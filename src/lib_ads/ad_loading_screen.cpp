/*
 * Builds the black cover and connects everything that ends it: the close of an interstitial, the
 * end of a rewarded video's playback, a touch, and a timer. Each of them calls `destroy`, and
 * whichever comes first wins. Touches count only once the first timer has set `can_close_`.
 */
#include "lib_ads/ad_loading_screen.hpp"

#include <chrono>

#include "engine/display/shapes.hpp"
#include "lib_ads/host_events.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;

constexpr auto touch_delay = 500ms;
constexpr auto longest_stay = 2000ms;

}  // namespace

AdLoadingScreen::AdLoadingScreen(engine::Stage& stage, shell::Shell& shell) : ManagedObject(stage, shell) {
    add_item("bg", add<engine::Rectangle>(stage.screen().actual().size(), engine::black));
    set_position(stage.screen().centre());

    on_touch([this](const engine::TouchEvent& event) { return touch(event); });
    own(shell.engine.bus.listen<InterstitialClose>([this](const InterstitialClose&) { destroy(); }));
    own(shell.engine.bus.listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) {
        if (event.action == AdAction::playback_ended) {
            destroy();
        }
    }));
    timers["add_touch"] = stage.scheduler().after(touch_delay, [this] { can_close_ = true; });
    timers["auto_close"] = stage.scheduler().after(longest_stay, [this] { destroy(); });
}

bool AdLoadingScreen::touch(const engine::TouchEvent& event) {
    if (can_close_ && event.phase == engine::TouchPhase::began) {
        destroy();
    }
    // Also true while the cover cannot close yet, so an early touch is swallowed instead of being
    // passed on.
    return true;
}

}  // namespace lib_ads
