#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display/textures.hpp"
#include "engine/display/transform.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

/// Who painted a quad, and which drawing of its texture it shows: what tells one screen's quads from the next's.
struct QuadOrigin {
    const void* owner = nullptr;
    std::uint64_t texture_version = 0;
};

/// What an object paints with. It is a value: each object gets its own, set up for the object's coordinates.
class Painter {
public:
    struct Corner {
        Point position;
        Color color;
    };
    static constexpr Rect whole_texture{0, 0, 1, 1};

    /// With `origins`, each quad added to the list also adds its origin there.
    Painter(DrawList& list, const Transform& to_pixels, std::vector<QuadOrigin>* origins = nullptr)
        : list_(&list), origins_(origins), transform_(to_pixels) {}

    /// A painter for a child's coordinates.
    [[nodiscard]] Painter within(const Transform& to_parent, double alpha = 1) const;
    /// The same, with `owner` as the origin of what it paints.
    [[nodiscard]] Painter owned_by(const void* owner) const;
    [[nodiscard]] Painter clipped(const Rect& box) const;

    /// Fills `box` with the part `region` (in fractions) of the texture, multiplied by `tint`.
    void picture(Texture& texture, const Rect& box, const Rect& region = whole_texture, Color tint = white,
                 Blend blend = blend::normal) const;
    /// The same with the box moved onto whole pixels, which keeps text sharp.
    void aligned_picture(Texture& texture, const Rect& box, Color tint, Blend blend) const;
    void fill(const Rect& box, Color color, Blend blend = blend::normal) const;
    /// Any four corners, going round, each in its own colour.
    void fill(const std::array<Corner, 4>& corners, Blend blend = blend::normal) const;

    /// Pixels to a unit of the object's own coordinates.
    [[nodiscard]] double density() const;

private:
    void add_box(Texture* texture, const Rect& box, const Rect& region, Color tint, Blend blend) const;
    void add_vertex(Point position, Pixel color, Point uv) const;
    void count_quad(Texture* texture, Blend blend) const;
    [[nodiscard]] Pixel premultiplied(Color color) const;

    DrawList* list_;
    std::vector<QuadOrigin>* origins_;
    const void* owner_ = nullptr;
    Transform transform_;
    double alpha_ = 1;
    std::optional<Rect> clip_;
};

}  // namespace engine
