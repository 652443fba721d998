/*
 * Turns parallel lists of numbers into typed animation steps, one for each entry in the list of
 * times. Each public method hands make its checks and a lambda that writes its own targets; make
 * logs the first problem and answers nothing, or builds the steps and lets the lambda complete
 * each one. Because the length checks come before any step is built, the lambdas index their lists
 * without testing bounds.
 */
#include "toolkit/step_lists.hpp"

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

constexpr const char* lengths_differ = "Lenghts of times and scales tables must match!";

}  // namespace

StepLists::StepLists(const shell::Log& log, Values times, std::vector<std::string> easings)
    : debug_(log.tagged("UI EFFECTS", shell::TagForm::plain)), times_(std::move(times)), easings_(std::move(easings)) {
    // Fills up with empty names or drops the surplus, so that easings_[i] exists for each time:
    // three times with one easing get two empty names.
    easings_.resize(times_.size());
}

template <class Step, class Aim>
std::optional<Steps<Step>> StepLists::make(std::initializer_list<Check> checks, Aim aim) const {
    const Check* failed = std::ranges::find_if(checks, &Check::fails);
    if (times_.empty() || failed != checks.end()) {
        // With no times, failed may be the end of the checks, so it is dereferenced only when
        // times_ has entries.
        debug_(times_.empty() ? "Times table not provided!" : failed->message);
        return std::nullopt;
    }
    Steps<Step> steps;
    for (std::size_t i = 0; i < times_.size(); ++i) {
        steps.list_.push_back({.time = engine::Duration(times_[i]), .easing = engine::easing_named(easings_[i])});
        aim(steps.list_.back(), i);
    }
    return steps;
}

std::optional<Steps<BounceStep>> StepLists::scales(const Values& scales_x, const Values& scales_y) const {
    // An empty list also differs in length from the times, so the checks for emptiness stand first
    // and give the more exact message.
    return make<BounceStep>({{scales_x.empty(), "Scales table (x) not provided!"},
                             {scales_y.empty(), "Scales table (y) not provided!"},
                             {differs(scales_x) || differs(scales_y), lengths_differ}},
                            [&](BounceStep& step, std::size_t i) {
                                step.scale_x = scales_x[i];
                                step.scale_y = scales_y[i];
                            });
}

std::optional<Steps<MoveStep>> StepLists::offsets(const Values& offsets_x, const Values& offsets_y) const {
    return make<MoveStep>(
        {{offsets_x.empty(), "Offsets x table not provided!"},
         {offsets_y.empty(), "Offsets y table not provided!"},
         {differs(offsets_x), "Lenghts of times and x offsets tables must match!"},
         {differs(offsets_y), "Lenghts of times and y offsets tables must match!"}},
        [&](MoveStep& step, std::size_t i) { step.offset = engine::Point(offsets_x[i], offsets_y[i]); });
}

std::optional<Steps<AlphaStep>> StepLists::alphas(const Values& values) const {
    return make<AlphaStep>({{values.empty(), "Scales table not provided!"}, {differs(values), lengths_differ}},
                           [&](AlphaStep& step, std::size_t i) { step.alpha = values[i]; });
}

}  // namespace toolkit
