/*
 * Holds the display tree and runs what passes through it: touches go in to listeners, and quads
 * come out to the device. `draw` flattens the tree into one list, compares it with the last and
 * redraws what differs. Captures, saved images and pictures take another way, `draw_into` and
 * `render`, which paint one object into a texture and leave the screen's own lists alone. Removed
 * objects wait in `removed_` until `collect` frees them.
 */
#include "engine/display/stage.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr Pixel opaque_black{0, 0, 0, 255};
/// A quarter of the default window, a tenth of a large phone's screen.
constexpr int pixels_per_capture_band = 256 * 1024;

/// Takes `from` onto `to`.
Transform mapping(const Rect& from, const Rect& to) {
    // Each axis has its own scale: 320 units onto 640 pixels gives 2 across, whatever the height
    // gives. `from` must not be empty, as its sides are divisors.
    return placement({to.left, to.top}, {to.width() / from.width(), to.height() / from.height()}, 0,
                     {from.left, from.top});
}

}  // namespace

Stage::Stage(Graphics& graphics, Files& files, Scheduler& scheduler, const Screen& screen)
    : graphics_(graphics),
      files_(files),
      scheduler_(scheduler),
      screen_(screen),
      textures_(graphics, files, screen.uses_hd()),
      root_(std::make_unique<Group>(*this)) {}

Stage::~Stage() {
    clear();
}

void Stage::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::began) {
        // A second "began" first ends the touch in progress, so listeners never see two overlap.
        cancel_touch();
    } else if (!touch_) {
        return;
    }
    // The start is carried from phase to phase: after a touch that began at (10, 10), a move to
    // (14, 10) still reports (10, 10).
    const TouchEvent event{phase, position, touch_ ? touch_->start : position};
    // Stored before delivery, so that a listener which cancels the touch acts on this phase, and
    // finds nothing to cancel once the touch is over.
    touch_ = event.is_over() ? std::nullopt : std::optional(event);
    deliver(event);
}

void Stage::cancel_touch() {
    if (touch_) {
        touch(TouchPhase::cancelled, touch_->position);
    }
}

void Stage::withdraw_focus(const Group& group) {
    if (focus_ && group.contains(*focus_)) {
        // Cancelled before the focus goes, so that the focused object's listener is the one to
        // hear of it.
        cancel_touch();
        release_focus();
    }
}

void Stage::deliver(const TouchEvent& event) {
    const auto consumes = [&event](const Object& object) {
        const auto listener = object.touch_listener_;  // it may replace itself
        return listener && (*listener)(event);
    };
    if (focus_ && focus_->touch_listener_) {
        // The answer is ignored: with a focus, nothing else is asked even if its listener
        // declines.
        consumes(*focus_);
        return;
    }
    release_focus();

    std::vector<Object*> hits;
    root_->hit_test(event.position, hits);
    std::vector<const Object*> asked;
    for (Object* object : hits) {
        // Climbing stops at an object already asked, because its parents were asked after it. Two
        // hit siblings with one parent thus ask that parent once.
        for (; object && std::ranges::find(asked, object) == asked.end(); object = object->parent()) {
            if (object->touch_listener_) {
                asked.push_back(object);
                if (consumes(*object)) {
                    return;
                }
            }
        }
    }
}

const std::vector<Rect>& Stage::draw(const Rect& viewport, bool whole) {
    const DrawList& list = flatten(viewport);
    if (whole) {
        damage_.forget();
    }
    const std::vector<Rect>& changed = damage_.compare(list, screen_origins_, viewport);
    if (damage_.whole()) {
        graphics_.draw(no_texture, list, opaque_black);
    } else if (!changed.empty()) {
        // Nothing is cleared here, since the rest of the viewport must keep its pixels; the black
        // goes in with the redrawn quads instead.
        graphics_.draw(no_texture, redrawn_within(list, changed, opaque_black), std::nullopt);
    }
    return changed;
}

const DrawList& Stage::flatten(const Rect& viewport) {
    // Comes first, so that textures drawn below are stamped with this frame and not the last.
    textures_.next_frame(scheduler_.now());
    screen_list_.vertices.clear();
    screen_list_.batches.clear();
    screen_origins_.clear();
    // Reset before painting, so that a change flagged while painting still asks for another draw.
    root_->content_changed_ = false;
    wanted_.clear();
    root_->want_textures(wanted_);
    textures_.make_together(wanted_);
    root_->paint(Painter(screen_list_, mapping(screen_.actual(), viewport), &screen_origins_)
                     .owned_by(root_.get())
                     .clipped(screen_.actual()));
    return screen_list_;
}

