#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/catalogue.hpp"

namespace game {

namespace step {
inline constexpr int dough = 1;
inline constexpr int icing = 2;
inline constexpr int tier = 3;
inline constexpr int tier_icing = 4;
inline constexpr int decorations = 5;
inline constexpr int toys = 6;
inline constexpr int celebration = 7;
}  // namespace step

/// The rules of building a cake: which step it is, what lies on the cake, and what Next and Back do to both.
class Steps {
public:
    enum class Back { nothing, went_back, took_off };

    [[nodiscard]] int current() const { return current_; }
    /// Oldest first. Things only ever come and go at the end.
    [[nodiscard]] const Records& placed() const { return placed_; }
    /// The shape that the step's headers must be made for; nothing where any will do.
    [[nodiscard]] std::optional<int> shape_filter() const;

    [[nodiscard]] bool offers_next() const;
    [[nodiscard]] bool offers_flip() const { return current_ == step::decorations || current_ == step::toys; }
    /// Nothing is left to take back.
    [[nodiscard]] bool at_beginning() const { return current_ == step::dough && placed_.empty(); }

    /// Puts an item of the current step on top. A fixed one replaces all that the step held.
    void place(const Record& item);
    /// On to the next step, past the tier's icing when there is no tier.
    void next();
    /// Takes the newest object off when it is from this step, and otherwise goes a step back; never both.
    Back back();
    void reset() { *this = {}; }

private:
    [[nodiscard]] int newest_step() const { return placed_.empty() ? 0 : placed_.back()->step; }

    int current_ = step::dough;
    Records placed_;
};

}  // namespace game
