/*
 * Draws the rating element of a house ad: a row of stars cut from one sheet, and an icon with the
 * user count beside it. new_rating_widget makes the object and adds the parts whose values are
 * known. star_frames and format_thousands are plain calculations that need no stage.
 */
#include "lib_ads/house/rating.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/display/stage.hpp"
#include "engine/kits/bitmap_font.hpp"
#include "toolkit/lib_object.hpp"

namespace lib_ads::house {
namespace {

constexpr const char* star_file = "lib_ads/lib_ads_zenori/star_rate.png";
constexpr const char* icon_file = "lib_ads/lib_ads_zenori/person_icon.png";
constexpr const char* font_file = "lib_ads/lib_ads_zenori/open_sans_regular_64.fnt";

// Ten steps of filling need eleven frames, since the empty star counts too. They take up the
// sheet's height: 2 + 11 * 20 + 10 * 4 = 262.
constexpr int fill_steps = 10;
constexpr engine::Size star_sheet_size{22, 262};
constexpr engine::Grid star_grid{.frame = {20, 20}, .count = fill_steps + 1, .margin = 2, .gap = 4};
/// The blank rim of a frame, by which neighbours may overlap.
constexpr double star_inset = 2;
constexpr engine::Size icon_size{11, 11};

void add_stars(engine::Group& widget, double rating, const RatingStyle& style) {
    const double side = star_grid.frame.width * style.stars_scale;
    // Stars are spaced by their width without the blank rims. With the default style a step is
    // 13.9 - 2.78 = 11.12, and the four gaps share 67 - 55.6 = 11.4, so each is 2.85. A range too
    // narrow for five steps gives gaps of 0.
    const double step = side - 2 * star_inset * style.stars_scale;
    const double gap = std::max(style.stars_max_x - style.stars_min_x - star_count * step, 0.0) / (star_count - 1);
    const auto sheet = make_sheet(widget.stage().textures().require(star_file), star_sheet_size, star_grid.frames());
    engine::Point centre{-style.item_width / 2 + style.stars_min_x + step / 2, -step / 2};
    for (const int frame : star_frames(rating)) {
        widget.add_at<engine::Image>(centre, sheet, frame, engine::Size{side, side});
        centre.x += step + gap;
    }
}

void add_user_count(engine::Group& widget, double users, const RatingStyle& style) {
    const double icon_x = -style.item_width / 2 + style.text_min_x;
    widget.add_at<engine::Image>({icon_x, 0}, icon_file, icon_size).set_anchor(engine::anchor::bottom_left);
    auto& count = widget.add<engine::BitmapText>(load_bitmap_font(widget.stage(), font_file), format_thousands(users),
                                                 style.font_size, style.font_color);
    count.set_anchor(engine::anchor::bottom_left);
    count.set_position({icon_x + style.text_offset_x, style.text_offset_y});
}

}  // namespace

std::array<int, star_count> star_frames(double rating) {
    // A rating of 4.26 becomes 43 steps, which gives the frames 11, 11, 11, 11 and 4.
    int steps_left = static_cast<int>(std::floor(std::clamp<double>(rating, 0, star_count) * fill_steps + 0.5));
    std::array<int, star_count> frames{};
    for (int& frame : frames) {
        // Once the rating is used up steps_left falls below zero, and the clamp makes the star
        // empty.
        frame = 1 + std::clamp(steps_left, 0, fill_steps);
        steps_left -= fill_steps;
    }
    return frames;
}

std::string format_thousands(double number) {
    constexpr std::size_t group = 3;
    std::string text = engine::number_text(number);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Only the leading digits are grouped, so a fraction stays whole. If there is nothing but
    // digits the search gives npos, which min turns into the length.
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + group) {
        end -= group;
        text.insert(end, 1, ' ');
    }
    return text;
}

toolkit::ManagedObject& new_rating_widget(engine::Group& parent, shell::Shell& shell, const Rating& rating,
                                          const RatingStyle& style) {
    auto& widget = toolkit::new_object(parent, shell);
    if (rating.stars) {
        add_stars(widget, *rating.stars, style);
    }
    if (rating.users) {
        add_user_count(widget, *rating.users, style);
    }
    return widget;
}

}  // namespace lib_ads::house
