#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/files.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

/// Pixels on the graphics device, made when they are first drawn.
class Texture {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    /// Without a source the texture is a target to draw into. `bytes_in_use` is the tally it counts itself in.
    Texture(Graphics& graphics, std::size_t& bytes_in_use, PixelSize pixels, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    [[nodiscard]] std::size_t bytes() const;
    /// `no_texture` when the source turns out to have no pixels.
    TextureId id();
    /// The source's pixels, made anew.
    [[nodiscard]] std::optional<Bitmap> bitmap() const { return source_ ? source_() : std::nullopt; }
    /// Tells apart what textures show: no two share one, and a target's changes whenever it is drawn into.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    void drawn_into();

private:
    Graphics& graphics_;
    std::size_t& bytes_in_use_;
    PixelSize pixels_;
    Source source_;
    std::optional<TextureId> id_;
    std::uint64_t version_;
};

/// A loaded image file. Copies share the pixels.
struct Picture {
    std::string file;  ///< as it was asked for, without "-hd"
    std::shared_ptr<Texture> texture;
    Size size;  ///< its own size in content units: its pixels, or half of them for an "-hd" file
};

/// Loads pictures and shares them. Unused ones stay for a while, the least recently asked for going first.
class Textures {
public:
    Textures(Graphics& graphics, const Files& files, bool prefer_hd);

    static constexpr PixelSize largest_image{Graphics::max_image_side, Graphics::max_image_side};

    /// The "-hd" or the plain variant, whichever suits the screen or is the only one there.
    /// Nothing when the file is missing or corrupt, or when its header says that it is wider or taller than `largest`
    /// (then nothing of it is decoded).
    std::optional<Picture> load(std::string_view file, Directory directory = Directory::resources,
                                PixelSize largest = largest_image);
    /// The same for a picture that ships with the app: its absence is a fault, and throws.
    Picture require(std::string_view file);
    /// A resource whose brightness becomes its alpha. Its size is its pixels, in either variant.
    Picture require_mask(std::string_view file);

    std::shared_ptr<Texture> make(PixelSize pixels, Texture::Source source);
    std::shared_ptr<Texture> make_target(PixelSize pixels) { return make(pixels, {}); }

    /// Evicts unused pictures down to the budget.
    void trim();
    [[nodiscard]] std::size_t bytes_in_use() const { return bytes_in_use_; }

private:
    enum class Use { picture, mask };
    struct Cached {
        Picture picture;
        std::uint64_t last_asked = 0;
    };

    std::optional<Picture> read(std::string_view file, Directory directory, Use use, PixelSize largest = largest_image);
    std::optional<Picture> load_resource(std::string_view file, Use use);

    Graphics& graphics_;
    const Files& files_;
    bool prefer_hd_;
    std::size_t bytes_in_use_ = 0;
    std::uint64_t asked_ = 0;
    std::map<std::pair<std::string, Use>, Cached> resources_;
};

}  // namespace engine
