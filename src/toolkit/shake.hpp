#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/random.hpp"
#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"

namespace toolkit {

struct ShakeParams {
    double angle = 10;
    int time_min = 500;                    ///< each cycle's time is drawn between the two, in ms
    std::optional<int> time_max;           ///< `time_min` unless given
    std::optional<int> loops;              ///< without end unless given
    engine::Point reference_offset{0, 0};  ///< of the pivot from the object's anchor
    bool half_shake = false;               ///< a cycle swings to one side only
    double angle_decrease_factor = 0;      ///< the share of the angle lost with each outward swing
    /// Runs as soon as the last cycle is done and the object is at rest.
    std::function<void()> callback;
};

/// Swings an object about a pivot. The object's pose when this is made is its rest pose. Dropping it ends the swing.
class ShakeEffect {
public:
    ShakeEffect(engine::Object& object, engine::Random& random, ShakeParams params);

    /// Starts the swings, or continues them.
    void start_shake();
    /// Without `keep_pose` the object goes back to its rest pose. The cycles done so far stay counted.
    void stop_shake(bool keep_pose = false);
    /// Leaves the object at the angle it has reached, moved back by `offset`. `callback` runs on a later turn.
    void stop(engine::Point offset = {0, 0}, std::function<void()> callback = {});

private:
    enum class Swing { out, across, back };

    void swing();
    void next_swing();
    void shift_pivot(bool shifted);

    engine::Ref<engine::Object> object_;
    engine::Random& random_;
    ShakeParams params_;
    double rest_rotation_;
    engine::Point rest_anchor_;
    double amplitude_;
    engine::Duration cycle_time_{};
    Swing swing_ = Swing::out;
    int cycles_ = 0;
    bool shifted_ = false;
    engine::Transition turning_;
};

/// A shake that waits for `start_shake`.
[[nodiscard]] std::unique_ptr<ShakeEffect> add_shake_effect(engine::Object& object, engine::Random& random,
                                                            ShakeParams params = {});
/// A shake that starts at once.
[[nodiscard]] std::unique_ptr<ShakeEffect> shake(engine::Object& object, engine::Random& random,
                                                 ShakeParams params = {});

}  // namespace toolkit
