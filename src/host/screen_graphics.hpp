#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/ports/graphics.hpp"
#include "host/renderer.hpp"

namespace host {

class Fonts;

/// A graphics port with a screen of its own: what `draw` draws on with `no_texture`. The screen keeps its pixels from
/// one frame to the next, so a frame need only draw what changed. Files and text are the same on every back end, so
/// they are done here, and so is what becomes of the memory that textures leave; the back ends draw.
class ScreenGraphics : public engine::Graphics {
public:
    explicit ScreenGraphics(Renderer renderer);
    ~ScreenGraphics() override;

    std::optional<engine::PixelSize> image_size(const std::filesystem::path& file) override;
    std::optional<engine::Bitmap> decode_image(const std::filesystem::path& file) override;
    using engine::Graphics::encode_image;
    std::optional<std::string> encode_image(const engine::PixelRows& rows, engine::ImageFormat format) override;
    engine::PixelSize measure_text(const engine::TextLayout& layout) override;
    std::optional<engine::Bitmap> render_text(const engine::TextLayout& layout) override;

    /// The pixels of the screen: for a window, as many as it shows. Throws when the screen cannot be drawn on.
    [[nodiscard]] virtual engine::PixelSize screen_size() = 0;
    /// Shows the screen. Only what lies within `changed` (in the screen's pixels) differs from what was shown last.
    virtual void present(std::span<const engine::Rect> changed) = 0;
    /// Hands back to the system the pages that textures destroyed since the last call left with the allocator, which
    /// over many games add up: the driver's own blocks for a small texture stay in gaps among blocks still in use as
    /// much as a large one's. It takes under a millisecond as a rule, so the host calls it once a frame has been shown.
    void return_freed_memory();
    /// "gpu" or "cpu", for the log.
    [[nodiscard]] std::string_view name() const { return name_of(renderer_); }
    /// Where a picture that does not decode, or decodes with warnings, is told of, in one line.
    void report_pictures_to(std::function<void(std::string_view)> log) { log_ = std::move(log); }

protected:
    /// For each texture that a back end destroys.
    void texture_freed();

private:
    std::unique_ptr<Fonts> fonts_;
    std::function<void(std::string_view)> log_;
    /// The file last told of, as it was then, and what was said.
    struct Told {
        std::filesystem::path file;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        std::string line;

        friend bool operator==(const Told&, const Told&) = default;
    } told_;
    std::mutex telling_;  // of `told_` and `log_`
    Renderer renderer_;
    bool texture_freed_ = false;
};

}  // namespace host
