#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/display/image.hpp"
#include "lib_ads/house/creative.hpp"

namespace shell {
class Shell;
}

namespace lib_ads::house {

/// The largest picture that a creative may bring: what fills the largest screen at the "-hd" scale. A larger one is
/// refused by its header, undecoded, as if it were broken.
engine::PixelSize largest_picture(const shell::Shell& shell);

/// Whether the cached image `file` decodes whole within that size. Decoding it is the only way to be sure.
bool is_drawable(shell::Shell& shell, std::string_view file);

/// The cached images of a creative while its view is being built. Each is decoded once, and decoding and blurring
/// stop when a budget is used up, so that no template can fill the memory or stall the game.
class CreativeImages {
public:
    CreativeImages(shell::Shell& shell, const Creative::Assets& assets);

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
