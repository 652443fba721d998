/*
 * Keeps display objects under names, together with their timers, transitions and sounds, so that a
 * whole overlay can be paused or torn down in one call. Both `destroy` and removal by the engine
 * end in `on_remove`, which empties the maps through `tear_down`. `pause` walks the same maps and
 * passes the state down into nested managed objects. The maps hold references that can turn empty,
 * so lookups check the object as well as the name.
 */
#include "toolkit/lib_object.hpp"

#include <utility>

#include "shell/shell.hpp"
#include "toolkit/ui_effects.hpp"

namespace toolkit {

namespace {

// Null for an unknown name, and also when the part's object is gone or is not a group. Callers
// treat these cases alike, so the name of a vanished group can be used again.
engine::Group* group_in(const ManagedObject::Parts& parts, const std::string& name) {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : dynamic_cast<engine::Group*>(found->second.object.get());
}

void pause_slots(ManagedObject::Part& part, bool paused) {
    part.transition.set_paused(paused);
    part.timer.set_paused(paused);
}

void pause_item(ManagedObject::Part& item, bool paused) {
    auto* nested = dynamic_cast<ManagedObject*>(item.object.get());
    auto* sprite = dynamic_cast<engine::Sprite*>(item.object.get());
    // `ignore_pause` reaches further here than for a sprite: a nested object's slots run on too,
    // while a sprite keeps playing but has its transition and timer held below.
    if (nested != nullptr && item.ignore_pause) {
        return;
    }
    if (nested != nullptr) {
        nested->pause(paused);
    } else if (sprite != nullptr && !item.ignore_pause) {
        paused ? sprite->pause() : sprite->play();
    }
    pause_slots(item, paused);
}

engine::Image& add_sprite(const ImageRecord& record, engine::Group& parent) {
    // The caller must have checked that `sprite_data` is set, as `add_image` does.
    const ImageRecord::SpriteData& data = *record.sprite_data;
    const auto picture = parent.stage().textures().require(record.image);
    auto& sprite = parent.add<engine::Sprite>(make_sheet(picture, data.content_size, data.grid.frames()), data.period);
    if (!record.no_autoplay) {
        sprite.play();
    }
    return sprite;
}

}  // namespace

ManagedObject::ManagedObject(engine::Stage& stage, shell::Shell& shell, std::optional<engine::Size> container)
    : Group(stage), SoundFunctions(shell.engine.audio, shell.session), debug_(shell.log.tagged("OBJECT")) {
    set_clip(container);
}

// Removal leads to `on_remove`, which calls `on_destroy` itself. The hook is therefore called here
// just for an object that is already removed, or it would run twice.
void ManagedObject::destroy() {
    if (!removed()) {
        remove();
    } else if (on_destroy) {
        on_destroy();
    }
}

void ManagedObject::on_remove() {
    if (on_destroy) {
        on_destroy();
    }
    end_sounds();
    transition.cancel();
    timer.cancel();
    transitions.clear();
    timers.clear();
    // One at a time, because a nested object's hook may destroy other items.
    for (Parts* parts : {&items, &groups, &layers}) {
        while (!parts->empty()) {
            // The part leaves its map before its object is removed. A hook that destroys the same
            // name again finds nothing, and no iterator is held across the call.
            tear_down(std::move(parts->extract(parts->begin()).mapped()));
        }
    }
}

void ManagedObject::destroy_item(const std::string& name) {
    if (auto item = items.extract(name)) {
        tear_down(std::move(item.mapped()));
    }
}

// Takes the part by value, so its own transition and timer go when this returns. Channel 0 means
// that no sound was started for it.
void ManagedObject::tear_down(Part part) {
    if (part.sound_channel > 0) {
        audio().stop(part.sound_channel);
    }
    if (part.object) {
        stop_bounce(part.bounce, *part.object);
        part.object.remove();
    }
}

void ManagedObject::pause(bool paused) {
    // Makes repeated calls harmless: `on_pause` and the handles see changes of state, not every
    // request. The flag is set last, so `is_paused()` still gives the old state inside `on_pause`.
    if (paused == is_paused_) {
        return;
    }
    if (on_pause) {
        on_pause(paused);
    }
    pause_sound(paused);
    transition.set_paused(paused);
    timer.set_paused(paused);
    for (Handles* handles : {&transitions, &timers}) {
        for (auto& [name, handle] : *handles) {
            handle.set_paused(paused);
        }
    }
    for (auto& [name, item] : items) {
        pause_item(item, paused);
    }
    // For groups and layers just the slots are held. A sprite inside one is paused here if it is
    // also registered in `items`.
    for (Parts* parts : {&groups, &layers}) {
        for (auto& [name, part] : *parts) {
            pause_slots(part, paused);
        }
    }
    is_paused_ = paused;
}

engine::Group* ManagedObject::add_layer(const std::optional<std::string>& name) {
    if (!name) {
        debug_("ERROR - add_layer: missing parameters");
        return nullptr;
    }
    if (layer(*name) != nullptr) {
        debug_("ERROR - layer already exists: {}", *name);
        return nullptr;
    }
    auto& made = add<Group>();
    layers[*name] = {.object = made};
    return &made;
}

engine::Group* ManagedObject::layer(const std::string& name) const {
    return group_in(layers, name);
}

engine::Group* ManagedObject::add_group(const std::optional<std::string>& name,
                                        const std::optional<std::string>& layer_name) {
    if (!name) {
        debug_("ERROR - add_group: missing parameters");
        return nullptr;
    }
    // Null when a layer is named but does not exist. Without a layer name it is this object, so
    // the null branch further down can rely on `layer_name` being set.
    Group* home = layer_name ? layer(*layer_name) : this;
    // Looked up before a missing layer is made: an existing group stays where it is if the named
    // layer is unknown, and no layer is created for it.
    if (Group* existing = group_in(groups, *name)) {
        debug_("WARNING - group already exists: {}", *name);
        if (layer_name && home != nullptr) {
            debug_("WARNING - group reinserted to new parent: {}", *layer_name);
            home->insert(*existing);
        }
        return existing;
    }
    if (home == nullptr) {
        debug_("WARNING - creating groups parent layer: {}", *layer_name);
        // Cannot fail here, since the name is given and `layer` has just found nothing under it.
        home = add_layer(layer_name);
    }
    auto& made = home->add<Group>();
    groups[*name] = {.object = made};
    return &made;
}

engine::Image& add_image(const ImageRecord& record, engine::Group& parent) {
    engine::Image& image = record.sprite_data ? add_sprite(record, parent) : parent.add<engine::Image>(record.image);
    image.set_anchor(record.anchor);
    image.set_position(record.position);
    image.set_scale(record.scale);
    image.set_rotation(record.rotation);
    image.set_alpha(record.alpha);
    image.set_visible(record.visible);
    image.set_blend(record.blend);
    image.set_color(record.tint);
    return image;
}

}  // namespace toolkit
