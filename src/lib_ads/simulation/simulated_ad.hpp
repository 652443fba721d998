#pragma once

#include <functional>
#include <string>

#include "engine/core/random.hpp"
#include "engine/display/text.hpp"
#include "lib_ads/hook_entry.hpp"
#include "toolkit/lib_object.hpp"

namespace lib_ads {

/// A full-screen test ad of random shapes, which blocks the back key. A video moves, and ends by itself.
class SimulatedAd : public toolkit::ManagedObject {
public:
    /// `provider` may be empty. `on_finish` runs just before the ad goes, with true when a video was watched to its
    /// end.
    SimulatedAd(engine::Stage& stage, shell::Shell& shell, AdType kind, const std::string& provider,
                std::function<void(bool success)> on_finish);

private:
    struct Figure {
        int radius = 0;
        engine::Point centre{0, 0};
        double rotation = 0;
        bool square = false;
    };

    engine::Text& add_text(std::string text, double size, engine::Point position);
    void add_close_mark();
    void start_countdown();
    void draw_still_content();
    void start_moving_content();
    void add_ripple();
    engine::Drawable& add_shape(const Figure& figure);
    Figure next_figure();
    engine::Color random_color();
    void finish(bool success);

    engine::Random& random_;
    std::function<void(bool)> on_finish_;
    engine::Rect area_;
    int seconds_left_ = 0;
    int figure_count_ = 0;
    int shape_count_ = 0;
};

}  // namespace lib_ads
