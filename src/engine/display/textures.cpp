#include "engine/display/textures.hpp"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Room for the pictures that nothing shows now: enough that paging to and fro in a menu loads nothing twice.
constexpr std::size_t unused_budget = std::size_t{4} * 1024 * 1024;

std::string hd_name(std::string_view file) {
    const auto dot = file.rfind('.');
    const auto stem = dot == std::string_view::npos ? file.size() : dot;
    return fmt::format("{}-hd{}", file.substr(0, stem), file.substr(stem));
}

std::optional<Bitmap> brightness_as_alpha(std::optional<Bitmap> bitmap) {
    if (bitmap) {
        for (Pixel& pixel : bitmap->pixels) {
            pixel.fill(static_cast<std::uint8_t>((pixel[0] + pixel[1] + pixel[2]) / 3));
        }
    }
    return bitmap;
}

Picture or_throw(std::optional<Picture> picture, std::string_view file) {
    if (!picture) {
        throw std::runtime_error(fmt::format("the picture {} cannot be loaded", file));
    }
    return *std::move(picture);
}

std::uint64_t next_version() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

Texture::Texture(Graphics& graphics, std::size_t& bytes_in_use, PixelSize pixels, Source source)
    : graphics_(graphics),
      bytes_in_use_(bytes_in_use),
      pixels_(pixels),
      source_(std::move(source)),
      version_(next_version()) {
    bytes_in_use_ += bytes();
}

Texture::~Texture() {
    bytes_in_use_ -= bytes();
    if (id_.value_or(no_texture) != no_texture) {
        graphics_.destroy_texture(*id_);
    }
}

void Texture::drawn_into() {
    version_ = next_version();
}

std::size_t Texture::bytes() const {
    return sizeof(Pixel) * pixels_.width * pixels_.height;
}

TextureId Texture::id() {
    if (!id_ && !source_) {
        id_ = graphics_.create_target(pixels_);
    } else if (!id_) {
        auto pixels = bitmap();
        id_ = pixels ? graphics_.create_texture(*std::move(pixels)) : no_texture;
    }
    return *id_;
}

Textures::Textures(Graphics& graphics, const Files& files, bool prefer_hd)
    : graphics_(graphics), files_(files), prefer_hd_(prefer_hd) {}

std::optional<Picture> Textures::load(std::string_view file, Directory directory, PixelSize largest) {
    return directory == Directory::resources ? load_resource(file, Use::picture)
                                             : read(file, directory, Use::picture, largest);
}

Picture Textures::require(std::string_view file) {
    return or_throw(load_resource(file, Use::picture), file);
}

Picture Textures::require_mask(std::string_view file) {
    return or_throw(load_resource(file, Use::mask), file);
}

std::shared_ptr<Texture> Textures::make(PixelSize pixels, Texture::Source source) {
    return std::make_shared<Texture>(graphics_, bytes_in_use_, pixels, std::move(source));
}

std::optional<Picture> Textures::load_resource(std::string_view file, Use use) {
    std::pair key{std::string(file), use};
    auto found = resources_.find(key);
    if (found == resources_.end()) {
        auto picture = read(file, Directory::resources, use);
        if (!picture) {
            return std::nullopt;
        }
        found = resources_.emplace(std::move(key), Cached{*std::move(picture)}).first;
    }
    found->second.last_asked = ++asked_;
    return found->second.picture;
}

std::optional<Picture> Textures::read(std::string_view file, Directory directory, Use use, PixelSize largest) {
    const std::string hd_file = hd_name(file);
    const bool hd = (prefer_hd_ || !files_.exists(file, directory)) && files_.exists(hd_file, directory);
    const auto path = files_.path(hd ? hd_file : file, directory);
    const auto pixels = path ? graphics_.image_size(*path) : std::nullopt;
    if (!pixels || pixels->width > largest.width || pixels->height > largest.height) {
        return std::nullopt;
    }
    Texture::Source source = [&graphics = graphics_, path = *path, use] {
        return use == Use::mask ? brightness_as_alpha(graphics.decode_image(path)) : graphics.decode_image(path);
    };
    // A resource is trusted until it is drawn. Any other file may be corrupt now or gone by then, so its pixels are
    // decoded now and kept for their first use, which makes the texture as a rule; later ones read the file again.
    if (directory != Directory::resources) {
        auto bitmap = source();
        if (!bitmap) {
            return std::nullopt;
        }
        source = [held = std::make_shared<std::optional<Bitmap>>(std::move(bitmap)), decode = std::move(source)] {
            return *held ? std::exchange(*held, std::nullopt) : decode();
        };
    }
    const double density = hd && use == Use::picture ? 2 : 1;
    return Picture{
        std::string(file), make(*pixels, std::move(source)), {pixels->width / density, pixels->height / density}};
}

void Textures::trim() {
    std::vector<decltype(resources_)::iterator> unused;
    for (auto entry = resources_.begin(); entry != resources_.end(); ++entry) {
        if (entry->second.picture.texture.use_count() == 1) {
            unused.push_back(entry);
        }
    }
    std::ranges::sort(unused, std::greater(), [](const auto& entry) { return entry->second.last_asked; });
    std::size_t bytes = 0;
    for (const auto& entry : unused) {
        bytes += entry->second.picture.texture->bytes();
        if (bytes > unused_budget) {
            resources_.erase(entry);
        }
    }
}

}  // namespace engine
