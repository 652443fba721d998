/*
 * Shows the games as a scrolling grid that fades in, with a shipped list to stand in when
 * downloads take too long. Every attempt runs through generate(): if there is a saved list, the
 * icons in sight are read over as many frames as needed and then drawn together; if not, loading
 * dots appear and a timer keeps checking. Once a list is shown, the scroll offset decides which
 * cells exist. Reading the saved icons and filling cells while scrolling share one budget per
 * frame, and work beyond it is put off through the scheduler.
 */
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
constexpr double title_y = 40;
constexpr double scroll_margin = 35;
constexpr Point badge_position{43.2, -58.5};

constexpr auto fade_time = 200ms;
constexpr auto check_period = 500ms;
constexpr int max_checks = 20;
constexpr int icons_per_frame = 12;
constexpr auto frame = 17ms;

constexpr std::array<toolkit::BounceStep, 5> close_bounce{{
    {100ms, 1.1025, 0.9048},
    {93.33ms, 0.9143, 1.092},
    {86.67ms, 1.0815, 0.9238},
    {80ms, 0.9333, 1.071},
    {66.67ms, 1, 1},
}};

std::array<toolkit::BounceStep, 3> icon_bounce(double scale) {
    // The last step is `scale` itself, so the icon ends at its size in the grid. A scale of 0.8
    // gives 0.72, 0.84 and 0.8.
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
        // The callbacks of all three handles use the panel, so none may run once it is gone.
        downloadCheckTimer_.cancel();
        reader_.cancel();
        loader_.cancel();
        feed_.look_at(0);  // the next panel opens at the top
    };
    own(feed.icon_arrived.listen([this](const Game& game) { on_icon_arrived(game); }));
    add_background(*add_layer("back"));
    add_scroll_view(*add_layer("middle"));
    add_header(*add_layer("front"));
    // Needs the scroll view and the icon group, which add_scroll_view() creates.
    generate(CrosspromoFeed::Ask::afresh);

    // Neither the close button nor the scroll view reacts until the fade-in has ended.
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
    // Moved in by the same inset as the grid, clear of a notch.
    const Point logo_corner{visible.left + 16 + grid_.side_inset, visible.top};
    auto& logo = add_item("top_img", front.add_at<Image>(logo_corner, "cross_v3/zenori.png", Size{70, 40}));
    logo.set_anchor(engine::anchor::top_left);

    constexpr Size close_size{38, 38};
    const Point close_centre{visible.right - 10 - close_size.width / 2, middle - 3};
    auto& close = add_item("top_close", front.add_at<Image>(close_centre, "cross_v3/close_button.png", close_size));
    close.on_touch([this, &close](const engine::TouchEvent& event) {
        if (enabled_ && ends_on(close, event)) {
            // Switched off before the bounce begins, so a second tap while it runs does not start
            // another.
            set_enabled(false);
            items["top_close"].transition =
                toolkit::bounce(close, close_bounce, {.callback = close.lifetime().guard([this] { fade_out(); })});
        }
        return true;
    });
}

void CrosspromoPanel::add_scroll_view(engine::Group& middle) {
    engine::Rect window = stage().screen().visible();
    window.top += IconGrid::view_top;
    crosspromo_group_ = &middle.add_at<engine::ScrollView>(window.centre(), window.size());
    // During a glide show_window() schedules no step of its own; the scroll events that follow
    // carry the loading on.
    crosspromo_group_->on_scroll([this](bool gliding) { show_window({}, !gliding); });

    Group& content = crosspromo_group_->content();
    // The first centre less half a pitch is the left edge of the first column's share, so the
    // title keeps in line with the icons on every width.
    const double console_x = grid_.first.x - grid_.pitch.x / 2 + 23;
    add_item("console_icon", content.add_at<Image>({console_x, title_y}, "cross_v3/console_icon.png", Size{30, 28}));
    const engine::TextStyle title_style{13, "FredokaOne-Regular.ttf"};
    auto& title = content.add_at<engine::Text>({console_x + 20, title_y}, "More Zenori games!", title_style);
    add_item("download_more", title).set_anchor(engine::anchor::center_left);
    // Measured before the icon group is added, so it covers just the title row;
    // create_cross_slider() builds the scroll height on it.
    header_ = content.extent().value_or(engine::Rect{});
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
    const std::size_t read_before = feed_.games_read();
    auto list = feed_.load_data(ask);
    // The difference is the number of games parsed from the file by this call, 0 if the file had
    // not changed.
    spend_on_list(feed_.games_read() - read_before);
    if (list) {
        arriving_ = {*std::move(list)};
        read_arriving(ask);
    } else {
        // A first attempt starts the count of checks anew, while one made by the timer lets it run
        // on, so repeated attempts do not put off the shipped list.
        wait_for_downloads(ask == CrosspromoFeed::Ask::afresh);
        create_cross_slider({}, Directory::documents, {});
    }
}

