#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

/// What the textures of one set share: the bytes they take, and the frame that a texture drawn now is drawn in.
struct TextureTally {
    struct Moment {
        std::uint64_t frame = 0;
        Duration time{};
    };

    std::size_t bytes_in_use = 0;
    Moment now;
};

/// Pixels on the graphics device, made when they are first drawn.
class Texture {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    /// Without a source the texture is a target to draw into. `tally` is the one it counts itself in. A source that
    /// only reads a file may be run on any thread.
    Texture(Graphics& graphics, TextureTally& tally, PixelSize pixels, Source source, bool reads_a_file = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    [[nodiscard]] std::size_t bytes() const;
    /// `no_texture` when the source turns out to have no pixels. Asking counts as drawing it now.
    TextureId id();
    /// The source's pixels, made anew.
    [[nodiscard]] std::optional<Bitmap> bitmap() const { return source_ ? source_() : std::nullopt; }
    /// Tells apart what textures show: no two share one, and a target's changes whenever it is drawn into.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    void drawn_into();

    /// When it was last asked for its id.
    [[nodiscard]] TextureTally::Moment last_drawn() const { return last_drawn_; }
    /// Whether it is on the device now, so that giving it up would free something.
    [[nodiscard]] bool is_made() const { return id_.value_or(no_texture) != no_texture; }
    /// Whether its pixels come from a file and have yet to be made: then another thread can make them.
    [[nodiscard]] bool awaits_file() const { return !id_ && reads_a_file_ && !decoding_.valid(); }
    /// Starts making its pixels on another thread when it `awaits_file`, so that they may be ready when it is first
    /// drawn.
    void decode_soon();
    /// Takes the pixels that its source made, if it has not been made since.
    void make_from(std::optional<Bitmap> pixels);
    /// Destroys it on the device; the next `id` makes it again from its source. The caller makes sure that the source
    /// can: a target cannot be given up, since its pixels are nowhere else.
    void give_up();

private:
    Graphics& graphics_;
    TextureTally& tally_;
    PixelSize pixels_;
    Source source_;
    bool reads_a_file_;
    std::optional<TextureId> id_;
    std::uint64_t version_;
    TextureTally::Moment last_drawn_;
    std::future<std::optional<Bitmap>> decoding_;  // after the source, so that it is waited for before that goes
};

/// A loaded image file. Copies share the pixels.
struct Picture {
    std::string file;  ///< as it was asked for, without "-hd"
    std::shared_ptr<Texture> texture;
    Size size;  ///< its own size in content units: its pixels, or half of them for an "-hd" file
};

/// Loads pictures and shares them. Unused ones stay for a while, the least recently asked for going first. A picture of
/// the resources that is still used but has not been drawn for a while gives up its texture, which its file makes again
/// when it is next drawn.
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
    /// Makes those of these textures whose files have yet to be read side by side, the large ones each on a thread,
    /// so that a frame that shows several new pictures waits little more than for the largest. The rest are made where
    /// they are drawn.
    void make_together(std::vector<Texture*>& textures);

    /// Evicts unused pictures down to the budget.
    void trim();
    /// Starts a frame, at `now` on the engine's clock, and gives up the textures of pictures that have been idle for
    /// long enough, beyond a budget. Nothing drawn since the last frame is given up.
    void next_frame(Duration now);
    [[nodiscard]] std::size_t bytes_in_use() const { return tally_.bytes_in_use; }

private:
    enum class Use { picture, mask };
    struct Cached {
        Picture picture;
        std::uint64_t last_asked = 0;
    };

    std::optional<Picture> read(std::string_view file, Directory directory, Use use, PixelSize largest = largest_image);
    std::optional<Picture> load_resource(std::string_view file, Use use);
    /// Before a picture of a mebibyte or more is made, which comes with a new screen or a celebration, when memory is
    /// at its highest: gives up the textures of all pictures that nothing shows, and of those that the last frame did
    /// not draw, beyond the budget for idle ones.
    void make_room();
    /// Forgets the pictures that nothing uses beyond `budget` bytes of them, the least recently asked for first.
    void drop_unused(std::size_t budget);
    /// Gives up the textures of pictures still used but left undrawn for `frames` and `time`, beyond a budget.
    void give_up_idle(std::uint64_t frames, Duration time);

    Graphics& graphics_;
    const Files& files_;
    bool prefer_hd_;
    TextureTally tally_;
    std::uint64_t asked_ = 0;
    std::map<std::pair<std::string, Use>, Cached> resources_;
    std::vector<Texture*> idle_;
};

}  // namespace engine
