/*
 * Builds the panel, the close button and the two arrows once, and makes a new group of slots
 * whenever the page turns. An arrow's press moves pages_ and then calls show_page, which updates
 * both arrows and fills the slots. Choosing and closing go out through actions_, and the pop-up
 * does not remove itself.
 */
#include "game/item_popup.hpp"

#include "engine/display/stage.hpp"
#include "game/steps.hpp"
#include "toolkit/ui_effects.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Point;

constexpr std::array<Point, Pages::per_page> slot_centres{{{-68, 235}, {68, 235}, {-68, 385}, {68, 385}}};
constexpr engine::Size arrow_size{40, 57};
constexpr Point plate_offset{0, 14};

constexpr std::array<toolkit::BounceStep, 3> arrow_pulse{{{175ms, 1.4}, {175ms, 0.6}, {175ms, 1}}};
constexpr auto pulse_period = 3000ms;

}  // namespace

ItemPopup::ItemPopup(engine::Stage& stage, const Places& places, shell::Sounds& sounds, Records items, Actions actions)
    : Group(stage), places_(places), actions_(std::move(actions)), pages_{std::move(items)} {
    const auto turning = [&](void (Pages::*turn)()) {
        return with_click(sounds, [this, turn] {
            (pages_.*turn)();
            show_page();
        });
    };
    // The panel keeps a finger that misses a slot: it must not put something on the cake hidden behind the panel.
    swallow_touches(add_picture(*this, "menu_bg.png", {305, 335}, places.in_popup(0, 304)));
    add_button(*this, "menu_close", {44, 44}, places.in_popup(137, 159), with_click(sounds, actions_.close));
    previous_.button =
        add_button(*this, "menu_back", arrow_size, places.in_popup(-140, 305), turning(&Pages::previous));
    next_.button = add_button(*this, "menu_next", arrow_size, places.in_popup(136, 305), turning(&Pages::next));
    show_page();
}

void ItemPopup::preload_panel(engine::Group& parent) {
    preload(parent, {"menu_bg.png", "menu_close_11.png", "menu_back_11.png", "menu_next_11.png", "menu_icobg_11.png",
                     "cake-plate-menu.png"});
}

// The timers' actions use the buttons, so they must stop when the pop-up goes.
void ItemPopup::on_remove() {
    previous_.timer.cancel();
    next_.timer.cancel();
}

void ItemPopup::show_page() {
    previous_.offer(pages_.has_previous());
    next_.offer(pages_.has_next());
    slots_ = add<Group>();
    // Records and centres advance together. With 6 records the second page shows 2, and the lower
    // two centres stay empty.
    for (auto centre = slot_centres.begin(); const Record* item : pages_.shown()) {
        add_slot(*item, places_.in_popup(centre->x, centre->y));
        ++centre;
    }
}

void ItemPopup::add_slot(const Record& item, Point centre) {
    // The capture refers to the record itself, not to the loop's pointer, so it outlives
    // show_page.
    add_button(*slots_, "menu_icobg", {120, 120}, centre, [this, &item] { actions_.choose(item); });
    if (item.step <= step::icing) {
        add_picture(*slots_, "cake-plate-menu.png", {120, 51}, centre + plate_offset);
    }
    add_picture(*slots_, item.image_file_name, item.image_size, centre).set_scale({item.flip ? -1 : 1, 1});
}

void ItemPopup::Arrow::offer(bool offered) {
    // Cancelled first, so that turning pages never leaves two pulses running and a hidden arrow
    // has none.
    timer.cancel();
    button->set_visible(offered);
    if (offered) {
        const auto start_pulse = [this] { pulse = toolkit::bounce(*button, arrow_pulse); };
        // The first pulse is started by hand; it takes 525 ms, which leaves the arrow at rest for
        // about 2.5 seconds of each period.
        start_pulse();
        timer = button->stage().scheduler().every(pulse_period, start_pulse);
    }
}

}  // namespace game
