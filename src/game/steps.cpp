/*
 * Moves between the steps of building a cake, judging by the step of the newest item what Back
 * does and whether the tier's icing is passed over.
 */
#include "game/steps.hpp"

namespace game {

std::optional<int> Steps::shape_filter() const {
    const bool ices = current_ == step::icing || current_ == step::tier_icing;
    return ices && !placed_.empty() ? placed_.back()->shape : std::nullopt;
}

bool Steps::offers_next() const {
    return !at_beginning() && current_ != step::celebration;
}

void Steps::place(const Record& item) {
    // Ends on an empty list too, as the newest step is then 0, which no step has.
    while (item.is_out_image_fixed && newest_step() == current_) {
        placed_.pop_back();
    }
    placed_.push_back(&item);
}

void Steps::next() {
    if (!offers_next()) {
        return;
    }
    ++current_;
    if (current_ == step::tier_icing && newest_step() != step::tier) {
        ++current_;
    }
}

Steps::Back Steps::back() {
    if (placed_.empty()) {
        return Back::nothing;
    }
    if (newest_step() == current_) {
        placed_.pop_back();
        return Back::took_off;
    }
    --current_;
    // With just dough and icing placed, Back from step 5 passes 4 and lands on 3.
    if (current_ == step::tier_icing && newest_step() < step::tier) {
        --current_;
    }
    return Back::went_back;
}

}  // namespace game
