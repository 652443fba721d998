/*
 * Wraps an animated sprite in a managed object, so that pausing or destroying the object takes the
 * animation with it.
 */
#include "toolkit/lib_loading.hpp"

#include "shell/shell.hpp"

namespace toolkit {

using namespace std::chrono_literals;

namespace {

// The margin counts once: 2 + 2 * 100 + 4 = 206 across, and 9 rows give 2 + 9 * 100 + 8 * 4 = 934
// down.
constexpr ImageRecord::SpriteData loading_sheet{
    .content_size = {206, 934},
    .grid = {.frame = {100, 100}, .count = 18, .columns = 2, .margin = 2, .gap = 4},
    .period = 720ms,
};

}  // namespace

ManagedObject& new_loading_dots(engine::Group& parent, shell::Shell& shell) {
    shell.log.tagged("LIB_LOADING")("new_loading_dots");
    ManagedObject& dots = new_object(parent, shell);
    dots.add_item("sprite", add_image({.image = "cross_v3/loading.png", .sprite_data = loading_sheet}, dots));
    return dots;
}

}  // namespace toolkit
