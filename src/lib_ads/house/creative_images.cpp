#include "lib_ads/house/creative_images.hpp"

#include <algorithm>

namespace lib_ads::house {

std::optional<engine::Picture> CreativeImages::load(const std::string& asset) {
    const auto path = assets_.find(asset);
    const auto cached = path == assets_.end() ? std::nullopt : asset_file(path->second);
    if (!cached) {
        return std::nullopt;
    }
    const auto [entry, is_new] = by_file_.try_emplace(cached->file);
    auto& picture = entry->second;
    if (is_new && bytes_left_ > 0) {
        picture = textures_.load(cached->file, engine::Directory::documents);
        const auto bytes = static_cast<std::int64_t>(picture ? picture->texture->bytes() : 0);
        bytes_left_ -= bytes;
        largest_picture_ = std::max(largest_picture_, bytes);
    }
    return picture;
}

void CreativeImages::blur(engine::Image& image, engine::Point size) {
    // A blur reads its whole picture, whichever that is.
    if (bytes_left_ > 0) {
        bytes_left_ -= largest_picture_;
        image.set_blur(size.x, size.y);
    }
}

}  // namespace lib_ads::house
