/*
 * Small helpers for time texts, random draws, colours and masks, none of which keeps state.
 */
#include "shell/utils.hpp"

#include <fmt/core.h>

#include "engine/display/stage.hpp"

namespace shell {

std::string formatTime(std::int64_t seconds) {
    // Without this, `%` would give negative parts. Hours are not wrapped: 90000 seconds give
    // "25:00:00".
    const std::int64_t total = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

int random_sign(engine::Random& random) {
    return random.integer(0, 1) == 0 ? -1 : 1;
}

int different_random(engine::Random& random, int low, int high, int unwanted) {
    // A range of one number could equal `unwanted` and keep the loop below drawing for ever.
    if (high <= low) {
        return low;
    }
    int drawn = unwanted;
    while (drawn == unwanted) {
        drawn = random.integer(low, high);
    }
    return drawn;
}

// The two numbers are `high` and `unwanted`, not a range.
int different_random(engine::Random& random, int high, int unwanted) {
    return different_random(random, 1, high, unwanted);
}

engine::Color rgb2unit(std::span<const double> components) {
    // The 1 is already a unit value: {255, 0, 51} becomes 1, 0, 0.2 and 1.
    const auto unit = [&](std::size_t index) { return index < components.size() ? components[index] / 255 : 1; };
    return {unit(0), unit(1), unit(2), unit(3)};
}

void set_thumb_mask(engine::Group& object, std::string_view base, const ThumbMaskOptions& options) {
    const bool hd = object.stage().screen().uses_hd();
    const std::string file = fmt::format("{}{}.png", base, hd ? "-hd" : "");
    object.set_mask(engine::Mask{.file = file, .centre = options.offset, .scale = options.scale * (hd ? 0.5 : 1)});
}

}  // namespace shell
