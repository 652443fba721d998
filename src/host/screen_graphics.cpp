#include "host/screen_graphics.hpp"

#include "host/fonts.hpp"
#include "host/image_files.hpp"

namespace host {

ScreenGraphics::ScreenGraphics() : fonts_(std::make_unique<Fonts>()) {}

ScreenGraphics::~ScreenGraphics() = default;

std::optional<engine::PixelSize> ScreenGraphics::image_size(const std::filesystem::path& file) {
    return image_files::size_of(file);
}

std::optional<engine::Bitmap> ScreenGraphics::decode_image(const std::filesystem::path& file) {
    // A picture may be asked for by two names, its own and the one without "-hd", which are decoded one after the
    // other: what an unchanged file says is told once.
    return image_files::decode(file, [this, &file](std::string_view line) {
        std::error_code unknown;
        Told told{file, std::filesystem::last_write_time(file, unknown), std::filesystem::file_size(file, unknown),
                  std::string(line)};
        if (log_ && told != told_) {
            log_(line);
            told_ = std::move(told);
        }
    });
}

std::optional<std::string> ScreenGraphics::encode_image(const engine::Bitmap& bitmap, engine::ImageFormat format) {
    return image_files::encode(bitmap, format);
}

engine::PixelSize ScreenGraphics::measure_text(const engine::TextLayout& layout) {
    return fonts_->measure(layout);
}

std::optional<engine::Bitmap> ScreenGraphics::render_text(const engine::TextLayout& layout) {
    return fonts_->render(layout);
}

}  // namespace host
