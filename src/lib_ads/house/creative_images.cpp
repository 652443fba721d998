/*
 * Limits what a creative's pictures may cost in memory and time. largest_picture sets the size
 * limit that is used both when a download is checked and when a view is built, so the two agree as
 * long as they are given the same view. CreativeImages then adds a budget of bytes, shared by
 * decoding and blurring.
 */
#include "lib_ads/house/creative_images.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/shell.hpp"

namespace lib_ads::house {

engine::PixelSize largest_picture(const shell::Settings& settings, engine::Size view) {
    // The server is told the view's size, and may as well draw for the largest screen; a tall phone's safe area is
    // taller than that.
    engine::Size screen{settings.design_game_width, settings.design_game_height};
    // A design size of 320 by 480 with a view of 568 by 320 is turned to 480 by 320; the larger
    // sides, 568 and 320, then give 1136 by 640 pixels.
    if (view.width > view.height) {
        std::swap(screen.width, screen.height);
    }
    constexpr double hd_pixels_per_unit = 2;
    const auto pixels = [](double units) { return static_cast<int>(std::ceil(units * hd_pixels_per_unit)); };
    return {pixels(std::max(screen.width, view.width)), pixels(std::max(screen.height, view.height))};
}

bool is_drawable(shell::Shell& shell, std::string_view file, engine::PixelSize largest) {
    return shell.engine.stage.textures().load(file, engine::Directory::documents, largest).has_value();
}

CreativeImages::CreativeImages(shell::Shell& shell, const Creative::Assets& assets, engine::Size view)
    : textures_(shell.engine.stage.textures()), assets_(assets), largest_(largest_picture(shell.settings, view)) {}

std::optional<engine::Picture> CreativeImages::load(const std::string& asset) {
    const auto path = assets_.find(asset);
    const auto cached = path == assets_.end() ? std::nullopt : asset_file(path->second);
    if (!cached) {
        return std::nullopt;
    }
    // The key is the file and not the asset, so assets that share a file share the picture. A
    // failed load is remembered as an empty entry and is not tried again.
    const auto [entry, is_new] = by_file_.try_emplace(cached->file);
    auto& picture = entry->second;
    if (is_new && bytes_left_ > 0) {
        picture = textures_.load(cached->file, engine::Directory::documents, largest_);
        const auto bytes = static_cast<std::int64_t>(picture ? picture->texture->bytes() : 0);
        // The budget is checked before a load and charged after it, so the last picture may
        // overrun it: with 10 MiB left, one of 16 MiB still loads and leaves -6, and the next new
        // file is refused.
        bytes_left_ -= bytes;
        largest_picture_ = std::max(largest_picture_, bytes);
    }
    return picture;
}

void CreativeImages::blur(engine::Image& image, engine::Point size) {
    // A blur reads its whole picture, whichever that is.
    if (bytes_left_ > 0) {
        // The image does not say which picture it shows, so the largest one loaded so far is
        // charged.
        bytes_left_ -= largest_picture_;
        image.set_blur(size.x, size.y);
    }
}

}  // namespace lib_ads::house
