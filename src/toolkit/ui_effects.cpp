/*
 * Runs an object through a list of steps by chaining single tweens behind one Transition.
 * start_sequence wraps the steps in a maker, and Sequence asks it for a tween only when that step
 * begins, then moves on from the tween's completion. The public sequencers differ mainly in the
 * lambda that writes a step's targets into its tween.
 */
#include "toolkit/ui_effects.hpp"

#include <memory>

#include "engine/display/stage.hpp"

namespace toolkit {

using engine::Tween;

namespace {

/// Lives in the callback of its current step, so it goes when that is cancelled.
class Sequence : public engine::Task, public std::enable_shared_from_this<Sequence> {
public:
    /// Makes a step's transition at the moment that step starts.
    using StepMaker = std::function<Tween(std::size_t index)>;

    Sequence(engine::Object& object, std::size_t count, StepMaker make_step, SequenceOptions options)
        : object_(object), count_(count), make_step_(std::move(make_step)), options_(std::move(options)) {}

    void run(std::size_t index) {
        Tween tween = make_step_(index);
        tween.on_complete = [self = shared_from_this(), index] { self->complete(index); };
        // current_ follows the running step, so pausing or cancelling the sequence reaches the
        // right animation.
        current_ = object_.animate(std::move(tween));
    }

    void set_paused(bool paused) override { current_.set_paused(paused); }

private:
    void on_cancel() override {
        // Once calling_back_ is set, current_ is the pending final callback and no longer an
        // animation, so it is left to run.
        if (!calling_back_) {
            current_.cancel();
        }
    }

    // With three steps, indexes 0 and 1 lead on to the next step and index 2 is the last. There a
    // loop comes before the callback, so a looping sequence does not run options_.callback.
    void complete(std::size_t index) {
        if (index + 1 < count_) {
            if (index < options_.step_callbacks.size() && options_.step_callbacks[index]) {
                options_.step_callbacks[index]();
            }
            // The step callback may have stopped this sequence or removed the object, so both are
            // checked before the object is used again.
            if (!over() && !object_.removed()) {
                run(index + 1);
            }
        } else if (options_.loop) {
            run(0);
        } else if (options_.callback) {
            // Once the last step is over the callback is owed: a stop, a new sequence in the slot or the removal of
            // the object in the meantime no longer takes it back, and it does not touch the object.
            calling_back_ = true;
            current_ = object_.stage().scheduler().after({}, [self = shared_from_this()] {
                // Finishing comes first, so the sequence is already finished if the callback
                // starts another.
                self->finish();
                self->options_.callback();
            });
        } else {
            finish();
        }
    }

    engine::Object& object_;
    std::size_t count_;
    StepMaker make_step_;
    SequenceOptions options_;
    engine::Handle current_;
    bool calling_back_ = false;
};

template <class Step, class Aim>
engine::Transition start_sequence(engine::Object& object, const Steps<Step>& steps, SequenceOptions options, Aim aim) {
    // The list is copied because later steps are made after the caller's argument, often a
    // temporary, is gone.
    const auto make_step = [list = steps.list(), aim](std::size_t index) {
        Tween tween{.time = list[index].time, .easing = list[index].easing};
        aim(tween, list[index]);
        return tween;
    };
    const auto sequence = std::make_shared<Sequence>(object, steps.list().size(), make_step, std::move(options));
    sequence->run(0);
    return engine::Transition(sequence);
}

}  // namespace

engine::Transition bounce(engine::Object& object, const Steps<BounceStep>& steps, SequenceOptions options,
                          const BounceShape& shape) {
    // Set before the first step starts, since that step grows or shrinks from here; an axis
    // without a start value keeps its present scale.
    object.set_scale({shape.start_scale_x.value_or(object.scale().x), shape.start_scale_y.value_or(object.scale().y)});
    object.set_visible(true);
    return start_sequence(object, steps, std::move(options), [shape](Tween& tween, const BounceStep& step) {
        if (!shape.x_fixed) {
            // With flipped at -1, a target of 1.2 becomes -1.2 and the object stays mirrored. The
            // start scale is not multiplied, so it must carry its own sign.
            tween.x_scale = step.scale_x * shape.flipped;
        }
        if (!shape.y_fixed) {
            tween.y_scale = step.scale_y;
        }
    });
}

engine::Transition bouncexy(engine::Object& object, const Steps<MoveStep>& steps, SequenceOptions options, bool fixed) {
    return start_sequence(object, steps, std::move(options), [&object, fixed](Tween& tween, const MoveStep& step) {
        // The position is read as each step starts, so offsets add up: from x = 10, two offsets of
        // 5 end at 20, while fixed ones end at 5.
        const engine::Point target = fixed ? step.offset : object.position() + step.offset;
        tween.x = target.x;
        tween.y = target.y;
    });
}

engine::Transition bounce_alpha(engine::Object& object, const Steps<AlphaStep>& steps, SequenceOptions options) {
    return start_sequence(object, steps, std::move(options),
                          [](Tween& tween, const AlphaStep& step) { tween.alpha = step.alpha; });
}

void stop_sequence(engine::Transition& sequence, engine::Object& object, std::function<void()> callback) {
    sequence.cancel();
    if (callback) {
        // The callback is scheduled even if no sequence was running, and it is owned by the object
        // rather than by the sequence.
        object.own(object.stage().scheduler().after({}, std::move(callback)));
    }
}

void stop_bounce(engine::Transition& sequence, engine::Object& object, engine::Point end_scale,
                 std::function<void()> callback) {
    // The sequence is stopped first, so that no running step can overwrite the end scale.
    stop_sequence(sequence, object, std::move(callback));
    object.set_scale(end_scale);
}

}  // namespace toolkit
