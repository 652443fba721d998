/*
 * Shows the title screen and leads from it to the game. A visit runs from create, which lays out
 * pictures and buttons, through enter, which opens input and sets Start bouncing, to did_exit,
 * which removes the scene. press_start closes input, plays a short bounce and changes scene from
 * that bounce's callback; the privacy button reads the same takes_input_, so it stays quiet
 * meanwhile. The music toggle likewise bounces first, and switch_music then changes the channel
 * and the saved session.
 */
#include "game/menu.hpp"

#include "engine/display/text.hpp"
#include "game/widgets.hpp"
#include "services/services.hpp"
#include "toolkit/toggle.hpp"
#include "toolkit/ui_effects.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Group;
using engine::Point;
using shell::SoundName;
using toolkit::BounceStep;
namespace anchor = engine::anchor;

// These names are shared by create and preload_menu, so the pictures loaded ahead are the ones
// shown.
constexpr std::string_view background_file = "menu/bg.png";
constexpr std::string_view logo_file = "menu/logo.png";
constexpr std::string_view cake_file = "menu/cake.png";

// Lasts 300 ms in all, which is how long the change of scene or of music waits after a press. The
// last step returns to natural size.
constexpr std::array<BounceStep, 5> press_bounce{{{100ms, 1.2}, {50ms, 0.9}, {50ms, 1.1}, {50ms, 0.95}, {50ms, 1}}};
// At rest, then a squash and a stretch.
constexpr std::array<BounceStep, 6> idle_bounce{
    {{2000ms, 1, 1}, {150ms, 1.2, 0.9}, {150ms, 0.9, 1.2}, {125ms, 1.1, 0.95}, {125ms, 0.95, 1.1}, {100ms, 1, 1}}};
constexpr auto input_pause = 100ms;  // into the change of scene
constexpr engine::Size strip_size{360, 118};

class MenuScene : public engine::Scene {
public:
    MenuScene(Context context, services::Services& services);

    void create(Group& view) override;
    void will_enter() override;
    void enter() override;
    void exit() override { shell_.rate_prompt.showRateDialog = true; }
    void did_exit() override;
    void overlay_begin() override { toolkit::stop_bounce(start_bounce_, *start_); }
    void overlay_end() override { start_idling(); }

private:
    // Takes a design y: create passes 480 for the foot of the screen, and smaller values lie above
    // it.
    [[nodiscard]] Point from_bottom(double x, double y) const { return {x, shell_.layout.utils_calcYBottom(y)}; }
    void add_privacy_button(Group& view, Point bottom_centre);
    void add_music_toggle(Group& view);
    void add_version_label(Group& view) const;

    void start_idling() { start_bounce_ = toolkit::bounce(*start_, idle_bounce, {.loop = true}); }
    void press_start();
    void switch_music(bool on);

    // The order of these members matters: shell_ is taken from context_, and the initialisers of
    // crosspromo_ and notifications_ read shell_.
    Context context_;
    shell::Shell& shell_;
    services::Services& services_;
    services::Crosspromo* crosspromo_;  ///< null in an edition without it, like the next
    services::Notifications* notifications_;
    engine::Ref<toolkit::Button> start_;
    bool takes_input_ = true;
    engine::Transition start_bounce_;
    engine::Transition toggle_bounce_;
    engine::Timer input_timer_;
};

// A service that the settings switch off is not loaded at all. Its pointer stays null, so each use
// has to test it.
MenuScene::MenuScene(Context context, services::Services& services)
    : context_(std::move(context)),
      shell_(context_.shell),
      services_(services),
      crosspromo_(shell_.settings.hide_crosspromo ? nullptr : &services.load_crosspromo()),
      notifications_(shell_.settings.push_notifications ? &services.load_notification() : nullptr) {}

void MenuScene::create(Group& view) {
    const engine::Screen& screen = shell_.engine.screen;
    const double middle = screen.centre().x;
    const Point bottom = from_bottom(middle, 480);

    add_picture(view, background_file, {360, 704}, screen.centre());
    add_picture(view, logo_file, {360, 185}, {-20, screen.origin().y}, anchor::top_left);
    add_picture(view, cake_file, {360, 254}, from_bottom(middle, 270));
    if (!shell_.settings.hide_privacy_button) {
        add_privacy_button(view, bottom - Point{0, 109});
    }
    // Added after the privacy button, so it is drawn over it. The button's lower edge is 109 units
    // up and the strip is 118 high, so the strip covers the button's lowest 9 units.
    add_picture(view, "menu/crosspromotion_bg.png", strip_size, bottom, anchor::bottom_center);
    start_ = toolkit::newButton(view, {.defaultSrc = "menu/button_start.png",
                                       .defaultSize = {97, 97},
                                       .position = from_bottom(260, 305),
                                       .multiClick = true,
                                       .onRelease = [this] { press_start(); }});
    add_music_toggle(view);
    add_version_label(view);

    auto& promo = view.add<Group>();
    add_picture(promo, "menu/crosspromotion_bg_2.png", {107, 37}, bottom - Point{0, 50});
    if (crosspromo_ != nullptr && shell_.settings.showAds) {
        crosspromo_->new_crosspromo_button(promo);
    }
}

