#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/display/stage.hpp"

namespace engine {

enum class ScenePhase { create, will_enter, enter, exit, did_exit, destroy, overlay_begin, overlay_end };

/// One screen of the app. Its constructor is its load; it builds its objects in `view` on `create`.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void create(Group& view) = 0;
    /// The change to it begins.
    virtual void will_enter() {}
    /// The change to it has ended.
    virtual void enter() {}
    /// The change away from it begins.
    virtual void exit() {}
    /// The change away from it has ended.
    virtual void did_exit() {}
    /// Its view is removed right after this.
    virtual void destroy() {}
    virtual void overlay_begin() {}
    virtual void overlay_end() {}

    /// What the back key does in this scene, when it has an opinion.
    std::function<void()> onBackButtonPressed;
};

struct SceneEvent {
    std::string scene;
    ScenePhase phase = ScenePhase::create;
};

enum class SceneEffect { none, cross_fade };

/// The scene manager. A scene is loaded when it is first gone to and stays until it is removed.
///
/// A change runs: exit of the old scene; create (when new) and will-enter of the new one; the effect, during which no
/// touch reaches either; did-exit of the old; enter of the new.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// The scenes lie where the top of the stage is now: whatever is added to the stage later lies above them.
    explicit Scenes(Stage& stage);

    void add(std::string name, Factory factory);
    /// A change asked for during another waits for it (only the last is kept), and one to the current scene is dropped.
    /// Throws for an unknown name.
    void go_to(const std::string& name, SceneEffect effect = SceneEffect::none, Duration time = {});
    /// Destroys and unloads a scene that is not the current one. It may ask for this itself, in `did_exit`.
    void remove(std::string_view name);
    /// Tells the current scene that something has come to lie above it, or has gone again.
    void set_overlaid(bool overlaid);

    /// The scene being shown or changed to; null and empty before the first.
    [[nodiscard]] Scene* current() const;
    [[nodiscard]] const std::string& current_name() const { return current_; }
    [[nodiscard]] Group* current_view() const;
    [[nodiscard]] bool changing() const { return changing_; }
    [[nodiscard]] std::vector<std::string> loaded_names() const;

    /// Every scene's events, each after the scene itself has had it.
    Signal<SceneEvent> events;

private:
    struct Loaded {
        std::shared_ptr<Scene> scene;
        Ref<Group> view;
    };
    struct Change {
        std::string name;
        SceneEffect effect;
        Duration time;
    };

    void begin(const Change& change);
    void finish(const std::string& previous);
    void load(const std::string& name);
    void send(const std::string& name, ScenePhase phase);

    Stage& stage_;
    Owned<Group> views_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    std::string current_;
    bool changing_ = false;
    std::optional<Change> waiting_;
    Timer change_end_;
    Transition effect_;
};

}  // namespace engine
