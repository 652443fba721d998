#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "shell/log.hpp"
#include "toolkit/sound_functions.hpp"

namespace shell {
class Shell;
}

namespace toolkit {

/// What every overlay derives from: a group that owns named parts, timers and transitions, and tears them all down
/// when it is destroyed, removed, or removed with an ancestor. Assigning to a slot cancels what it held.
///
///     class Cover : public toolkit::ManagedObject { ... };
///     engine::Ref<Cover> cover = stage.root().add<Cover>(shell);  // turns empty when the cover is destroyed
///
/// An overlay's own values are simply members of its class.
class ManagedObject : public engine::Group, public SoundFunctions {
public:
    /// A named display object, with slots of its own.
    struct Part {
        engine::Ref<engine::Object> object;
        engine::Transition transition;
        engine::Timer timer;
        engine::Transition bounce;
        int sound_channel = 0;
        bool ignore_pause = false;  ///< for a sprite or a managed object: it runs on while its owner is paused
    };
    using Parts = std::map<std::string, Part>;
    using Handles = std::map<std::string, engine::Handle>;

    /// With a size it is a clipping container.
    ManagedObject(engine::Stage& stage, shell::Shell& shell, std::optional<engine::Size> container = {});

    /// Runs `on_destroy`, stops the sound, cancels the transitions and timers, destroys the items, groups and layers,
    /// and removes the object. A second call only runs `on_destroy` again.
    void destroy();
    /// Holds or continues the sound, the transitions, the timers and the items.
    void pause(bool paused);
    [[nodiscard]] bool is_paused() const { return is_paused_; }
    using Group::set_scale;
    void set_scale() { set_scale(1); }

    /// A new topmost layer; null without a name, or when there is one of that name already.
    engine::Group* add_layer(const std::optional<std::string>& name);
    /// The layer of that name, or null.
    [[nodiscard]] engine::Group* layer(const std::string& name) const;
    /// The group of that name. A new one goes into the layer named (made when missing) or else on top of the object;
    /// an existing one moves into that layer, if there is such a layer. Null only without a name.
    engine::Group* add_group(const std::optional<std::string>& name, const std::optional<std::string>& layer_name = {});

    /// Makes `object` the item of that name, destroying the one before.
    template <class T>
    T& add_item(const std::string& name, T& object) {
        destroy_item(name);
        items[name].object = object;
        return object;
    }
    /// These do nothing for an unknown name.
    void destroy_item(const std::string& name);
    void cancel_transition(const std::string& name) { transitions.erase(name); }
    void cancel_timer(const std::string& name) { timers.erase(name); }
    void cancel_transition() { transition.cancel(); }
    void cancel_timer() { timer.cancel(); }

    engine::Transition transition;
    engine::Timer timer;
    Handles transitions;
    Handles timers;
    Parts items;
    Parts groups;
    Parts layers;

    /// Runs first, while every part is still there.
    std::function<void()> on_destroy;
    std::function<void(bool paused)> on_pause;

protected:
    void on_remove() override;

private:
    void tear_down(Part part);

    shell::DebugLog debug_;
    bool is_paused_ = false;
};

/// A managed object with nothing added, as the topmost child of `parent`.
inline ManagedObject& new_object(engine::Group& parent, shell::Shell& shell,
                                 std::optional<engine::Size> container = {}) {
    return parent.add<ManagedObject>(shell, container);
}

/// A picture or a sprite, with all that is to be set on it.
struct ImageRecord {
    struct SpriteData {
        engine::Size content_size;
        engine::Grid grid;
        engine::Duration period{};
    };

    std::string image;
    std::optional<SpriteData> sprite_data;
    bool no_autoplay = false;
    engine::Point anchor = engine::anchor::center;
    engine::Point position{0, 0};
    engine::Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    engine::Blend blend = engine::blend::normal;
    engine::Color tint = engine::white;
};

/// With `sprite_data` the result is an `engine::Sprite`.
engine::Image& add_image(const ImageRecord& record, engine::Group& parent);

}  // namespace toolkit