void MenuScene::add_privacy_button(Group& view, Point bottom_centre) {
    auto& button = add_picture(view, "menu/privacy.png", {93, 27}, bottom_centre, anchor::bottom_center);
    button.on_touch([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began && takes_input_) {
            services_.parental_gate.offer_privacy_policy(shell_.settings.privacy_policy_url);
        }
        // Answers true in every phase, even when the touch is ignored, so the button counts it as
        // handled.
        return true;
    });
}

void MenuScene::add_music_toggle(Group& view) {
    constexpr engine::Size size{55, 55};
    const auto flipped = [this](toolkit::Toggle& toggle) {
        // The state is copied at the press, because switch_music runs only when the bounce ends.
        // The guard ties that call to the toggle's lifetime.
        const auto switch_over = [this, on = toggle.state()] { switch_music(on); };
        toggle_bounce_ = toolkit::bounce(toggle, press_bounce, {.callback = toggle.lifetime().guard(switch_over)});
    };
    // The strip's height of 118 gives a y of 342, so the toggle's centre stands 20 units above the
    // top of the strip.
    view.add_at<toolkit::Toggle>(from_bottom(35, 460 - strip_size.height),
                                 toolkit::ToggleParams{.state = shell_.session.music_on(),
                                                       .on = {"menu/button_sound_11.png", size},
                                                       .off = {"menu/button_sound_12.png", size},
                                                       .callback = flipped});
}

void MenuScene::add_version_label(Group& view) const {
    const shell::Settings& settings = shell_.settings;
    // Clear of rounded corners and of the bar at the foot of some screens, which the safe area leaves out.
    const engine::Screen& screen = shell_.engine.screen;
    const Point corner = screen.visible().intersected(screen.safe()).point_at(anchor::bottom_left);
    // Appends the first letter of the platform's name: version 1.4 on a platform whose name starts
    // with "a" would read "1.4.a".
    const std::string version = fmt::format("{}.{}", settings.app_version, name_of(settings.targetPlatform).front());
    view.add_at<engine::Text>(corner + Point{2, 0}, version, engine::TextStyle{.size = 8})
        .set_anchor(anchor::bottom_left);
}

void MenuScene::will_enter() {
    if (!shell_.settings.hide_gdpr_notice) {
        services_.load_gdpr_notice(context_.scenes);
    }
}

void MenuScene::enter() {
    takes_input_ = true;
    start_idling();
    if (!shell_.notifications_init_blocked) {
        // Asked before the notifications' init, and on each visit until it has once answered true;
        // after that this line is skipped.
        shell_.notifications_init_blocked = shell_.rate_prompt.rateDialog();
    }
    if (notifications_ != nullptr) {
        notifications_->init();
    }
    shell_.analytics.logScreen(context_.scenes.current_name());
}

void MenuScene::did_exit() {
    if (crosspromo_ != nullptr) {
        crosspromo_->destroy();
    }
    // Comes last, since the scene's members may be gone once it has been removed.
    context_.scenes.remove(menu_scene);
}

void MenuScene::press_start() {
    // The exchange reads and closes input in one step: the first press finds true and goes on,
    // while a second during the bounce finds false and returns.
    if (!std::exchange(takes_input_, false)) {
        return;
    }
    shell_.sounds.playSound(SoundName::button_start);
    const auto go_on = [this] {
        context_.show_interstitial("play_button");
        context_.go_to(game_scene);
        // Reopens input 100 ms after the change of scene was asked for, in case the menu is still
        // there.
        input_timer_ = shell_.engine.scheduler.after(input_pause, [this] { takes_input_ = true; });
    };
    start_bounce_ = toolkit::bounce(*start_, press_bounce, {.callback = start_->lifetime().guard(go_on)});
}

void MenuScene::switch_music(bool on) {
    if (on) {
        shell_.sounds.resumeSound(shell::Sounds::music_channel);
    } else {
        shell_.sounds.pauseSound(shell::Sounds::music_channel);
    }
    shell_.sounds.playSound(SoundName::button);
    // Saved at once, because the next menu is a new scene whose toggle takes its state from the
    // session.
    shell_.session.music = on;
    shell_.session.saveSession();
}

}  // namespace

std::unique_ptr<engine::Scene> make_menu_scene(Context context, services::Services& services) {
    return std::make_unique<MenuScene>(std::move(context), services);
}

engine::Group& preload_menu(engine::Group& parent) {
    return preload(parent, {background_file, logo_file, cake_file});
}

}  // namespace game