void CrosspromoPanel::read_arriving(CrosspromoFeed::Ask ask) {
    const Span seen = grid_.window(crosspromo_group_->offset()).seen.within(arriving_.list.games.size());
    // A resumed call goes on where the last one stopped, or further down if the player has
    // scrolled past that. With 24 games in sight and a full budget of 12, the first call reads 0
    // to 11 and the next starts at 12.
    for (arriving_.next = std::max(arriving_.next, seen.first); arriving_.next < seen.end; ++arriving_.next) {
        if (!may_read_icon()) {
            reader_ = stage().scheduler().after(frame, [this, ask] { read_arriving(ask); });
            return;
        }
        if (auto picture = feed_.icon(arriving_.list.games[arriving_.next], Directory::documents)) {
            arriving_.icons.emplace(arriving_.next, *std::move(picture));
        } else {
            arriving_.broken = true;  // and the others are still looked at, so that every broken one goes at once
        }
    }
    if (arriving_.broken) {
        feed_.load_data(CrosspromoFeed::Ask::again);  // the icons that could not be drawn are gone, and are fetched
        wait_for_downloads(ask == CrosspromoFeed::Ask::afresh);
        create_cross_slider({}, Directory::documents, {});
    } else {
        // The list is about to be shown, so no later check may put the shipped one in its place.
        downloadCheckTimer_.cancel();
        create_cross_slider(std::move(arriving_.list), Directory::documents, arriving_.icons);
    }
    // Not reached by the early return above, whose next call still needs the icons read so far.
    arriving_ = {};
}

void CrosspromoPanel::renew_budget() {
    // A picture takes about a millisecond to read: a screenful of them would take more than a frame.
    const engine::Duration now = stage().scheduler().now();
    if (now >= budget_start_ + frame) {
        budget_start_ = now;
        // Set, not added to: reads left over from an earlier frame are lost, so a pause does not
        // allow a burst.
        budget_ = icons_per_frame;
    }
}

void CrosspromoPanel::spend_on_list(std::size_t games) {
    constexpr std::size_t games_like_a_picture = 400;  // to read from the list's file
    renew_budget();
    // The limit keeps the budget from going below zero, which may_read_icon() would not take for
    // used up. Parsing 2000 games costs as much as 5 pictures; 6000 would cost 15 and take
    // whatever is left.
    budget_ -= static_cast<int>(std::min<std::size_t>(budget_, games / games_like_a_picture));
}

bool CrosspromoPanel::may_read_icon() {
    renew_budget();
    if (budget_ == 0) {
        return false;
    }
    --budget_;
    return true;
}

