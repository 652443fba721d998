/*
 * Builds the layers of the game scene, and a plain backdrop of background, table and plate behind
 * them. The same helpers make these three pictures for both, so they match in size and place while
 * the scenes fade. Each layer is added as its member is initialised, which makes the order of
 * construction the order of stacking.
 */
#include "game/room.hpp"

#include "engine/display/stage.hpp"
#include "game/widgets.hpp"

namespace game {
namespace {

using engine::Group;
using engine::Image;

Image& add_background(Group& parent) {
    return add_picture(parent, "background.png", {360, 704}, parent.stage().screen().centre());
}

Image& add_table(Group& parent, const Places& places) {
    return add_picture(parent, "background-table.png", {360, 186}, places.from_bottom(387));
}

Image& add_plate(Group& parent, const Places& places) {
    return add_picture(parent, "cake-plate.png", {319, 134}, places.on_table(0, 370));
}

Image& add_candle_light(Group& parent) {
    const engine::Rect visible = parent.stage().screen().visible();
    Image& light = add_picture(parent, "bg_candle-light.png", visible.size(), visible.centre());
    light.set_alpha(0);
    return light;
}

Group& add_backdrop(Group& root, const Places& places) {
    auto& backdrop = root.add<Group>();
    add_background(backdrop);
    add_table(backdrop, places);
    add_plate(backdrop, places);
    // A new group lies on top of its parent's others, so it has to be sent behind them.
    backdrop.to_back();
    return backdrop;
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order here. Moving
// one there restacks its layer, and cake_place, which counts the cake as sixth, must be kept in
// line.
Room::Room(Group& view, const Places& places)
    : capture_group(add_backdrop(view.stage().root(), places)),
      main(view.add<Group>()),
      background(add_background(main)),
      table(add_table(main, places)),
      back_eat(main.add<Group>()),
      candle_light(add_candle_light(main)),
      plate(add_plate(main, places)),
      cake(main.add<Group>()),
      smoke(main.add<Group>()),
      bar(main.add<Group>()),
      popup(main.add<Group>()),
      interface(main.add<Group>()),
      particles(main.add<Group>()) {}

// Added after the layers, so it lies above them all.
engine::Owned<Image> Room::add_logo() const {
    return add_picture(main, "logo_small.png", {196, 84}, main.stage().screen().origin(), engine::anchor::top_left);
}

}  // namespace game
