/*
 * Runs the banner through its life: a show request picks an entry and loads it, and the event that
 * follows either settles the banner or moves on to the next entry. The flag `keep_banner_hidden`
 * links the methods, since a hide by the host sets it and a show by the host clears it. The house
 * banner fills the gap until a network's banner has been shown.
 */
#include "lib_ads/banners.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "lib_ads/banner_place.hpp"

namespace lib_ads {
namespace {

constexpr std::string_view strip_file = "lib_ads/lib_ads_banner.png";
constexpr engine::Size strip_size{570, 60};
/// Banners are lower in landscape, so the strip starts beyond the edge.
constexpr double landscape_strip_offset = -8;
constexpr Seconds preload_time_after_success{5};

}  // namespace

bool Banners::show_banner(ShowOptions options) {
    if (!banners_enabled(serving_)) {
        return false;
    }
    // A call from the host always clears the flag. An internal call leaves it as it is and stops
    // below if it is set.
    keep_banner_hidden = keep_banner_hidden && options.internal;
    if (keep_banner_hidden) {
        return false;
    }
    // Comes before the serving check, so the strip appears even while no banner can be served.
    show_banner_border(true);
    if (!serving_.can_serve(Unit::banner)) {
        return false;
    }
    // The argument is the reverse of `next`: a plain call passes true and reloads the current
    // entry, and `next` passes false.
    if (walk_.load_next(!options.next)) {
        return true;
    }
    serving_.set_preload_timer(Unit::banner, serving_.loop_retry_time);
    return false;
}

void Banners::hide_banner(HideOptions options) {
    // An internal hide leaves the flag alone, so a later internal show can bring the banner back.
    keep_banner_hidden = keep_banner_hidden || !options.internal;
    if (options.destroy) {
        walk_.for_each_hook(Operation::destroy_banner, Operation::hide_banner);
    } else {
        walk_.for_each_hook(Operation::hide_banner);
    }
    show_banner_border(false, options.destroy);
    // With false this only removes the house banner and gets no new one.
    show_zenori_banner(false);
}

void Banners::show_admob_banner(bool show) {
    if (show) {
        show_banner();
    } else {
        hide_banner();
    }
}

void Banners::show_banner_border(bool show, bool destroy) {
    if (show) {
        if (banners_enabled(serving_) && !keep_banner_hidden) {
            place_strip();
        }
    } else if (destroy) {
        strip_.remove();
    } else if (strip_) {
        strip_->set_visible(false);
    }
}

void Banners::place_strip() {
    // The image is made once and reused until it is removed; its place is worked out anew on each
    // call.
    if (!strip_) {
        strip_ = serving_.engine.stage.root().add<engine::Image>(strip_file, strip_size);
        strip_->set_anchor(engine::anchor::top_center);
        strip_->on_touch([](const engine::TouchEvent&) { return true; });
    }
    const engine::Rect visible = serving_.engine.screen.visible();
    const double offset = serving_.settings.orientation == shell::Orientation::landscape ? landscape_strip_offset : 0;
    const bool at_bottom = banner_at_bottom(serving_);
    // With the landscape offset of -8 the strip sits at top - 8 or bottom + 8, beyond the edge in
    // both cases. At the bottom it is turned by 180 degrees, so the same side of the image lies on
    // the edge.
    strip_->set_position({visible.centre().x, at_bottom ? visible.bottom - offset : visible.top + offset});
    strip_->set_rotation(at_bottom ? 180 : 0);
    strip_->set_visible(true);
}

bool Banners::show_zenori_banner(bool fetch) {
    if (!banners_enabled(serving_) || house_banner.zenori_banner_disabled) {
        return false;
    }
    house_banner.remove();
    if (fetch && !keep_banner_hidden) {
        house_banner.fetch();
    }
    return !keep_banner_hidden;
}

void Banners::handle(const AdEvent& event) {
    if (event.action != AdAction::show) {
        return;
    }
    walk_.map.record_answer(event.success, serving_.now());
    serving_.set_preload_timer(Unit::banner);
    if (!event.success) {
        // The retry is internal, so a banner that the host has hidden meanwhile stays hidden.
        walk_.go_on([this] { show_banner({.next = true, .internal = true}); });
        return;
    }
    walk_.map.starting_id.reset();
    house_banner.remove();
    // While this is set, `show_zenori_banner` returns early, so the house banner does not come
    // back over the network's one.
    house_banner.zenori_banner_disabled = true;
    serving_.preload_after_time[Unit::banner] = preload_time_after_success;
}

}  // namespace lib_ads
