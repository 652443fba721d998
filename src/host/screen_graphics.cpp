#include "host/screen_graphics.hpp"

#include <malloc.h>
#include <mutex>
#include <utility>

#include "host/fonts.hpp"
#include "host/image_files.hpp"

namespace host {

ScreenGraphics::ScreenGraphics(Renderer renderer) : fonts_(std::make_unique<Fonts>()), renderer_(renderer) {}

ScreenGraphics::~ScreenGraphics() = default;

std::optional<engine::PixelSize> ScreenGraphics::image_size(const std::filesystem::path& file) {
    return image_files::size_of(file);
}

std::optional<engine::Bitmap> ScreenGraphics::decode_image(const std::filesystem::path& file) {
    // A picture may be asked for by two names, its own and the one without "-hd", which are decoded one after the
    // other: what an unchanged file says is told once. Large pictures are decoded on threads of their own while the
    // event thread decodes the rest, so the telling takes turns.
    return image_files::decode(file, [this, &file](std::string_view line) {
        std::error_code unknown;
        Told told{file, std::filesystem::last_write_time(file, unknown), std::filesystem::file_size(file, unknown),
                  std::string(line)};
        const std::scoped_lock turn(telling_);
        if (log_ && told != told_) {
            log_(line);
            told_ = std::move(told);
        }
    });
}

std::optional<std::string> ScreenGraphics::encode_image(const engine::PixelRows& rows, engine::ImageFormat format) {
    return image_files::encode(rows, format);
}

engine::PixelSize ScreenGraphics::measure_text(const engine::TextLayout& layout) {
    return fonts_->measure(layout);
}

std::optional<engine::Bitmap> ScreenGraphics::render_text(const engine::TextLayout& layout) {
    return fonts_->render(layout);
}

void ScreenGraphics::texture_freed() {
    texture_freed_ = true;
}

void ScreenGraphics::return_freed_memory() {
#ifdef __GLIBC__
    if (std::exchange(texture_freed_, false)) {
        malloc_trim(0);
    }
#endif
}

}  // namespace host