void Stage::render(Texture& target, const Rect& area, std::optional<Pixel> clear,
                   const std::function<void(const Painter&)>& paint) {
    const auto [width, height] = target.pixels();
    DrawList list;
    paint(Painter(list, mapping(area, {0, 0, static_cast<double>(width), static_cast<double>(height)})));
    graphics_.draw(target.id(), list, clear);
    target.drawn_into();
}

Bitmap Stage::capture() {
    return screen_rows().bitmap();
}

PixelRows Stage::screen_rows() {
    return rows_of(*root_, screen_.actual());
}

PixelRows Stage::rows_of(Object& object, const Rect& area) {
    const PixelSize size = pixels_of(area);
    if (size.width <= 0 || size.height <= 0) {
        return {size, 1, [](int, std::span<Pixel>) {}};
    }
    // At 1000 by 2000 pixels a band is 262 rows. The clamp keeps at least one row for very wide
    // areas, and no more than the height for small ones.
    const int rows = std::clamp(pixels_per_capture_band / size.width, 1, size.height);
    const double row_height = area.height() / size.height;
    return {
        size, rows,
        [this, &object, area, rows, row_height, target = textures_.make_target({size.width, rows})](
            int top, std::span<Pixel> into) {
            // The last band may reach below the area: from row 1834 it runs to 2096 of 2000. The
            // copy below stops at the end of `into`.
            const Rect band{area.left, area.top + top * row_height, area.right, area.top + (top + rows) * row_height};
            draw_into(*target, object, band);
            const Bitmap drawn = graphics_.read_pixels(target->id());
            std::copy_n(drawn.pixels.begin(), std::min(into.size(), drawn.pixels.size()), into.begin());
        }};
}

PixelSize Stage::pixels_of(const Rect& area) const {
    const auto pixels = [this](double length) { return static_cast<int>(std::lround(length * screen_.scale())); };
    return {pixels(area.width()), pixels(area.height())};
}

void Stage::draw_into(Texture& target, Object& object, const Rect& area) {
    render(target, area, opaque_black,
           [&](const Painter& painter) { object.paint(painter.within(object.to_stage(), object.alpha())); });
}

Picture Stage::picture_of(Object& object, std::string file) {
    auto target = textures_.make_target(pixels_of(screen_.visible()));
    draw_into(*target, object, screen_.visible());
    const auto [width, height] = target->pixels();
    return {std::move(file), std::move(target), {static_cast<double>(width), static_cast<double>(height)}};
}

bool Stage::save(Object& object, std::string_view name, Directory directory) {
    // The match is case-sensitive, so "a.PNG" is saved as a JPEG.
    const auto format = name.ends_with(".png") ? ImageFormat::png : ImageFormat::jpeg;
    const auto bytes = graphics_.encode_image(rows_of(object, screen_.visible()), format);
    return bytes && files_.write(name, *bytes, directory);
}

std::vector<Leaf> Stage::leaves() const {
    std::vector<Leaf> all;
    root_->describe({.leaves = &all});
    return all;
}

std::size_t Stage::object_count() const {
    // Less one for the root itself.
    return root_->count([](const Object&) { return true; }) - 1;
}

std::size_t Stage::touch_listener_count() const {
    return root_->count([](const Object& object) { return object.touch_listener_ != nullptr; });
}

void Stage::collect() {
    // Without removals the picture cache is not trimmed either.
    if (removed_.empty()) {
        return;
    }
    // Freeing one object may remove another.
    while (!removed_.empty()) {
        // The list is swapped for an empty one before its objects die, so that whatever their
        // destructors remove lands in the new list and is freed by the next pass.
        const auto freed = std::exchange(removed_, {});
    }
    // Trimmed last, as a picture counts as unused only once the objects holding it are gone.
    textures_.trim();
}

void Stage::clear() {
    // Stays set through `collect`, since freeing objects can remove more of them.
    clearing_ = true;
    root_->remove_children();
    collect();
    clearing_ = false;
}

}  // namespace engine
