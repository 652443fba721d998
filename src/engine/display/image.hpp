#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/display/drawable.hpp"
#include "engine/display/textures.hpp"

namespace engine {

/// A picture cut into frames.
struct ImageSheet {
    Picture picture;
    Size content_size;         ///< the whole picture, in the units that the frames are given in
    std::vector<Rect> frames;  ///< frame n is `frames[n - 1]`
};
using Sheet = std::shared_ptr<const ImageSheet>;

/// Equal frames row by row, `margin` in from the corner and `gap` apart.
struct Grid {
    Size frame;
    int count = 1;
    int columns = 1;
    double margin = 0;
    double gap = 0;

    [[nodiscard]] std::vector<Rect> frames() const;
};

Sheet make_sheet(Picture picture, Size content_size, std::vector<Rect> frames);

/// The name of the one fill effect there is. Its parameters are "horizontal" and "vertical", each with a "size".
inline constexpr std::string_view gaussian_blur_effect = "gaussian_blur";

/// A picture, or one frame of a sheet. Without a size it has its own.
class Image : public Drawable {
public:
    /// A picture of the resources; throws when it is missing. Anything else comes through `Textures::load`.
    Image(Stage& stage, std::string_view file, std::optional<Size> size = {});
    Image(Stage& stage, Picture picture, std::optional<Size> size = {});
    /// `frame` counts from 1.
    Image(Stage& stage, const Sheet& sheet, int frame, std::optional<Size> size = {});

    /// Repeats the picture every `tile` units from the top-left corner instead of stretching it.
    void set_repeat(Size tile);
    /// The Gaussian blur, each size being its width in the picture's pixels. Its cost is bounded whatever the sizes.
    /// It replaces an earlier blur.
    void set_blur(double horizontal, double vertical);

protected:
    void set_frame(int frame);
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override { describer.add(leaf(Leaf::Kind::image)); }
    void want_textures(std::vector<Texture*>& wanted) const override { wanted.push_back(picture_.texture.get()); }
    [[nodiscard]] Leaf leaf(Leaf::Kind kind) const;

private:
    void paint_tiles(const Painter& painter, Size tile) const;

    Picture picture_;
    std::shared_ptr<Texture> sharp_;  ///< the picture's own pixels, once it is blurred
    Sheet sheet_;
    int frame_ = 1;
    std::optional<Size> tile_;
};

/// Shows all the frames of a sheet in order, once every `period`, without end. It starts paused on the first.
class Sprite : public Image {
public:
    Sprite(Stage& stage, const Sheet& sheet, Duration period);

    void play() { ticker_.set_paused(false); }
    void pause() { ticker_.set_paused(true); }

protected:
    void on_remove() override { ticker_.cancel(); }
    void describe(const Describer& describer) const override { describer.add(leaf(Leaf::Kind::sprite)); }

private:
    Timer ticker_;
};

}  // namespace engine
