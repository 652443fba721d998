/*
 * Drives one house ad from request to closing and reports each stage. A load runs through
 * CreativeLoader and ends in on_loaded, which sets the ready flag; showing uses that flag up,
 * builds the view from the cached template and puts it over a black backing. The reports go
 * through notify, which first dispatches a native event on the bus and then pings the server for
 * the statuses that it counts. Listeners on the bus may call back into the controller, so its
 * state is settled before a report goes out.
 */
#include "lib_ads/house/creative_controller.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/native_event.hpp"
#include "lib_ads/house/creative_images.hpp"
#include "shell/shell.hpp"

namespace lib_ads::house {
namespace {

using engine::Json;
namespace json = engine::json;

// Only these go to the server. Others, such as "noads", "display_error" and "closed", stay on the
// bus.
constexpr std::string_view counted_statuses[] = {"loaded", "displayed", "clicked", "installed"};

void set_if_present(Json& fields, const char* key, const std::optional<std::string>& value) {
    if (value) {
        fields[key] = *value;
    }
}

}  // namespace

// The loader is built from request_url_, which is built from app_id_, so the order in which the
// class declares these members matters. The picture limit is worked out here once, from the
// protocol's view.
CreativeController::CreativeController(shell::Shell& shell, services::ParentalGate& gate, const Protocol& protocol,
                                       shell::DebugLog debug, std::optional<std::string> app_id)
    : shell_(shell),
      gate_(gate),
      protocol_(protocol),
      debug_(std::move(debug)),
      app_id_(std::move(app_id)),
      request_url_(protocol.request_url(app_id_.value_or(""))),
      loader_(shell, request_url_, largest_picture(shell.settings, protocol.view()),
              [this](const std::optional<Failure>& failure) { on_loaded(failure); }) {
    if (shell.settings.debug) {
        debug_listener_ = shell.engine.bus.listen<engine::NativeEvent>([this](const engine::NativeEvent& event) {
            if (event.name == "debug_close_creative" && view_) {
                view_->close(json::is_set(json::member(event.fields, "clicked")));
            }
        });
    }
}

void CreativeController::load_creative(const HookEntry& hook) {
    if (!app_id_) {
        // There is no creative to speak of yet, so an empty one is passed. "noads" is not a
        // counted status, so nothing is sent without an id.
        return notify("noads", {}, Failure{"Error: missing app_id"});
    }
    // Cleared before the request starts: a show during the load then ends in "display_error" and
    // not in a half-fetched creative.
    is_ready_ = false;
    loader_.load(hook.url_params.value_or(""));
}

void CreativeController::on_loaded(const std::optional<Failure>& failure) {
    is_ready_ = !failure;
    // A copy, because whoever hears of it may start the next load.
    notify(failure ? "noads" : "loaded", Creative(loader_.creative()), failure);
}

void CreativeController::show_creative() {
    const Creative creative = loader_.creative();
    // The flag is spent even if a later check fails, so each successful load allows one attempt to
    // show.
    if (!std::exchange(is_ready_, false)) {
        return notify("display_error", creative, Failure{"Creative not ready"});
    }
    view_ = {};
    bg_overlay_ = {};
    const auto file = cache_file(creative.template_name);
    if (!file || !shell_.tables.fileExists(*file)) {
        return notify("display_error", creative, Failure{"Creative data error"});
    }
    // A table that cannot be loaded goes on as a null Json, leaving it to the view's construction
    // to cope with it.
    const Json template_data = shell_.tables.loadTable(*file).value_or(Json());
    CreativeView* view = new_creative_view(shell_, gate_, creative, template_data, protocol_.view());
    // The backing covers the game and takes its touches, so a view without a close control would
    // leave the player stuck. Such a view is destroyed before it is presented and counts as a
    // failed creation.
    if (view != nullptr && !view->has_close_control()) {
        view->destroy();
        view = nullptr;
    }
    if (view == nullptr) {
        return notify("display_error", creative, Failure{"Creative creation error"});
    }
    // The view is in place before "displayed" goes out, so a listener may act on it at once.
    present(*view, creative);
    notify("displayed", creative);
}

void CreativeController::present(CreativeView& view, const Creative& creative) {
    const engine::Screen& screen = shell_.engine.screen;
    bg_overlay_ =
        shell_.engine.stage.root().add_at<engine::Rectangle>(screen.centre(), screen.visible().size(), engine::black);
    // Returning true claims the touch, which keeps it from the game beneath the backing.
    bg_overlay_->on_touch([](const engine::TouchEvent&) { return true; });
    view_ = view;
    view.set_position(screen.centre());
    view.to_front();
    // The hook keeps its own creative: the next one may be loaded while this one is still on screen.
    view.on_close = [this, creative](bool clicked) { on_close(creative, clicked); };
}

void CreativeController::on_close(const Creative& creative, bool clicked) {
    // Taken out first, so that a creative which a listener shows next is left standing.
    const auto backing = std::move(bg_overlay_);
    // A click closes the creative too, so it gives "clicked" and then "closed"; a plain close
    // gives only "closed".
    if (clicked) {
        notify("clicked", creative);
    }
    notify("closed", creative);
}

void CreativeController::destroy() {
    loader_.cancel();
    debug_listener_.cancel();
}

// `creative` is used again for the ping after the bus has been told, so the reference must stay
// valid whatever the listeners do meanwhile.
void CreativeController::notify(std::string_view status, const Creative& creative,
                                const std::optional<Failure>& failure) {
    Json fields{{"name", status_event}, {"type", "interstitial"}, {"provider", house_provider}, {"status", status}};
    set_if_present(fields, "request_id", creative.request_id);
    if (failure) {
        fields["info"] = failure->info;
        set_if_present(fields, "details", failure->details);
        set_if_present(fields, "url", failure->url);
    }
    shell_.engine.bus.dispatch(engine::NativeEvent{status_event, std::move(fields)});
    notify_ad_server(status, creative);
}

void CreativeController::notify_ad_server(std::string_view status, const Creative& creative) {
    if (std::ranges::count(counted_statuses, status) == 0) {
        return;
    }
    // The handler holds its own copies of the log and the status and does not capture `this`. The
    // ping is detached, so its answer may come after the controller has gone.
    const auto on_answer = [debug = debug_, status = std::string(status)](const engine::HttpResponse& response) {
        debug("statistics ping \"{}\": status {}", status, response.status);
    };
    shell_.engine.http.get(request_url_ + protocol_.ping_query(status, creative), on_answer).detach();
}

}  // namespace lib_ads::house
