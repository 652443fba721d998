#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

/// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;  ///< row by row from the top

    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.width + x)]; }
};

/// A picture's pixels, read a band of rows at a time, so that they need never be whole in memory as a bitmap.
struct PixelRows {
    PixelSize size;
    /// How many rows `read` is best asked for at a time.
    int band = 1;
    /// Fills `into`, whose length is a multiple of the width, with the rows from `top` down.
    std::function<void(int top, std::span<Pixel> into)> read;

    /// The rows of `bitmap`, which `read` shares.
    static PixelRows of(std::shared_ptr<const Bitmap> bitmap);
    /// All of them at once.
    [[nodiscard]] Bitmap bitmap() const;
};

enum class BlendFactor { zero, one, source_alpha, one_minus_source_alpha };

/// How a premultiplied source is combined with what lies below it.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::one_minus_source_alpha;

    friend bool operator==(Blend, Blend) = default;
};

namespace blend {
inline constexpr Blend normal{};
inline constexpr Blend add{BlendFactor::one, BlendFactor::one};
inline constexpr Blend erase{BlendFactor::zero, BlendFactor::one_minus_source_alpha};
}  // namespace blend

using TextureId = std::uint32_t;
/// As a batch's texture: plain colour. As a target: the screen.
inline constexpr TextureId no_texture = 0;

struct Vertex {
    float x, y;  ///< in the target's pixels
    Pixel color;
    float u, v;
};

/// Quads, back to front, in runs that share their state.
struct DrawList {
    struct Batch {
        TextureId texture = no_texture;
        Blend blend;
        std::optional<Rect> clip;  ///< in the target's pixels
        std::size_t quad_count = 0;
    };

    std::vector<Vertex> vertices;  ///< four to a quad, going round it
    std::vector<Batch> batches;
};

enum class TextAlign { left, centre, right };

/// A text to set, all measures in pixels.
struct TextLayout {
    std::string text;
    std::filesystem::path font;
    double size = 0;
    int wrap_width = 0;  ///< 0: lines break only at line feeds
    TextAlign align = TextAlign::left;
};

enum class ImageFormat { png, jpeg };

/// Pictures, text and drawing. Sizes can be asked without pixels being made, so a run that never draws stays cheap.
/// The three functions of image files touch nothing but their arguments, so any thread may call them; the rest belong
/// to the event thread, but for reading what `keep_pixels` answers.
class Graphics {
public:
    static constexpr int max_image_side = 4096;

    virtual ~Graphics() = default;

    /// From the header of a PNG or JPEG file. Nothing when it is neither, or larger than `max_image_side`.
    virtual std::optional<PixelSize> image_size(const std::filesystem::path& file) = 0;
    /// Nothing where `image_size` gives nothing or the file is corrupt.
    virtual std::optional<Bitmap> decode_image(const std::filesystem::path& file) = 0;
    /// The bytes of an image file, its rows read in order from the top, a band at a time.
    virtual std::optional<std::string> encode_image(const PixelRows& rows, ImageFormat format) = 0;
    std::optional<std::string> encode_image(const Bitmap& bitmap, ImageFormat format);

    virtual PixelSize measure_text(const TextLayout& layout) = 0;
    /// White letters. Nothing when there is nothing to draw.
    virtual std::optional<Bitmap> render_text(const TextLayout& layout) = 0;

    /// Takes the pixels, so that a back end that keeps them in memory need not copy them.
    virtual TextureId create_texture(Bitmap bitmap) = 0;
    /// A texture that can be drawn into.
    virtual TextureId create_target(PixelSize size) = 0;
    virtual void destroy_texture(TextureId texture) = 0;

    /// Draws into `target`, after filling it with `clear` when that is given.
    virtual void draw(TextureId target, const DrawList& list, std::optional<Pixel> clear) = 0;
    virtual Bitmap read_pixels(TextureId target) = 0;
    /// The pixels of `target` as they are now, for any thread to read while it goes on being drawn or is destroyed. A
    /// back end that keeps them in memory need not copy them.
    virtual PixelRows keep_pixels(TextureId target);
};

}  // namespace engine
