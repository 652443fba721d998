#include "game/eat_module.hpp"

#include "toolkit/touch_module.hpp"
#include "toolkit/ui_effects.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Point;

constexpr std::array<toolkit::BounceStep, 3> mmm_pop{{{300ms, 1.1}, {100ms, 0.95}, {50ms, 1}}};
constexpr double mmm_start_scale = 0.001;
constexpr double mmm_y = 0.4;  // of the content's height
constexpr auto snapshot_delay = 490ms;
constexpr auto hints_delay = 250ms;  // after the snapshot
constexpr std::array<Point, 3> hint_points{{{100, 250}, {140, 350}, {200, 300}}};
constexpr auto hint_interval = 200ms;

}  // namespace

EatModule::EatModule(shell::Shell& shell, Params params)
    : engine_(shell.engine),
      layout_(shell.layout),
      debug_(shell.log.tagged("EAT", shell::TagForm::plain)),
      params_(std::move(params)) {}

void EatModule::load(Action callback) {
    bites_toBack();
    const double y =
        layout_.utils_calcYBottom(mmm_y * layout_.screenH()) - layout_.get_safe_offset(shell::Orientation::portrait);
    mmm_ = add_picture(params_.interfaceGroup, "mmm.png", {171, 134}, {layout_.screenW() / 2, y});
    mmm_->set_scale(mmm_start_scale);
    toolkit::bounce(*mmm_, mmm_pop).detach();

    next_stage_ = engine_.scheduler.after(snapshot_delay, [this, callback = std::move(callback)] {
        take_snapshot();
        next_stage_ = engine_.scheduler.after(hints_delay, [this, callback] {
            mmm_.remove();
            show_hints();
            if (callback) {
                callback();
            }
        });
    });
}

void EatModule::take_snapshot() {
    const engine::Rect visible = engine_.screen.visible();
    snapshot_ = params_.insert_snapshot_to_group.add_at<engine::Snapshot>(visible.centre(), visible.size());
    insert_in_place(*snapshot_);
    engine::Group& eaten = params_.front_eat_group;
    snapshot_->insert(eaten);
    eaten.set_position(eaten.position() - snapshot_->position());
    snapshot_->invalidate();
    snapshot_->on_touch(params_.eat_listener);
    snapshot_->own(engine_.bus.listen<engine::SystemEvent>([this](const auto& event) { on_system_event(event); }));
}

void EatModule::show_hints() {
    const auto show = [this](Point point) {
        toolkit::touch_module::start(params_.interfaceGroup, {.position = point});
    };
    show(hint_points[0]);
    for (std::size_t i = 1; i < hint_points.size(); ++i) {
        snapshot_->own(engine_.scheduler.after(hint_interval * i, [show, i] { show(hint_points[i]); }));
    }
}

void EatModule::bite(Point point) {
    add_picture(*snapshot_, "eat_shape.png", {40, 33}, point - snapshot_->position()).set_blend(engine::blend::erase);
    snapshot_->render_additions();
}

void EatModule::bites_toBack() {
    next_stage_.cancel();
    mmm_.remove();
    if (snapshot_) {
        engine::Group& eaten = params_.front_eat_group;
        insert_in_place(eaten);
        eaten.set_position(eaten.position() + snapshot_->position());
        snapshot_.remove();
    }
}

void EatModule::insert_in_place(engine::Object& object) const {
    const auto place = params_.insert_snapshot_to_pos;
    params_.insert_snapshot_to_group.insert(object, place ? std::optional(*place - 1) : std::nullopt);
}

void EatModule::on_system_event(const engine::SystemEvent& event) {
    debug_("eat_module_on_system_event: {}", name_of(event.type));
    // The device may have dropped the picture while the app was away.
    if (event.type == engine::SystemEvent::Type::resume) {
        debug_("invalidate snapshot");
        snapshot_->invalidate();
    }
}

}  // namespace game
