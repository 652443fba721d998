#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

namespace game {

inline constexpr std::string_view catalogue_file = "catalogue.json";

/// A header (a category of the bar), or an item of one (something to put on the cake).
struct Record {
    std::string name;
    int step = 1;
    std::string parent;  ///< an item's header; empty on a header

    std::string image_file_name;  ///< the icon
    engine::Size image_size;
    std::string out_image;  ///< what is put on the cake
    engine::Size out_image_size;

    /// A fixed item has one place and replaces what its step held; free ones are placed by dragging, and add up.
    bool is_out_image_fixed = false;
    engine::Point out_image_position{0, 0};   ///< a fixed item's centre, y counted from the bottom
    engine::Point reference_point{0.5, 0.5};  ///< the anchor of a free item that is put at the finger

    std::optional<int> shape;
    std::optional<std::string> mask;
    double candle_x_offset = 0;
    bool eatable = true;
    std::optional<std::string> fx_sound;  ///< a base name, without the platform's ending
    bool flip = false;
    double alpha = 1;

    [[nodiscard]] bool is_candle() const { return parent == "candle" || parent == "number"; }
};

using Records = std::vector<const Record*>;

/// Everything that can be put on the cake, in the order in which it is shown.
class Catalogue {
public:
    /// From the text of the catalogue file. That ships with the app, so a broken one is a fault, and throws.
    static Catalogue parse(std::string_view text);

    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    /// What lies on the plate when a game begins.
    [[nodiscard]] const Record& default_dough() const { return records_[1]; }
    /// A step's headers; with a shape, only those made for it.
    [[nodiscard]] Records headers(int step, std::optional<int> shape = {}) const;
    [[nodiscard]] Records items(const Record& header) const;

private:
    explicit Catalogue(std::vector<Record> records) : records_(std::move(records)) {}

    std::vector<Record> records_;
};

}  // namespace game
