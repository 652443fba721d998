#include "game/category_bar.hpp"

#include "engine/display/stage.hpp"
#include "toolkit/ui_effects.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using toolkit::BounceStep;

constexpr engine::Size bar_size{304, 64};
constexpr engine::Size cap_size{32, 64};
constexpr double cap_x = 136;
constexpr double slot_size = 60;
constexpr double first_slot_x = -90;

constexpr std::array<BounceStep, 3> arrow_bounce{{{175ms, 1.8}, {175ms, 0.5}, {175ms, 1}}};
constexpr std::array<BounceStep, 3> icon_pop{{{150ms, 1.1}, {100ms, 0.95}, {50ms, 1}}};
constexpr double icon_start_scale = 0.01;
constexpr auto icon_interval = 100ms;

}  // namespace

CategoryBar::CategoryBar(engine::Group& group, const Places& places, shell::Sounds& sounds, OnChoose on_choose)
    : group_(group),
      places_(places),
      sounds_(sounds),
      on_choose_(std::move(on_choose)),
      frame_(group.add<engine::Group>()),
      left_{add_arrow("navigator_left", -cap_x, &Pages::previous)},
      right_{add_arrow("navigator_right", cap_x, &Pages::next)},
      icons_(group.add<engine::Group>()) {
    add_picture(frame_, "topmenu_bg.png", bar_size, {0, 0});
    add_picture(frame_, "topmenu_back_14.png", cap_size, {-cap_x, 0});
    add_picture(frame_, "topmenu_next_14.png", cap_size, {cap_x, 0});
    relayout();
}

toolkit::Button& CategoryBar::add_arrow(const std::string& name, double x, void (Pages::*turn)()) {
    auto& arrow = add_button(group_, name, cap_size, {x, 0}, [this, turn] {
        (pages_.*turn)();
        show_page();
    });
    arrow.set_visible(false);
    return arrow;
}

void CategoryBar::build_category_bar(Records headers) {
    pages_.records = std::move(headers);
    show_page();
}

void CategoryBar::show_page() {
    clear();
    left_.offer(pages_.has_previous());
    right_.offer(pages_.has_next());
    for (std::size_t slot = 0; const Record* header : pages_.shown()) {
        add_icon(*header, slot++);
    }
}

void CategoryBar::add_icon(const Record& header, std::size_t slot) {
    const engine::Point position{first_slot_x + slot_size * static_cast<double>(slot), 0};
    add_button(icons_, "topmenu_icobg", {slot_size, slot_size}, position,
               with_click(sounds_, [this, &header] { on_choose_(header); }));
    auto& icon = add_picture(icons_, header.image_file_name, header.image_size, position);
    icon.set_scale(icon_start_scale);
    icon.own(icon.stage().scheduler().after(icon_interval * (pages_.first + slot),
                                            [&icon] { toolkit::bounce(icon, icon_pop).detach(); }));
}

void CategoryBar::Arrow::offer(bool offered) {
    button.set_visible(offered);
    if (offered) {
        bounce = toolkit::bounce(button, arrow_bounce);
    }
}

}  // namespace game
