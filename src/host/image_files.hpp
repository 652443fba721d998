#pragma once

#include "engine/ports/graphics.hpp"

/// PNG and JPEG files, as the graphics port describes them.
namespace host::image_files {

std::optional<engine::PixelSize> size_of(const std::filesystem::path& file);
std::optional<engine::Bitmap> decode(const std::filesystem::path& file);
/// Takes the pixels, whose memory it may use.
std::optional<std::string> encode(engine::Bitmap bitmap, engine::ImageFormat format);

}  // namespace host::image_files