void CrosspromoPanel::wait_for_downloads(bool restart) {
    if (!items.contains("loading_image")) {
        auto& dots = add_item("loading_image", toolkit::new_loading_dots(crosspromo_group_->content(), shell_));
        // Halfway between the first and last cell of the top row, so centred over the columns.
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
    // The count is raised inside the log call, so the limit below depends on this line.
    feed_.debug("currentCheck: {}", ++checks_);
    if (checks_ == max_checks) {
        downloadCheckTimer_.cancel();
        show_fallback();
    } else if (downloaded) {
        // icons_complete() is also true for an empty list. generate() then has nothing to show,
        // and the checks go on with their count unchanged.
        generate(CrosspromoFeed::Ask::again);
    }
}

void CrosspromoPanel::show_fallback() {
    const auto fallback = feed_.fallback_list();
    if (!fallback) {
        // Without a shipped list the loading dots stay.
        return;
    }
    feed_.debug("using resource images from local cross dir");
    GameList shown{.from_web = fallback->from_web};  // of the list that ships with the app, those it has icons for
    Icons icons;
    for (const Game& game : fallback->games) {
        if (auto picture = feed_.icon(game, Directory::resources)) {
            // Goes before push_back(), so the size is the index that the game is about to get. A
            // game without an icon takes no index and leaves no gap in the grid.
            icons.emplace(shown.games.size(), *std::move(picture));
            shown.games.push_back(game);
        }
    }
    create_cross_slider(std::move(shown), Directory::resources, icons);
}

void CrosspromoPanel::create_cross_slider(GameList list, Directory directory, const Icons& icons) {
    feed_.debug("create_cross_slider");
    // An empty list leaves the cells as they are; the scroll height is still set and the signal
    // for new games still turned off.
    if (!list.games.empty()) {
        destroy_item("loading_image");
        icons_->remove_children();
        // The cells point to the children just removed and are numbered by the old list, so they
        // have to go before list_ changes.
        cells_.clear();
        shown_ = {};
        list_ = std::move(list);
        directory_ = directory;
        show_window(icons);
        // Works on a copy: list_ keeps its marks, so icons that scroll into view later still get
        // the badge for new games.
        feed_.mark_shown(list_);
    }
    const double bottom = std::max(header_.bottom, grid_.bottom(list_.games.size()));
    const double scroll_height = bottom - header_.top + scroll_margin;
    crosspromo_group_->set_scroll_height(scroll_height);
    // When everything fits on the screen there is nothing to scroll.
    crosspromo_group_->set_locked(scroll_height < stage().screen().visible().height());
    shell_.engine.bus.dispatch(NewCrosspromoApps{false});
}

void CrosspromoPanel::show_window(const Icons& loaded, bool may_arm) {
    const double offset = crosspromo_group_->offset();
    const IconWindow window = grid_.window(offset);
    const Span near = window.near.within(list_.games.size());
    // Tells whether the rows near the view have changed, so that small movements within them do
    // not call on the feed each time.
    bool changed = near != std::exchange(shown_, near);
    std::erase_if(cells_, [near](const auto& cell) {
        if (!near.contains(cell.first) && cell.second != nullptr) {
            cell.second->remove();
        }
        return !near.contains(cell.first);
    });
    // These pictures were read beforehand and take nothing from the budget here.
    for (const auto& [index, picture] : loaded) {
        if (near.contains(index)) {
            cells_[index] = &add_icon(index, picture);
        }
    }
    bool more = false;
    window.visit(list_.games.size(), [&](std::size_t index) {
        if (!cells_.contains(index)) {
            more = !may_read_icon();
            if (more) {
                // Ends the visit when the budget is used up. Icons in sight are visited first, so
                // those left for later are the ones furthest from need.
                return true;
            }
            const auto picture = feed_.icon(list_.games[index], directory_);
            // Null marks an icon that could not be loaded. The entry stays, so the file is not
            // tried again at every scroll, until on_icon_arrived() fills it or the row leaves the
            // window.
            cells_[index] = picture ? &add_icon(index, *picture) : nullptr;
            changed = changed || !picture;
        }
        return false;
    });
    // Icons from the resources are not downloaded, so the feed need not follow the scrolling of a
    // shipped list.
    if (changed && directory_ == Directory::documents) {
        feed_.look_at(offset);  // after the icons that could not be drawn have gone, so that they are fetched again
    }
    if (may_arm && more && !loader_.active()) {
        // One step is pending at most, and it goes by the offset as it is when it runs.
        loader_ = stage().scheduler().after(frame, [this] { show_window(); });
    }
}

void CrosspromoPanel::on_icon_arrived(const Game& game) {
    for (auto& [index, cell] : cells_) {
        const Game& waiting = list_.games[index];
        // Fills empty cells alone; games without a cell are left to show_window(). The loop does
        // not stop at the first match, as several games may use the same file.
        if (cell == nullptr && directory_ == Directory::documents && waiting.icon_file == game.icon_file) {
            if (const auto picture = feed_.icon(waiting, directory_)) {
                cell = &add_icon(index, *picture);
            }
        }
    }
}

engine::Group& CrosspromoPanel::add_icon(std::size_t index, const engine::Picture& picture) {
    const Game& game = list_.games[index];
    auto& icon = icons_->add_at<Group>(grid_.cell(index));
    // Set on the group, so picture and badge shrink together and badge_position holds at every
    // scale.
    icon.set_scale(grid_.icon_scale);
    icon.add<Image>(picture, IconGrid::icon_size);
    if (game.is_new) {
        icon.add_at<Image>(badge_position, "cross_v3/new_big.png", Size{36, 36});
    } else {
        icon.add_at<Image>(badge_position, "cross_v3/download_button.png", Size{30, 30});
    }
    // The handler keeps its own copy of the game and so does not depend on list_, which may be
    // replaced.
    icon.on_touch([this, &icon, game](const engine::TouchEvent& event) {
        touch(icon, game, event);
        return true;
    });
    return icon;
}

void CrosspromoPanel::touch(engine::Group& icon, const Game& game, const engine::TouchEvent& event) {
    // The scroll view is handed every event on an icon before the tap is looked at, so a drag can
    // begin on an icon too.
    crosspromo_group_->take_over_drag(event);
    // One handle serves all icons: while one bounces, a tap on another does nothing.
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
    // A game without a name is still reported, just without the parameter.
    if (game.app_name) {
        parameters["app_name"] = *game.app_name;
    }
    shell_.analytics.logEvent("crosspromo_v3", parameters);
}

void CrosspromoPanel::open_store_link(const Game& game) {
    // Holds the device and a copy of the address but not the panel, so the answer to the dialog
    // can come after the panel has gone.
    const auto open_store = [&device = shell_.engine.device, page = game.url_store] {
        // A game without a store address still brings up the dialog, but success then opens
        // nothing.
        if (page) {
            open_url(device, "https://" + *page);
        }
    };
    gate_.show_dialog({.success_callback = open_store}).detach();
}

}  // namespace services
