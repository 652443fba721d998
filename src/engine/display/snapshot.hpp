#pragma once

#include <cstddef>
#include <memory>

#include "engine/display/group.hpp"
#include "engine/display/textures.hpp"

namespace engine {

/// A group that shows as one picture of its children, `size` large and centred on its origin.
///
/// The picture is made when it is first shown and again only on demand. It holds only the pixels that the children
/// can draw on, and is clear elsewhere. Blends act within it, so an erasing child leaves a hole. It takes touches as
/// one box; its children take none.
class Snapshot : public Group {
public:
    Snapshot(Stage& stage, Size size);

    /// Renders all the children again.
    void invalidate();
    /// Renders only the children added on top since the last rendering, over the picture as it is.
    void render_additions();

    [[nodiscard]] std::optional<Rect> extent() const override { return box_; }

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;
    void want_textures(std::vector<Texture*>& wanted) const override;
    void hit_test(Point point, std::vector<Object*>& hits) override;
    [[nodiscard]] bool uses_anchor() const override { return true; }

private:
    /// The pixels of the box that the children from number `first` on can draw on, with room for filtering; nothing
    /// where they draw nothing.
    [[nodiscard]] std::optional<Rect> reach(std::size_t first) const;
    /// The child from which the next rendering starts: 0 when the picture must be made anew.
    [[nodiscard]] std::size_t first_to_render() const;
    /// Where pixels of the box lie, in its own coordinates.
    [[nodiscard]] Rect area_of(const Rect& pixels) const;

    Rect box_;
    PixelSize grid_;  ///< the whole box's pixels, which the picture's lie among
    std::shared_ptr<Texture> texture_;
    Rect pixels_;  ///< those of the grid that the picture covers
    std::size_t rendered_children_ = 0;
    bool out_of_date_ = true;
};

}  // namespace engine
