#include "services/crosspromo_panel.hpp"

#include <array>

#include "engine/display/text.hpp"
#include "services/overlay_input.hpp"
#include "shell/shell.hpp"
#include "toolkit/lib_loading.hpp"
#include "toolkit/ui_effects.hpp"

namespace services {

using namespace std::chrono_literals;
using engine::Directory;
using engine::Image;
using engine::Point;
using engine::Size;

namespace {

constexpr double header_height = 53;
constexpr double scroll_view_top = 48;  // it reaches a little under the header
constexpr double title_y = 40;
constexpr double scroll_margin = 35;
constexpr Point badge_position{43.2, -58.5};

constexpr auto fade_time = 200ms;
constexpr auto check_period = 500ms;
constexpr int max_checks = 20;

constexpr std::array<toolkit::BounceStep, 5> close_bounce{{
    {100ms, 1.1025, 0.9048},
    {93.33ms, 0.9143, 1.092},
    {86.67ms, 1.0815, 0.9238},
    {80ms, 0.9333, 1.071},
    {66.67ms, 1, 1},
}};

std::array<toolkit::BounceStep, 3> icon_bounce(double scale) {
    return {{{80ms, 0.9 * scale}, {100ms, 1.05 * scale}, {80ms, scale}}};
}

}  // namespace

CrosspromoPanel::CrosspromoPanel(engine::Stage& stage, shell::Shell& shell, ParentalGate& gate, CrosspromoFeed& feed,
                                 const IconGrid& grid)
    : ManagedObject(stage, shell), shell_(shell), gate_(gate), feed_(feed), grid_(grid) {
    feed.debug("Creating crosspromo");
    own(shell.back_key.capture([this] { fade_out(); }, key_logger(feed.debug)));
    on_destroy = [this] {
        feed_.debug("Destroying crosspromo");
        downloadCheckTimer_.cancel();
    };
    add_background(*add_layer("back"));
    add_scroll_view(*add_layer("middle"));
    add_header(*add_layer("front"));
    generate(CrosspromoFeed::Ask::afresh);

    set_enabled(false);
    set_alpha(0.01);
    set_hit_testable(true);
    transition = animate({.time = fade_time, .alpha = 1, .easing = engine::Easing::in_sine, .on_complete = [this] {
                              set_enabled(true);
                          }});
}

void CrosspromoPanel::add_background(engine::Group& back) {
    const engine::Rect visible = stage().screen().visible();
    auto& pattern = add_item("bg", back.add_at<Image>(visible.centre(), "cross_v3/pattern.png", visible.size()));
    pattern.set_repeat({128, 128});
    pattern.on_touch([](const engine::TouchEvent&) { return true; });
}

void CrosspromoPanel::add_header(engine::Group& front) {
    const engine::Rect visible = stage().screen().visible();
    const double middle = visible.top + header_height / 2;
    const Size header{visible.width(), header_height};
    add_item("top_bg", front.add_at<Image>({visible.centre().x, middle}, "cross_v3/white_bg.png", header));
    const Point logo_corner{visible.left + 16 + grid_.side_inset, visible.top};
    auto& logo = add_item("top_img", front.add_at<Image>(logo_corner, "cross_v3/zenori.png", Size{70, 40}));
    logo.set_anchor(engine::anchor::top_left);

    constexpr Size close_size{38, 38};
    const Point close_centre{visible.right - 10 - close_size.width / 2, middle - 3};
    auto& close = add_item("top_close", front.add_at<Image>(close_centre, "cross_v3/close_button.png", close_size));
    close.on_touch([this, &close](const engine::TouchEvent& event) {
        if (enabled_ && ends_on(close, event)) {
            set_enabled(false);
            items["top_close"].transition =
                toolkit::bounce(close, close_bounce, {.callback = close.lifetime().guard([this] { fade_out(); })});
        }
        return true;
    });
}

void CrosspromoPanel::add_scroll_view(engine::Group& middle) {
    engine::Rect window = stage().screen().visible();
    window.top += scroll_view_top;
    crosspromo_group_ = &middle.add_at<engine::ScrollView>(window.centre(), window.size());

    Group& content = crosspromo_group_->content();
    const double console_x = grid_.first.x - grid_.pitch.x / 2 + 23;
    add_item("console_icon", content.add_at<Image>({console_x, title_y}, "cross_v3/console_icon.png", Size{30, 28}));
    const engine::TextStyle title_style{13, "FredokaOne-Regular.ttf"};
    auto& title = content.add_at<engine::Text>({console_x + 20, title_y}, "More Zenori games!", title_style);
    add_item("download_more", title).set_anchor(engine::anchor::center_left);
    icons_ = &content.add<Group>();
}

void CrosspromoPanel::set_enabled(bool enabled) {
    enabled_ = enabled;
    crosspromo_group_->set_touchable(enabled);
}

void CrosspromoPanel::fade_out() {
    set_enabled(false);
    transition = animate(
        {.time = fade_time, .alpha = 0, .easing = engine::Easing::in_sine, .on_complete = [this] { destroy(); }});
}

void CrosspromoPanel::generate(CrosspromoFeed::Ask ask) {
    if (auto list = feed_.load_data(ask)) {
        if (const auto icons = downloaded_icons(*list)) {
            downloadCheckTimer_.cancel();
            create_cross_slider(*list, *icons);
            return;
        }
        feed_.load_data(CrosspromoFeed::Ask::again);  // the icons that could not be drawn are gone, and are fetched
    }
    wait_for_downloads(ask == CrosspromoFeed::Ask::afresh);
    create_cross_slider({}, {});
}

void CrosspromoPanel::wait_for_downloads(bool restart) {
    if (!items.contains("loading_image")) {
        auto& dots = add_item("loading_image", toolkit::new_loading_dots(crosspromo_group_->content(), shell_));
        dots.set_position((grid_.cell(0) + grid_.cell(grid_.columns - 1)) / 2.0);
    }
    // The panel's own checks keep counting, so the shipped list stands in after ten seconds whatever comes.
    if (restart || !downloadCheckTimer_.active()) {
        checks_ = 0;
        downloadCheckTimer_ = stage().scheduler().every(check_period, [this] { on_download_check(); });
    }
}

void CrosspromoPanel::on_download_check() {
    const bool downloaded = feed_.icons_complete();
    feed_.debug("downloaded: {}", downloaded);
    feed_.debug("checkRetries: {}", max_checks);
    feed_.debug("currentCheck: {}", ++checks_);
    if (checks_ == max_checks) {
        downloadCheckTimer_.cancel();
        if (const auto fallback = feed_.fallback_list()) {
            feed_.debug("using resource images from local cross dir");
            std::vector<Icon> icons;
            for (const Game& game : fallback->games) {
                if (auto picture = feed_.icon(game, Directory::resources)) {
                    icons.push_back({game, std::move(*picture)});
                }
            }
            create_cross_slider(*fallback, icons);
        }
    } else if (downloaded) {
        generate(CrosspromoFeed::Ask::again);
    }
}

std::optional<std::vector<CrosspromoPanel::Icon>> CrosspromoPanel::downloaded_icons(const GameList& list) const {
    std::vector<Icon> icons;
    bool all = true;
    for (const Game& game : list.games) {
        if (auto picture = feed_.icon(game, Directory::documents)) {
            icons.push_back({game, std::move(*picture)});
        } else {
            all = false;  // and the others are still looked at, so that every broken one goes at once
        }
    }
    return all ? std::optional(std::move(icons)) : std::nullopt;
}

void CrosspromoPanel::create_cross_slider(const GameList& list, const std::vector<Icon>& icons) {
    feed_.debug("create_cross_slider");
    if (!list.games.empty()) {
        destroy_item("loading_image");
        icons_->remove_children();
        for (const Icon& icon : icons) {
            add_icon(icon.game, icon.picture);
        }
        feed_.mark_shown(list);
    }
    const double scroll_height = crosspromo_group_->content().size().height + scroll_margin;
    crosspromo_group_->set_scroll_height(scroll_height);
    crosspromo_group_->set_locked(scroll_height < stage().screen().visible().height());
    shell_.engine.bus.dispatch(NewCrosspromoApps{false});
}

void CrosspromoPanel::add_icon(const Game& game, const engine::Picture& picture) {
    auto& icon = icons_->add_at<Group>(grid_.cell(static_cast<int>(icons_->child_count())));
    icon.set_scale(grid_.icon_scale);
    icon.add<Image>(picture, IconGrid::icon_size);
    if (game.is_new) {
        icon.add_at<Image>(badge_position, "cross_v3/new_big.png", Size{36, 36});
    } else {
        icon.add_at<Image>(badge_position, "cross_v3/download_button.png", Size{30, 30});
    }
    icon.on_touch([this, &icon, game](const engine::TouchEvent& event) {
        touch(icon, game, event);
        return true;
    });
}

void CrosspromoPanel::touch(engine::Group& icon, const Game& game, const engine::TouchEvent& event) {
    crosspromo_group_->take_over_drag(event);
    if (event.phase == engine::TouchPhase::ended && !game_selected_.active()) {
        const auto bounced = [this, game] {
            report_tap(game);
            open_store_link(game);
        };
        game_selected_ =
            toolkit::bounce(icon, icon_bounce(grid_.icon_scale), {.callback = icon.lifetime().guard(bounced)});
    }
}

void CrosspromoPanel::report_tap(const Game& game) {
    shell::Analytics::Parameters parameters;
    if (game.app_name) {
        parameters["app_name"] = *game.app_name;
    }
    shell_.analytics.logEvent("crosspromo_v3", parameters);
}

void CrosspromoPanel::open_store_link(const Game& game) {
    const auto open_store = [&device = shell_.engine.device, page = game.url_store] {
        if (page) {
            open_url(device, "https://" + *page);
        }
    };
    gate_.show_dialog({.success_callback = open_store}).detach();
}

}  // namespace services
