#pragma once

#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"
#include "lib_ads/house_banner.hpp"
#include "lib_ads/walk.hpp"

namespace lib_ads {

/// Keeps one network's banner on screen, with a strip behind it.
///
/// An `internal` call is the library's own: it obeys `keep_banner_hidden`, where a host's call changes it.
class Banners {
public:
    struct ShowOptions {
        bool next = false;  ///< moves on to the next entry instead of reloading the current one
        bool internal = false;
    };
    struct HideOptions {
        bool destroy = false;
        bool internal = false;
    };

    explicit Banners(Serving& serving) : house_banner(serving), serving_(serving), walk_(serving, Unit::banner) {}

    /// False when no banner is being loaded as a result.
    bool show_banner(ShowOptions options);
    bool show_banner() { return show_banner({}); }
    void hide_banner(HideOptions options);
    void hide_banner() { hide_banner({}); }
    void show_admob_banner(bool show);

    /// Shows or hides the strip. Hiding with `destroy` removes it.
    void show_banner_border(bool show, bool destroy = false);
    /// Removes the house banner and, with `fetch`, gets it anew. False when it may not be shown.
    bool show_zenori_banner(bool fetch);

    void handle(const AdEvent& event);

    bool keep_banner_hidden = false;
    HouseBanner house_banner;

private:
    void place_strip();

    Serving& serving_;
    Walk walk_;
    engine::Owned<engine::Object> strip_;
};

}  // namespace lib_ads
