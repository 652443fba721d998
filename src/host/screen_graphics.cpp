#include "host/screen_graphics.hpp"

#include <SDL_image.h>

#include "host/fonts.hpp"
#include "host/image_files.hpp"

namespace host {

ScreenGraphics::ScreenGraphics() : fonts_(std::make_unique<Fonts>()) {
    // Once, here: the decoders would otherwise set themselves up on first use, which may come on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

ScreenGraphics::~ScreenGraphics() = default;

std::optional<engine::PixelSize> ScreenGraphics::image_size(const std::filesystem::path& file) {
    return image_files::size_of(file);
}

std::optional<engine::Bitmap> ScreenGraphics::decode_image(const std::filesystem::path& file) {
    return image_files::decode(file);
}

std::optional<std::string> ScreenGraphics::encode_image(engine::Bitmap bitmap, engine::ImageFormat format) {
    return image_files::encode(std::move(bitmap), format);
}

engine::PixelSize ScreenGraphics::measure_text(const engine::TextLayout& layout) {
    return fonts_->measure(layout);
}

std::optional<engine::Bitmap> ScreenGraphics::render_text(const engine::TextLayout& layout) {
    return fonts_->render(layout);
}

}  // namespace host
