#pragma once

#include <functional>
#include <string_view>

#include "engine/ports/graphics.hpp"

/// PNG and JPEG files, as the graphics port describes them.
namespace host::image_files {

/// Takes one line for the log.
using Report = std::function<void(std::string_view)>;

std::optional<engine::PixelSize> size_of(const std::filesystem::path& file);
/// Nothing, as for a file cut short, unless every row is there. What the decoder had to say of the file, warnings
/// of one that decodes included, goes to `report` as a single line.
std::optional<engine::Bitmap> decode(const std::filesystem::path& file, const Report& report = {});
/// Reads the rows a band at a time, and keeps no more of them than a band.
std::optional<std::string> encode(const engine::PixelRows& rows, engine::ImageFormat format);

}  // namespace host::image_files
