#include "game/catalogue.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/display/object.hpp"

namespace game {
namespace {

namespace json = engine::json;

engine::Point reference_point_named(std::string_view name) {
    namespace anchor = engine::anchor;
    constexpr std::pair<std::string_view, engine::Point> points[] = {{"top_left", anchor::top_left},
                                                                     {"bottom_left", anchor::bottom_left},
                                                                     {"bottom_right", anchor::bottom_right},
                                                                     {"bottom_center", anchor::bottom_center}};
    const auto* found = std::ranges::find(points, name, [](const auto& point) { return point.first; });
    return found == std::end(points) ? anchor::center : found->second;
}

Record read_record(const engine::Json& fields) {
    const auto text = [&](std::string_view key) { return json::if_text(json::member(fields, key)); };
    const auto flag = [&](std::string_view key) { return json::if_bool(json::member(fields, key)); };
    const auto number = [&](std::string_view key, double otherwise = 0) {
        return json::if_number(json::member(fields, key)).value_or(otherwise);
    };
    const auto whole = [&](std::string_view key) -> std::optional<int> {
        const auto value = json::as_integer(json::member(fields, key));
        return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
    };
    return {.name = text("name").value_or(""),
            .step = whole("step").value_or(0),
            .parent = text("parent").value_or(""),
            .image_file_name = text("image_file_name").value_or(""),
            .image_size = {number("image_width"), number("image_height")},
            .out_image = text("out_image").value_or(""),
            .out_image_size = {number("out_image_width"), number("out_image_height")},
            .is_out_image_fixed = flag("is_out_image_fixed").value_or(false),
            .out_image_position = {number("out_image_x"), number("out_image_y")},
            .reference_point = reference_point_named(text("reference_point").value_or("")),
            .shape = whole("shape"),
            .mask = text("mask"),
            .candle_x_offset = number("candle_x_offset"),
            .eatable = flag("eatable").value_or(true),
            .fx_sound = text("fx_sound"),
            .flip = flag("flip").value_or(false),
            .alpha = number("alpha", 1)};
}

template <class Wanted>
Records select(const std::vector<Record>& records, Wanted wanted) {
    Records found;
    for (const Record& record : records) {
        if (wanted(record)) {
            found.push_back(&record);
        }
    }
    return found;
}

}  // namespace

Catalogue Catalogue::parse(std::string_view text) {
    std::vector<Record> records;
    if (const auto list = json::decode(text); list && list->is_array()) {
        std::ranges::transform(*list, std::back_inserter(records), read_record);
    }
    if (records.size() < 2 || !records[1].is_out_image_fixed) {
        throw std::runtime_error("the item catalogue is missing or broken");
    }
    return Catalogue(std::move(records));
}

Records Catalogue::headers(int step, std::optional<int> shape) const {
    return select(records_, [&](const Record& record) {
        return record.step == step && record.parent.empty() && (!shape || record.shape == shape);
    });
}

Records Catalogue::items(const Record& header) const {
    return select(records_,
                  [&](const Record& record) { return record.step == header.step && record.parent == header.name; });
}

}  // namespace game
