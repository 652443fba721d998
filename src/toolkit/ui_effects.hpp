#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/display/object.hpp"

/// Sequencers: each takes an object through a list of steps, and answers one `Transition` for the whole sequence.
///
/// The variable that holds it is the sequence's name. Assigning another sequence to it replaces the running one, whose
/// callback then never runs; sequences held in different variables run side by side. All end with their object, but
/// the callback of a sequence whose last step is over runs all the same: one that touches what goes with the object
/// guards itself with that object's lifetime.
///
///     constexpr std::array<BounceStep, 2> pulse{{{100ms, 1.2}, {50ms, 1}}};
///     bounce_ = bounce(button, pulse, {.callback = button.lifetime().guard([this] { go_on(); })});
namespace toolkit {

class StepLists;

/// A list of at least one step: a fixed array, or what step_lists.hpp makes of lists that are known only at run time.
template <class Step>
class Steps {
public:
    template <std::size_t count>
    Steps(const std::array<Step, count>& steps) : list_(steps.begin(), steps.end()) {  // NOLINT(*-explicit-*)
        static_assert(count > 0);
    }

    [[nodiscard]] const std::vector<Step>& list() const { return list_; }

private:
    friend class StepLists;
    Steps() = default;

    std::vector<Step> list_;
};

struct BounceStep {
    engine::Duration time{};
    double scale_x = 1;
    double scale_y = scale_x;
    engine::Easing easing = engine::Easing::linear;
};

struct MoveStep {
    engine::Duration time{};
    engine::Point offset{0, 0};
    engine::Easing easing = engine::Easing::linear;
};

struct AlphaStep {
    engine::Duration time{};
    double alpha = 1;
    engine::Easing easing = engine::Easing::linear;
};

struct SequenceOptions {
    /// The first step follows the last, without end.
    bool loop = false;
    /// Runs on the turn after the last step, even when the sequence is stopped or replaced, or its object removed,
    /// before then.
    std::function<void()> callback;
    /// Each runs between its step and the next, so the last step has none.
    std::vector<std::function<void()>> step_callbacks;
};

struct BounceShape {
    double flipped = 1;  ///< multiplies the horizontal targets
    bool x_fixed = false;
    bool y_fixed = false;
    std::optional<double> start_scale_x;
    std::optional<double> start_scale_y;
};

/// Makes the object visible and takes it through the scales.
engine::Transition bounce(engine::Object& object, const Steps<BounceStep>& steps, SequenceOptions options = {},
                          const BounceShape& shape = {});
/// Moves the object by each offset in turn; with `fixed` the offsets are positions.
engine::Transition bouncexy(engine::Object& object, const Steps<MoveStep>& steps, SequenceOptions options = {},
                            bool fixed = false);
engine::Transition bounce_alpha(engine::Object& object, const Steps<AlphaStep>& steps, SequenceOptions options = {});

/// Ends a sequence, if one is running, and leaves the object as it is. `callback` runs on a later turn.
void stop_sequence(engine::Transition& sequence, engine::Object& object, std::function<void()> callback = {});
/// The same, but the object takes `end_scale`.
void stop_bounce(engine::Transition& sequence, engine::Object& object, engine::Point end_scale = {1, 1},
                 std::function<void()> callback = {});

}  // namespace toolkit
