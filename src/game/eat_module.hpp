#pragma once

#include <cstddef>
#include <optional>

#include "engine/display/snapshot.hpp"
#include "game/widgets.hpp"
#include "shell/shell.hpp"

namespace game {

/// Turns a group into one picture that bites can be taken out of.
class EatModule {
public:
    struct Params {
        engine::Group& front_eat_group;  ///< what is eaten
        engine::Group& insert_snapshot_to_group;
        std::optional<std::size_t> insert_snapshot_to_pos;  ///< from 1; on top unless given
        engine::Group& interfaceGroup;                      ///< gets the "mmm" and the touch hints
        engine::TouchListener eat_listener;                 ///< hears touches on the picture, which fills the screen
    };

    EatModule(shell::Shell& shell, Params params);

    /// Shows "mmm", makes the picture, and then shows where to bite. `callback` runs when those hints start.
    void load(Action callback = {});
    /// At a point of the stage; only while there is a picture. Every bite costs the same, however many there are.
    void bite(engine::Point point);
    /// Ends the eating, or its preparation, and makes the group whole again.
    void bites_toBack();

private:
    void take_snapshot();
    void show_hints();
    void insert_in_place(engine::Object& object) const;
    void on_system_event(const engine::SystemEvent& event);

    engine::Engine& engine_;
    const shell::Layout& layout_;
    shell::DebugLog debug_;
    Params params_;
    engine::Owned<engine::Image> mmm_;
    engine::Ref<engine::Snapshot> snapshot_;
    engine::Timer next_stage_;
};

}  // namespace game
