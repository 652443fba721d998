#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/ports/graphics.hpp"

namespace host {

class Fonts;

/// A graphics port with a screen of its own: what `draw` draws on with `no_texture`. The screen keeps its pixels from
/// one frame to the next, so a frame need only draw what changed. Files and text are the same on every back end, so
/// they are done here; the back ends draw.
class ScreenGraphics : public engine::Graphics {
public:
    ScreenGraphics();
    ~ScreenGraphics() override;

    std::optional<engine::PixelSize> image_size(const std::filesystem::path& file) override;
    std::optional<engine::Bitmap> decode_image(const std::filesystem::path& file) override;
    std::optional<std::string> encode_image(engine::Bitmap bitmap, engine::ImageFormat format) override;
    engine::PixelSize measure_text(const engine::TextLayout& layout) override;
    std::optional<engine::Bitmap> render_text(const engine::TextLayout& layout) override;

    /// Shows the screen. Only what lies within `changed` (in the screen's pixels) differs from what was shown last.
    virtual void present(std::span<const engine::Rect> changed) = 0;
    /// Hands back to the system the memory that freed textures left with the allocator. It may take a few milliseconds,
    /// so the host calls it once a frame has been shown.
    virtual void return_freed_memory() {}
    /// "gpu" or "cpu", for the log.
    [[nodiscard]] virtual std::string_view name() const = 0;

private:
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace host
