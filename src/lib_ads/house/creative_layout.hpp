#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "lib_ads/house/placement.hpp"
#include "lib_ads/house/rating.hpp"

namespace lib_ads::house {

struct ImageContent {
    std::string asset;  ///< a key of the creative's assets
    engine::Size size;
};

struct RectContent {
    engine::Size size;
    engine::Color color;
};

/// Draws nothing itself: it places and sets up a part that is there already.
struct ControlContent {
    enum class Collection { layers, groups, items };

    Collection object = Collection::items;
    std::string object_id;  ///< a name, or an item's place in the drawing order
};

/// What a touch on an item does. Every role keeps the touch from what lies below.
enum class TouchRole { block, close, action, other };

/// The display properties that a template may set outright.
/// A fixed list, not any property by name: a server's data must not reach an object's listeners, roles or parents.
struct CustomParams {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> x_scale;
    std::optional<double> y_scale;
    std::optional<double> anchor_x;
    std::optional<double> anchor_y;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<bool> visible;
    std::optional<bool> hit_testable;
    // Only for images and rectangles.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<engine::Color> color;
};

struct LayoutItem {
    /// An item without content still makes and moves its layer and its group.
    using Content = std::variant<std::monostate, ImageContent, RectContent, RatingStyle, ControlContent>;

    double z = 1;
    std::string layer;
    engine::Point layer_position{0, 0};
    std::optional<std::string> group;
    engine::Point group_position{0, 0};
    Content content;
    PlacementRule placement;
    bool fix_coords = false;
    std::optional<TouchRole> touch_id;
    std::optional<engine::Point> blur;  ///< the horizontal and the vertical size
    CustomParams custom_params;
};

/// A template's layout, worked out for a view of one size.
struct CreativeLayout {
    /// Far more than an ad needs. Items beyond it are dropped, and measures are held within the limit.
    static constexpr std::size_t most_items = 256;
    static constexpr double largest_measure = 100'000;

    engine::Size view;
    std::vector<engine::Rect> blocks;
    std::vector<LayoutItem> items;  ///< in drawing order
};

/// Nothing when the template has no `layout`. A value of the wrong type counts as absent.
std::optional<CreativeLayout> read_layout(const engine::Json& template_data, engine::Size view);

}  // namespace lib_ads::house
