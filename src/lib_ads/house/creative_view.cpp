#include "lib_ads/house/creative_view.hpp"

#include <chrono>
#include <utility>

#include "engine/display/shapes.hpp"
#include "lib_ads/house/creative_images.hpp"
#include "services/parental_gate.hpp"
#include "shell/shell.hpp"

namespace lib_ads::house {
namespace {

using namespace std::chrono_literals;

/// The container is a little larger than the view, so that rounding leaves no seam at its edge.
constexpr double overlap = 2;
constexpr auto back_button_delay = 1000ms;

/// The view still stands at the stage's origin while it is built, so the stage's coordinates are its own.
void arrange(engine::Object& object, const LayoutItem& item, const CreativeLayout& layout) {
    const bool is_group = dynamic_cast<engine::Group*>(&object) != nullptr;
    const Subject subject{{object.position(), object.anchor()}, object.bounds(), is_group};
    const Pose pose = place(item.placement, subject, layout.blocks, layout.view);
    object.set_anchor(pose.anchor);
    object.set_position(pose.position);
    if (item.fix_coords) {
        object.set_position(pose.position + shift_into_view(object.stage_bounds(), layout.view));
    }
}

void customise(engine::Object& object, const CustomParams& params) {
    object.set_position({params.x.value_or(object.x()), params.y.value_or(object.y())});
    object.set_scale({params.x_scale.value_or(object.scale().x), params.y_scale.value_or(object.scale().y)});
    object.set_anchor({params.anchor_x.value_or(object.anchor().x), params.anchor_y.value_or(object.anchor().y)});
    object.set_rotation(params.rotation.value_or(object.rotation()));
    object.set_alpha(params.alpha.value_or(object.alpha()));
    object.set_visible(params.visible.value_or(object.visible()));
    if (params.hit_testable) {
        object.set_hit_testable(*params.hit_testable);
    }
    if (auto* filled = dynamic_cast<engine::Drawable*>(&object)) {
        filled->set_size({params.width.value_or(object.size().width), params.height.value_or(object.size().height)});
        filled->set_color(params.color.value_or(filled->color()));
    }
}

}  // namespace

CreativeView::CreativeView(engine::Stage& stage, shell::Shell& shell, services::ParentalGate& gate,
                           const Creative& creative, const CreativeLayout& layout)
    : ManagedObject(stage, shell, engine::Size{layout.view.width + overlap, layout.view.height + overlap}),
      shell_(shell),
      gate_(gate),
      action_url_(creative.url) {
    for (const char* name : {"back", "main", "front"}) {
        add_layer(name);
    }
    CreativeImages images(shell, creative.assets.value(), layout.view);
    int index = 0;
    for (const LayoutItem& item : layout.items) {
        ++index;
        engine::Object* object = object_of(item, creative.rating, images);
        if (object == nullptr) {
            continue;
        }
        arrange(*object, item, layout);
        if (item.touch_id) {
            object->on_touch([this, object, role = *item.touch_id](const engine::TouchEvent& event) {
                return touch(*object, role, event);
            });
            has_close_control_ = has_close_control_ || *item.touch_id == TouchRole::close;
        }
        // A rectangle's plain fill looks the same blurred.
        if (auto* image = dynamic_cast<engine::Image*>(object); image != nullptr && item.blur) {
            images.blur(*image, *item.blur);
        }
        customise(*object, item.custom_params);
        if (!std::holds_alternative<ControlContent>(item.content)) {
            add_item(std::to_string(index), *object);
        }
    }
    on_destroy = [this] { start(false); };
    start(true);
}

engine::Group& CreativeView::parent_of(const LayoutItem& item) {
    Group& home = layer(item.layer) != nullptr ? *layer(item.layer) : *add_layer(item.layer);
    home.set_position(item.layer_position);
    if (!item.group) {
        return home;
    }
    // A group that is in the layer already keeps its place among the layer's items.
    auto* group = dynamic_cast<Group*>(existing_part({ControlContent::Collection::groups, *item.group}));
    if (group == nullptr || group->parent() != &home) {
        group = add_group(item.group, item.layer);
    }
    group->set_position(item.group_position);
    return *group;
}

engine::Object* CreativeView::object_of(const LayoutItem& item, const Rating& rating, CreativeImages& images) {
    Group& parent = parent_of(item);
    if (const auto* image = std::get_if<ImageContent>(&item.content)) {
        auto picture = images.load(image->asset);
        return picture ? &parent.add<engine::Image>(*std::move(picture), image->size) : nullptr;
    }
    if (const auto* rect = std::get_if<RectContent>(&item.content)) {
        return &parent.add<engine::Rectangle>(rect->size, rect->color);
    }
    if (const auto* style = std::get_if<RatingStyle>(&item.content)) {
        return &new_rating_widget(parent, shell_, rating, *style);
    }
    const auto* control = std::get_if<ControlContent>(&item.content);
    return control != nullptr ? existing_part(*control) : nullptr;
}

engine::Object* CreativeView::existing_part(const ControlContent& control) const {
    using Collection = ControlContent::Collection;
    const Parts& parts = control.object == Collection::layers   ? layers
                         : control.object == Collection::groups ? groups
                                                                : items;
    const auto found = parts.find(control.object_id);
    return found == parts.end() ? nullptr : found->second.object.get();
}

bool CreativeView::touch(engine::Object& target, TouchRole role, const engine::TouchEvent& event) {
    if (role == TouchRole::block) {
        return true;
    }
    if (event.phase == engine::TouchPhase::began) {
        stage().set_focus(target);
    } else if (event.is_over() && stage().has_focus(target)) {
        stage().release_focus();
        if (role == TouchRole::close) {
            close();
        } else if (role == TouchRole::action) {
            own(gate_.show_dialog({.success_callback = [this] { follow_link(); }}));
        }
    }
    return true;
}

void CreativeView::follow_link() {
    engine::open_url(shell_.engine.device, action_url_);
    close(true);
}

void CreativeView::close(bool clicked) {
    start(false);
    if (const auto hook = std::exchange(on_close, {})) {
        hook(clicked);
    }
    destroy();
}

void CreativeView::start(bool armed) {
    cancel_timer("enable_back_button");
    back_key_.cancel();
    if (armed) {
        back_key_ = shell_.back_key.capture([this] { close(); },
                                            [this](const engine::KeyEvent&) { return !back_button_enabled_; });
        timers["enable_back_button"] =
            stage().scheduler().after(back_button_delay, [this] { back_button_enabled_ = true; });
    }
}

CreativeView* new_creative_view(shell::Shell& shell, services::ParentalGate& gate, const Creative& assets_data,
                                const engine::Json& template_data, engine::Size size) {
    const auto layout = read_layout(template_data, size);
    if (!layout || !assets_data.assets) {
        return nullptr;
    }
    return &shell.engine.stage.root().add<CreativeView>(shell, gate, assets_data, *layout);
}

}  // namespace lib_ads::house
