#pragma once

#include <map>
#include <string>

#include "game/cake.hpp"
#include "shell/shell.hpp"
#include "toolkit/toggle.hpp"

namespace game {

/// Putting free items on the cake: every touch in the drag band brings one more, which follows the finger.
class Placing {
public:
    Placing(shell::Shell& shell, const Places& places, Cake& cake, engine::Object& background,
            const toolkit::Toggle& flip);

    /// Places `item` from now on, and shows the child where.
    void start(const Record& item);
    /// The same without dragging: `item` is put where a tap on the newest masked layer ends, inside its mask.
    void start_in_mask(const Record& item);
    /// A drag that is under way leaves its item where it is.
    void stop();

private:
    bool place_item_touch(const engine::TouchEvent& event);
    engine::Image& place(engine::Point position);
    void drop();
    void play_item_sound();

    shell::Shell& shell_;
    const Places& places_;
    Cake& cake_;
    engine::Object& background_;
    const toolkit::Toggle& flip_;
    const Record* item_ = nullptr;
    engine::Ref<engine::Image> dragged_;
    engine::Ref<engine::Group> tapped_layer_;
    engine::Timer hint_;
    std::map<std::string, engine::Sound> item_sounds_;
};

}  // namespace game
