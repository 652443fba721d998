#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scheduler.hpp"
#include "engine/display/damage.hpp"
#include "engine/display/group.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/textures.hpp"

namespace engine {

/// The display tree as a whole: its root, its touches and its drawing.
class Stage {
public:
    Stage(Graphics& graphics, Files& files, Scheduler& scheduler, const Screen& screen);
    ~Stage();

    /// What is added here lies above everything added before.
    [[nodiscard]] Group& root() const { return *root_; }

    /// Sends every touch to `object` alone, until that is released or removed or loses its listener.
    void set_focus(Object& object) { focus_ = object; }
    void release_focus() { focus_ = {}; }
    [[nodiscard]] bool has_focus(const Object& object) const { return focus_.get() == &object; }

    /// One phase of the one touch. It goes to the focus, if any; otherwise front to back through the objects under
    /// it, each passing it up to its parents, until a listener consumes it.
    void touch(TouchPhase phase, Point position);
    /// Ends the touch in progress as "cancelled"; its remaining phases are ignored.
    void cancel_touch();

    /// Takes the touch in progress and the focus away from whatever holds them inside `group`.
    void withdraw_focus(const Group& group);

    /// Whether the screen would look different from when it was last drawn.
    [[nodiscard]] bool needs_drawing() const { return root_->content_changed_; }
    /// Draws the screen into `viewport` (in pixels) of the host's screen, which keeps what it showed from one draw to
    /// the next: only what changed since the last draw is drawn anew, unless `whole`. Answers the rectangles (in the
    /// host's pixels) that were drawn anew; none when nothing changed. They are good until the next call.
    const std::vector<Rect>& draw(const Rect& viewport, bool whole = false);
    /// The first half of `draw`: the screen as quads, good until the next call.
    const DrawList& flatten(const Rect& viewport);
    /// The whole screen at the device's pixel size.
    Bitmap capture();
    /// The same, drawn a band at a time as its rows are read, on this thread, before the stage changes.
    PixelRows screen_rows();
    /// What `object` shows of the visible area, drawn now at the device's pixel scale into a texture of its own. Its
    /// size is those pixels, and `file` is the name that it goes by.
    Picture picture_of(Object& object, std::string file);
    /// Saves what `object` shows of the visible area, at the device's pixel scale: a PNG when `name` ends in ".png",
    /// otherwise a JPEG.
    [[nodiscard]] bool save(Object& object, std::string_view name, Directory directory);
    /// Everything now drawn, back to front.
    [[nodiscard]] std::vector<Leaf> leaves() const;

    [[nodiscard]] std::size_t object_count() const;
    [[nodiscard]] std::size_t touch_listener_count() const;

    /// Frees the objects removed during the turn.
    void collect();
    /// For shutting down: frees every object at once, running no `on_remove`.
    void clear();

    // For the kinds of object.
    [[nodiscard]] const Screen& screen() const { return screen_; }
    [[nodiscard]] Scheduler& scheduler() const { return scheduler_; }
    [[nodiscard]] Graphics& graphics() const { return graphics_; }
    [[nodiscard]] const Files& files() const { return files_; }
    [[nodiscard]] Textures& textures() { return textures_; }
    [[nodiscard]] const Textures& textures() const { return textures_; }
    /// Draws what `paint` paints within `area` into the whole of `target`. Where the screen shows `target`, it is drawn
    /// anew.
    void render(Texture& target, const Rect& area, std::optional<Pixel> clear,
                const std::function<void(const Painter&)>& paint);

private:
    friend class Group;
    friend class Object;

    void deliver(const TouchEvent& event);
    /// What `object` shows of `area`, drawn a band at a time as it is read: never whole in memory.
    PixelRows rows_of(Object& object, const Rect& area);
    /// The device's pixels that `area` covers.
    [[nodiscard]] PixelSize pixels_of(const Rect& area) const;
    /// Draws what `object` shows of `area` on the whole of `target`, over opaque black.
    void draw_into(Texture& target, Object& object, const Rect& area);

    Graphics& graphics_;
    Files& files_;
    Scheduler& scheduler_;
    const Screen& screen_;
    Textures textures_;
    DrawList screen_list_;
    std::vector<QuadOrigin> screen_origins_;
    std::vector<Texture*> wanted_;  ///< kept from frame to frame, so that a steady one allocates nothing
    Damage damage_;
    Ref<Object> focus_;
    std::optional<TouchEvent> touch_;
    std::vector<std::unique_ptr<Object>> removed_;
    std::unique_ptr<Group> root_;
    bool clearing_ = false;
};

}  // namespace engine
