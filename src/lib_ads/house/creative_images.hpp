#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/display/image.hpp"
#include "lib_ads/house/creative.hpp"

namespace shell {
class Shell;
struct Settings;
}  // namespace shell

namespace lib_ads::house {

/// The largest picture that a creative in a view of `view` may bring: what fills that view, or the largest screen,
/// at the "-hd" scale. A larger one is refused by its header, undecoded, as if it were broken.
engine::PixelSize largest_picture(const shell::Settings& settings, engine::Size view);

/// Whether the cached image `file` decodes whole within `largest`. Decoding it is the only way to be sure.
bool is_drawable(shell::Shell& shell, std::string_view file, engine::PixelSize largest);

/// The cached images of a creative while its view is being built. Each is decoded once, and decoding and blurring
/// stop when a budget is used up, so that no template can fill the memory or stall the game.
class CreativeImages {
public:
    CreativeImages(shell::Shell& shell, const Creative::Assets& assets, engine::Size view);

    /// Nothing when the creative has no such asset or its file cannot be loaded.
    std::optional<engine::Picture> load(const std::string& asset);
    /// Blurs an image made from one of the pictures.
    void blur(engine::Image& image, engine::Point size);

private:
    engine::Textures& textures_;
    const Creative::Assets& assets_;
    engine::PixelSize largest_;
    std::map<std::string, std::optional<engine::Picture>> by_file_;
    std::int64_t bytes_left_ = std::int64_t{96} * 1024 * 1024;
    std::int64_t largest_picture_ = 0;
};

}  // namespace lib_ads::house
