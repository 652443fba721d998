#pragma once

namespace services {

/// What the privacy notice needs of the ad library, whose banner would lie in the same place.
class AdBanner {
public:
    virtual ~AdBanner() = default;

    /// Hides the banner, and keeps it hidden.
    virtual void hide_banner() = 0;
    /// Stops keeping it hidden, and asks for it again.
    virtual void show_banner() = 0;
};

}  // namespace services
