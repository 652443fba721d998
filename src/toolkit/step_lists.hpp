#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "shell/log.hpp"
#include "toolkit/ui_effects.hpp"

namespace toolkit {

/// Makes a sequencer's steps from one list for each property. Lists that are empty or differ in length give nothing,
/// and a debug line that says why.
///
///     if (const auto steps = StepLists(log, {100, 50}).scales({1.2, 1})) {
///         bounce_ = bounce(button, *steps);
///     }
class StepLists {
public:
    using Values = std::vector<double>;

    /// `times` are in ms. A step whose easing is not named, or not known, is linear.
    StepLists(const shell::Log& log, Values times, std::vector<std::string> easings = {});

    [[nodiscard]] std::optional<Steps<BounceStep>> scales(const Values& both) const { return scales(both, both); }
    [[nodiscard]] std::optional<Steps<BounceStep>> scales(const Values& scales_x, const Values& scales_y) const;
    [[nodiscard]] std::optional<Steps<MoveStep>> offsets(const Values& offsets_x, const Values& offsets_y) const;
    [[nodiscard]] std::optional<Steps<AlphaStep>> alphas(const Values& values) const;

private:
    struct Check {
        bool fails;
        const char* message;
    };

    /// Unless a check fails, one step for each time, given its targets by `aim(step, index)`.
    template <class Step, class Aim>
    std::optional<Steps<Step>> make(std::initializer_list<Check> checks, Aim aim) const;
    [[nodiscard]] bool differs(const Values& list) const { return list.size() != times_.size(); }

    shell::DebugLog debug_;
    Values times_;
    std::vector<std::string> easings_;
};

}  // namespace toolkit
