/*
 * Runs each scene change in two halves: begin tells the old scene, loads the new one if needed and
 * shows it, and a timer later calls finish, which hides the rest and sends the closing phases. A
 * request made in between is parked in waiting_ and started by finish. Scenes hear of everything
 * through send and may call back into go_to or remove from there, so names are copied first and
 * changing_ is looked at again afterwards.
 */
#include "engine/kits/scenes.hpp"

#include <stdexcept>
#include <utility>

namespace engine {

Scenes::Scenes(Stage& stage) : stage_(stage), views_(stage.root().add<Group>()) {}

void Scenes::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void Scenes::go_to(const std::string& name, SceneEffect effect, Duration time) {
    if (!factories_.contains(name)) {
        throw std::invalid_argument("there is no scene " + name);
    }
    if (changing_) {
        // Not compared with current_ here: finish passes it through go_to again, which drops it if
        // that scene is the current one by then.
        waiting_ = Change{name, effect, time};
    } else if (name != current_) {
        begin({name, effect, time});
    }
}

void Scenes::begin(const Change& change) {
    // Copied because current_ moves on below while finish still needs the old name. Before the
    // first scene it is empty, and send ignores a name that is not loaded.
    const std::string previous = current_;
    changing_ = true;
    // Armed first, so that the change ends even when one of the scenes throws.
    change_end_ = stage_.scheduler().after(change.time, [this, previous] { finish(previous); });
    stage_.withdraw_focus(*views_);
    views_->set_touchable(false);

    send(previous, ScenePhase::exit);
    if (loaded_.contains(change.name)) {
        current_ = change.name;
    } else {
        load(change.name);
    }
    Group& view = *current_view();
    view.to_front();
    view.set_visible(true);
    if (change.effect == SceneEffect::cross_fade) {
        // The old scene stays opaque below, so the screen never dims half way.
        view.set_alpha(0);
        effect_ = view.animate({.time = change.time, .alpha = 1});
    }
    send(current_, ScenePhase::will_enter);
}

void Scenes::load(const std::string& name) {
    std::shared_ptr<Scene> scene = factories_.at(name)();
    loaded_[name] = {std::move(scene), views_->add<Group>()};
    // Set before create is sent, so that current() and current_view() already answer for the new
    // scene inside it.
    current_ = name;
    send(name, ScenePhase::create);
}

void Scenes::finish(const std::string& previous) {
    effect_.cancel();
    for (const auto& [name, loaded] : loaded_) {
        loaded.view->set_visible(name == current_);
        loaded.view->set_alpha(1);
    }
    views_->set_touchable(true);
    changing_ = false;

    // A handler below may call go_to, and with changing_ now false that begins a change at once
    // and overwrites current_ and waiting_. Both are therefore taken out before anything is sent.
    const std::string entered = current_;
    const auto next = std::exchange(waiting_, {});
    // The two are equal when exit or the factory threw before current_ moved. The old scene is
    // then shown again and gets enter without did_exit.
    if (previous != entered) {
        send(previous, ScenePhase::did_exit);
    }
    // If did_exit began a change of its own, this scene is already being left: it gets no enter,
    // and the parked change is dropped in favour of the newer one.
    if (!changing_) {
        send(entered, ScenePhase::enter);
    }
    if (next && !changing_) {
        go_to(next->name, next->effect, next->time);
    }
}

void Scenes::remove(std::string_view name) {
    const std::string removed(name);
    if (removed == current_ || !loaded_.contains(removed)) {
        return;
    }
    send(removed, ScenePhase::destroy);
    if (const auto node = loaded_.extract(removed)) {
        node.mapped().view.remove();
    }
}

void Scenes::set_overlaid(bool overlaid) {
    send(current_, overlaid ? ScenePhase::overlay_begin : ScenePhase::overlay_end);
}

void Scenes::send(const std::string& name, ScenePhase phase) {
    const auto found = loaded_.find(name);
    if (found == loaded_.end()) {
        return;
    }
    // Holds its own copy of the name: set_overlaid passes current_ itself, which changes if the
    // handler calls go_to.
    const SceneEvent event{name, phase};
    const auto [scene, view] = found->second;  // a copy: the scene may have itself removed
    switch (phase) {
        case ScenePhase::create: scene->create(*view); break;
        case ScenePhase::will_enter: scene->will_enter(); break;
        case ScenePhase::enter: scene->enter(); break;
        case ScenePhase::exit: scene->exit(); break;
        case ScenePhase::did_exit: scene->did_exit(); break;
        case ScenePhase::destroy: scene->destroy(); break;
        case ScenePhase::overlay_begin: scene->overlay_begin(); break;
        case ScenePhase::overlay_end: scene->overlay_end(); break;
    }
    events.dispatch(event);
}

Scene* Scenes::current() const {
    const auto found = loaded_.find(current_);
    return found == loaded_.end() ? nullptr : found->second.scene.get();
}

Group* Scenes::current_view() const {
    const auto found = loaded_.find(current_);
    return found == loaded_.end() ? nullptr : found->second.view.get();
}

std::vector<std::string> Scenes::loaded_names() const {
    std::vector<std::string> names;
    for (const auto& [name, loaded] : loaded_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
