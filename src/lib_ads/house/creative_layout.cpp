/*
 * Translates a template's JSON into a CreativeLayout, with typed items in drawing order and blocks
 * measured for one view. read_layout is the way in; it hands the blocks and the items to their own
 * readers, which build on small helpers that treat a missing or mistyped value as absent. Nothing
 * here reports an error: a bad value falls back to a default, and an item with unusable content
 * stays in the list without content. Sizes may fall back to the view's, so a layout has to be read
 * again for a view of another size.
 */
#include "lib_ads/house/creative_layout.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/display/image.hpp"

namespace lib_ads::house {
namespace {

using namespace engine::json;
using engine::Json;

constexpr double default_blur = 64;

// Holds a number within the limit either way, so 250000 becomes 100000. An absent value stays
// absent, which lets each caller choose its own default or tell "not given" from 0.
std::optional<double> measure(const Json& record, std::string_view key) {
    const auto value = as_number(member(record, key));
    constexpr double limit = CreativeLayout::largest_measure;
    return value ? std::optional(std::clamp(*value, -limit, limit)) : std::nullopt;
}

engine::Point point(const Json& record, std::string_view x, std::string_view y) {
    return {measure(record, x).value_or(0), measure(record, y).value_or(0)};
}

bool flag(const Json& record, std::string_view key) {
    return is_set(member(record, key));
}

std::string text(const Json& record, std::string_view key, const char* fallback = "") {
    return if_text(member(record, key)).value_or(fallback);
}

// Looks a word up in a short table. An unknown word gives nothing, and the caller decides what
// that means: a touch role becomes `other`, a placement mode `unplaced`, a block flow `none`.
template <class T>
std::optional<T> named(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto found = std::ranges::find(choices, name, &std::pair<std::string_view, T>::first);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
}

/// Three components, or four with alpha.
std::optional<engine::Color> color(const Json& record, std::string_view key) {
    // [1, 0.5, 0] is read with an alpha of 1. One of the first three that is not a number spoils
    // the whole colour, while a bad fourth only counts as 1.
    const Json& list = member(record, key);
    if (!list.is_array() || list.size() < 3) {
        return std::nullopt;
    }
    const auto r = as_number(list[0]);
    const auto g = as_number(list[1]);
    const auto b = as_number(list[2]);
    const auto a = list.size() > 3 ? as_number(list[3]) : std::nullopt;
    return r && g && b ? std::optional(engine::Color{*r, *g, *b, a.value_or(1)}) : std::nullopt;
}

RatingStyle read_rating_style(const Json& item) {
    // Pairs each key with the field it fills, so a new measure needs only a new row. A key that is
    // absent leaves the field at the default that RatingStyle gives it.
    constexpr std::pair<const char*, double RatingStyle::*> measures[] = {
        {"item_width", &RatingStyle::item_width},       {"stars_min_x", &RatingStyle::stars_min_x},
        {"stars_max_x", &RatingStyle::stars_max_x},     {"stars_scale", &RatingStyle::stars_scale},
        {"text_min_x", &RatingStyle::text_min_x},       {"text_offset_x", &RatingStyle::text_offset_x},
        {"text_offset_y", &RatingStyle::text_offset_y}, {"font_size", &RatingStyle::font_size}};
    RatingStyle style;
    for (const auto& [key, field] : measures) {
        style.*field = measure(item, key).value_or(style.*field);
    }
    style.font_color = color(item, "font_color").value_or(style.font_color);
    return style;
}

LayoutItem::Content read_content(const Json& item, std::string_view type, engine::Size view) {
    using enum ControlContent::Collection;
    // An item without a width or a height fills the view in that direction.
    const engine::Size size{measure(item, "w").value_or(view.width), measure(item, "h").value_or(view.height)};
    // An image that names no asset matches none of the later types either, and ends up without
    // content.
    if (const auto asset = as_text(member(item, "asset")); type == "image" && asset) {
        return ImageContent{*asset, size};
    }
    if (type == "rect") {
        return RectContent{size, color(item, "color").value_or(engine::white)};
    }
    if (type == "rating") {
        return read_rating_style(item);
    }
    const auto object = named<ControlContent::Collection>(text(item, "object"),
                                                          {{"layers", layers}, {"groups", groups}, {"items", items}});
    // A control needs both a known collection and an id. With only one of them it has nothing to
    // point at and is left without content.
    if (const auto id = as_text(member(item, "object_id")); type == "control" && object && id) {
        return ControlContent{*object, *id};
    }
    return {};
}

// The axis name completes the keys: "x" reads `x`, `anchor_x`, `offset_x` and `align_x`. When both
// edge flags are set, the start edge wins. The anchor stays optional, so that an absent one can be
// told from 0.
AxisRule read_axis(const Json& item, const std::string& axis, std::string_view start, std::string_view end) {
    AxisRule rule{.position = measure(item, axis).value_or(0),
                  .anchor = measure(item, "anchor_" + axis),
                  .offset = measure(item, "offset_" + axis).value_or(0)};
    rule.align = measure(item, "align_" + axis).value_or(rule.align);
    if (flag(item, start)) {
        rule.edge = AxisRule::Edge::start;
    } else if (flag(item, end)) {
        rule.edge = AxisRule::Edge::end;
    }
    return rule;
}

std::size_t read_block_number(const Json& item) {
    const double number = if_number(member(item, "block")).value_or(0);
    // The range is tested before the cast, because converting a double that does not fit an
    // integer type is undefined. 2 stays 2, while 0, -1, 2.5 and values beyond the limit all
    // become 0.
    const bool countable = number >= 1 && number <= CreativeLayout::largest_measure && number == std::floor(number);
    return countable ? static_cast<std::size_t>(number) : 0;
}

PlacementRule read_placement(const Json& item, bool always_fixed) {
    using enum PlacementRule::Mode;
    // A missing `position` means "fixed", but an unknown word makes the item `unplaced`. With
    // `always_fixed` the template's own word is not even read.
    const std::string mode = always_fixed ? "fixed" : text(item, "position", "fixed");
    return {.mode = named<PlacementRule::Mode>(mode, {{"fixed", fixed}, {"relative", relative}}).value_or(unplaced),
            .block = read_block_number(item),
            .block_align = flag(item, "block_align"),
            .align_in_space = text(item, "align_mode") == "space",
            .x = read_axis(item, "x", "left", "right"),
            .y = read_axis(item, "y", "top", "bottom")};
}

std::optional<TouchRole> read_touch_role(const Json& item) {
    using enum TouchRole;
    // Absent and unknown differ: without `touch_id` the item has no role, while a set value
    // outside the three names becomes `other`, which still stops the touch.
    if (!flag(item, "touch_id")) {
        return std::nullopt;
    }
    return named<TouchRole>(text(item, "touch_id"), {{"block", block}, {"close", close}, {"action", action}})
        .value_or(other);
}

/// The blur is the engine's one fill effect, so `effect` is only the long way to ask for it.
std::optional<engine::Point> read_blur(const Json& item) {
    // A set `blur` wins over `effect`. If it gives no number, the default of 64 is used.
    if (flag(item, "blur")) {
        return engine::Point(measure(item, "blur").value_or(default_blur));
    }
    const Json& effect = member(item, "effect");
    if (text(effect, "name") != engine::gaussian_blur_effect) {
        return std::nullopt;
    }
    // Each direction falls back by itself: a horizontal size of 10 with no vertical one gives 10
    // and 64.
    const auto size = [&](std::string_view direction) {
        return measure(member(member(effect, "params"), direction), "size").value_or(default_blur);
    };
    return engine::Point{size("horizontal"), size("vertical")};
}

CustomParams read_custom_params(const Json& params) {
    // Templates write a property in either of two ways.
    const auto spelled = [&](std::string_view name, std::string_view camel_case) {
        // The underscore spelling wins when both are present. The test is for null and not for
        // truth, so `visible` set to false is still found under its first name.
        return member(params, name).is_null() ? camel_case : name;
    };
    // What the template leaves out stays empty here, so that it can be told from a value such as 0
    // or false.
    return {.x = measure(params, "x"),
            .y = measure(params, "y"),
            .x_scale = measure(params, spelled("x_scale", "xScale")),
            .y_scale = measure(params, spelled("y_scale", "yScale")),
            .anchor_x = measure(params, spelled("anchor_x", "anchorX")),
            .anchor_y = measure(params, spelled("anchor_y", "anchorY")),
            .rotation = measure(params, "rotation"),
            .alpha = measure(params, "alpha"),
            .visible = if_bool(member(params, spelled("visible", "isVisible"))),
            .hit_testable = if_bool(member(params, spelled("hit_testable", "isHitTestable"))),
            .width = measure(params, "width"),
            .height = measure(params, "height"),
            .color = color(params, "color")};
}

LayoutItem read_item(const Json& item, engine::Size view) {
    const std::string type = text(item, "type", "image");
    const auto group = if_text(member(item, "group"));
    // An item inside a group is always placed as "fixed", whatever its `position` says; a control
    // is the exception and keeps its own mode.
    return {.z = as_number(member(item, "z")).value_or(1),
            .layer = text(item, "layer", "main"),
            .layer_position = point(item, "layer_x", "layer_y"),
            .group = group,
            .group_position = point(item, "group_x", "group_y"),
            .content = read_content(item, type, view),
            .placement = read_placement(item, group && type != "control"),
            .fix_coords = flag(item, "fix_coords"),
            .touch_id = read_touch_role(item),
            .blur = read_blur(item),
            .custom_params = read_custom_params(member(item, "custom_params"))};
}

std::vector<LayoutItem> read_items(const Json& records, engine::Size view) {
    std::vector<LayoutItem> items;
    for (const Json& record : records) {
        // The limit is applied before sorting, so the items kept are the first 256 objects in the
        // template's order, whatever their `z`. Records that are not objects are skipped and do
        // not count.
        if (record.is_object() && items.size() < CreativeLayout::most_items) {
            items.push_back(read_item(record, view));
        }
    }
    // The sort must be stable: items of equal `z` keep the template's order. With `z` values of 3,
    // 1, 1, the second and third items are drawn first, in that order, and then the first. A
    // control may name an item by its place in this order.
    std::ranges::stable_sort(items, {}, &LayoutItem::z);
    return items;
}

std::vector<engine::Rect> read_blocks(const Json& layout, engine::Size view) {
    using enum BlockFlow;
    const BlockFlow flow =
        named<BlockFlow>(text(layout, "type", "portrait"), {{"portrait", portrait}, {"landscape", landscape}})
            .value_or(none);
    std::vector<double> lengths;
    if (const Json& records = member(layout, "blocks"); records.is_array()) {
        for (const Json& record : records) {
            // Portrait blocks are measured by height, others by width. A block without a usable
            // length is kept as 0 and not dropped, so that the blocks after it keep their numbers.
            lengths.push_back(measure(record, flow == portrait ? "h" : "w").value_or(0));
        }
    }
    return lay_out_blocks(flow, lengths, view);
}

}  // namespace

std::optional<CreativeLayout> read_layout(const Json& template_data, engine::Size view) {
    const Json& layout = member(template_data, "layout");
    // An empty `layout` still passes, and gives a layout without items; only one that is neither
    // an object nor a list is refused.
    if (!layout.is_structured()) {
        return std::nullopt;
    }
    return CreativeLayout{view, read_blocks(layout, view), read_items(member(layout, "items"), view)};
}

}  // namespace lib_ads::house
