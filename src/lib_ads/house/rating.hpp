#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/geometry.hpp"

namespace engine {
class Group;
}
namespace shell {
class Shell;
}
namespace toolkit {
class ManagedObject;
}

namespace lib_ads::house {

/// What is known of the advertised app. What is absent is not drawn.
struct Rating {
    std::optional<double> stars;
    std::optional<double> users;
};

/// The measures of a rating element. Each x counts from its left edge.
struct RatingStyle {
    double item_width = 205;
    double stars_min_x = 7;
    double stars_max_x = 74;
    double stars_scale = 0.695;
    double text_min_x = 81;     ///< the user icon
    double text_offset_x = 14;  ///< the count, from the icon
    double text_offset_y = 3;
    double font_size = 15;
    engine::Color font_color = engine::Color::from_bytes(191, 191, 191);
};

inline constexpr int star_count = 5;

/// The frame of each star, from 1 (empty) to 11 (full), for a rating rounded to tenths.
std::array<int, star_count> star_frames(double rating);

/// 1234567 becomes "1 234 567".
std::string format_thousands(double number);

/// The stars and the user count, standing on y = 0 and laid out across `item_width`, whose centre is the origin.
toolkit::ManagedObject& new_rating_widget(engine::Group& parent, shell::Shell& shell, const Rating& rating,
                                          const RatingStyle& style);

}  // namespace lib_ads::house
