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

/// A picture that is still used but not drawn (the workshop's wall under the puzzle or behind the menu, the layers of a
/// cake that has become one picture) is idle once it has been left out of this many frames and this long. That is
/// longer than any transition of the game, and than a pop-up that is opened again at once, but short against the
/// minutes that a screen stays up.
constexpr std::uint64_t idle_frames = 30;
constexpr Duration idle_time = std::chrono::seconds(3);
/// Idle textures that stay on the device, the most recently drawn first: the buttons and icons of a bar that is hidden
/// for a moment, which would be made again at once, fit; a screen-sized picture (3 to 4 MB) does not.
constexpr std::size_t idle_budget = std::size_t{1} * 1024 * 1024;
/// A picture that takes longer to decode than the frame's smaller ones together, such as one as large as the screen.
/// The smaller ones are decoded on the event thread: each takes little time, and the memory that decoding leaves with
/// another thread would stay there.
constexpr std::size_t large_picture = std::size_t{2} * 1024 * 1024;
/// A picture this large first makes room: a screen's backdrop, or the sheet of a burst of fireworks, which come with a
/// new screen or a celebration, when what the last one showed is still held. Below it are a pop-up's pages, which
/// paging back would otherwise load twice.
constexpr std::size_t picture_worth_room = std::size_t{1} * 1024 * 1024;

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

Texture::Texture(Graphics& graphics, TextureTally& tally, PixelSize pixels, Source source, bool reads_a_file)
    : graphics_(graphics),
      tally_(tally),
      pixels_(pixels),
      source_(std::move(source)),
      reads_a_file_(reads_a_file && source_),
      version_(next_version()),
      last_drawn_(tally.now) {
    tally_.bytes_in_use += bytes();
}

Texture::~Texture() {
    tally_.bytes_in_use -= bytes();
    give_up();
}

void Texture::give_up() {
    if (is_made()) {
        graphics_.destroy_texture(*id_);
    }
    id_.reset();
}

void Texture::drawn_into() {
    version_ = next_version();
}

std::size_t Texture::bytes() const {
    return sizeof(Pixel) * pixels_.width * pixels_.height;
}

TextureId Texture::id() {
    last_drawn_ = tally_.now;
    if (!id_ && !source_) {
        id_ = graphics_.create_target(pixels_);
    } else if (!id_) {
        make_from(decoding_.valid() ? decoding_.get() : bitmap());
    }
    return *id_;
}

void Texture::decode_soon() {
    if (awaits_file()) {
        decoding_ = std::async(std::launch::async, [this] { return bitmap(); });
    }
}

void Texture::make_from(std::optional<Bitmap> pixels) {
    if (!id_) {
        id_ = pixels ? graphics_.create_texture(*std::move(pixels)) : no_texture;
    }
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
    return std::make_shared<Texture>(graphics_, tally_, pixels, std::move(source));
}

void Textures::make_together(std::vector<Texture*>& textures) {
    std::erase_if(textures, [](const Texture* texture) { return !texture->awaits_file(); });
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    if (textures.size() < 2) {
        return;  // made where it is drawn, as soon
    }
    // The large ones are decoded each on a thread of its own while this one makes the rest, then drawing takes them.
    for (Texture* texture : textures) {
        if (texture->bytes() >= large_picture) {
            texture->decode_soon();
        }
    }
    for (Texture* texture : textures) {
        if (texture->awaits_file()) {
            texture->make_from(texture->bitmap());
        }
    }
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
        // Grown here, where a picture is loaded, and not in the frame that looks for idle ones.
        idle_.reserve(resources_.size());
    }
    found->second.last_asked = ++asked_;
    Picture picture = found->second.picture;  // held here, so that it is used when room is made
    if (!picture.texture->is_made() && picture.texture->bytes() >= picture_worth_room) {
        make_room();
    }
    return picture;
}

void Textures::make_room() {
    drop_unused(0);
    give_up_idle(1, {});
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
    return Picture{std::string(file),
                   std::make_shared<Texture>(graphics_, tally_, *pixels, std::move(source), true),
                   {pixels->width / density, pixels->height / density}};
}

void Textures::trim() {
    drop_unused(unused_budget);
}

void Textures::drop_unused(std::size_t budget) {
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
        if (bytes > budget) {
            resources_.erase(entry);
        }
    }
}

void Textures::next_frame(Duration now) {
    tally_.now = {tally_.now.frame + 1, now};
    give_up_idle(idle_frames, idle_time);
}

void Textures::give_up_idle(std::uint64_t frames, Duration time) {
    // Only a resource is sure to be made again as it was: a file from outside may have changed or gone since.
    idle_.clear();  // kept from frame to frame, so that a steady one allocates nothing
    for (const auto& [key, cached] : resources_) {
        Texture& texture = *cached.picture.texture;
        const TextureTally::Moment drawn = texture.last_drawn();
        if (cached.picture.texture.use_count() > 1 && texture.is_made() && drawn.frame + frames <= tally_.now.frame &&
            drawn.time + time <= tally_.now.time) {
            idle_.push_back(&texture);
        }
    }
    std::ranges::sort(idle_, std::greater(), [](const Texture* texture) { return texture->last_drawn().frame; });
    std::size_t bytes = 0;
    for (Texture* texture : idle_) {
        bytes += texture->bytes();
        if (bytes > idle_budget) {
            texture->give_up();
        }
    }
}

}  // namespace engine
