#pragma once

#include <functional>

#include "game/pages.hpp"
#include "game/places.hpp"
#include "game/widgets.hpp"

namespace game {

/// The open pop-up in which the child picks one of a header's items. Removing it closes it.
class ItemPopup : public engine::Group {
public:
    /// Either may remove the pop-up.
    struct Actions {
        std::function<void(const Record& item)> choose;
        Action close;
    };

    ItemPopup(engine::Stage& stage, const Places& places, shell::Sounds& sounds, Records items, Actions actions);

    /// Keeps the pictures that every pop-up shows ready, for as long as `parent` lives.
    static void preload_panel(engine::Group& parent);

private:
    struct Arrow {
        engine::Ref<toolkit::Button> button;
        engine::Timer timer;
        engine::Transition pulse;

        void offer(bool offered);
    };

    void on_remove() override;
    void show_page();
    void add_slot(const Record& item, engine::Point centre);

    const Places& places_;
    Actions actions_;
    Pages pages_;
    Arrow previous_;
    Arrow next_;
    engine::Owned<Group> slots_;
};

}  // namespace game
