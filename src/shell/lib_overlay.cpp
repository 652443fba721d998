/*
 * Centres a rectangle of the design size on the screen, limits the screen's origin to its top left
 * corner and paints what lies outside it.
 */
#include "shell/lib_overlay.hpp"

#include <utility>

#include "engine/display/shapes.hpp"

namespace shell {

void letterbox(engine::Screen& screen, engine::Group& parent, const Settings& settings) {
    engine::Size size{settings.design_game_width, settings.design_game_height};
    if (screen.content().width > screen.content().height) {
        std::swap(size.width, size.height);
    }
    const auto design = engine::Rect::centred(size, screen.centre());
    screen.limit_origin({design.left, design.top});

    // A screen that fits the design area exactly may exceed it by a rounding error.
    constexpr double thinnest_bar = 1e-6;
    const engine::Rect whole = screen.actual();
    // The side bars take the full height and the other two the full width, so the corners are
    // covered twice.
    for (const engine::Rect& bar : {engine::Rect{whole.left, whole.top, design.left, whole.bottom},
                                    engine::Rect{design.right, whole.top, whole.right, whole.bottom},
                                    engine::Rect{whole.left, whole.top, whole.right, design.top},
                                    engine::Rect{whole.left, design.bottom, whole.right, whole.bottom}}) {
        // Where the screen ends inside the design area, the bar's extent is negative: a design top
        // of -20 under a screen top of 0 gives a height of -20, and no bar.
        if (bar.width() > thinnest_bar && bar.height() > thinnest_bar) {
            parent.add_at<engine::Rectangle>(bar.centre(), bar.size(), engine::black);
        }
    }
}

}  // namespace shell
