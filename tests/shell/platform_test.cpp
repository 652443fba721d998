/*
 * Drives system UI, back key and permission code through simulated devices and reads what reached
 * the system from recorded events. Alerts and key captures hand back handles that decide whether
 * the caller is still told, so the tests keep, cancel or detach them on purpose. Permission
 * answers arrive later as bus events, after the call has already returned.
 */
#include "shell/lib_permissions.hpp"
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SystemUi, ImmersiveModeComesBackAfterAResumeAndAfterEveryAlert) {
    test::ShellRig rig(Edition::play, false, {.device = "android-small"});
    const auto applied = [&] { return rig.events("system").size(); };
    rig.shell.system_ui.install(rig.shell.settings);
    ASSERT_EQ(applied(), 1U);
    EXPECT_EQ(rig.events("system")[0]["value"], "immersiveSticky");

    rig.suspend();
    rig.resume();
    EXPECT_EQ(applied(), 2U);

    std::vector<std::pair<int, std::size_t>> answers;
    // Notes how often the mode had been applied at the moment of the answer, which shows whether
    // the callback ran before or after the mode was restored.
    const auto remember = [&](int button) { answers.emplace_back(button, applied()); };
    const engine::Alert alert{"Title", "Message", {"No", "Yes"}};
    const auto kept = rig.shell.system_ui.show_alert(alert, remember);
    // Cancelling the handle silences the callback but leaves the alert open, so its answer still
    // restores the mode.
    rig.shell.system_ui.show_alert(alert, remember).cancel();
    rig.shell.system_ui.show_alert(alert).detach();
    for (const int button : {2, 1, 0}) {
        rig.answer(button);
    }
    EXPECT_THAT(answers, ElementsAre(std::pair(2, 2U))) << "the caller hears first, unless it has let go";
    // The two applications so far plus one for each of the three answered alerts.
    EXPECT_EQ(applied(), 5U);
}

TEST(SystemUi, BelowItsApiLevelAlertsWorkAndNothingElseHappens) {
    test::ShellRig rig(Edition::play, false, {.device = "android-small"});
    // Must be set before install, which reads the level to decide whether to act at all.
    rig.shell.settings.lib_system_ui_min_api = 20;
    rig.shell.system_ui.install(rig.shell.settings);
    int answered = 0;
    const auto kept = rig.shell.system_ui.show_alert({"", "", {"OK"}}, [&](int button) { answered = button; });
    rig.answer(1);
    rig.suspend();
    rig.resume();
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(rig.events("system"), testing::IsEmpty());
}

TEST(BackKey, OverlaysHearBackOnAndroidAndQInTheSimulator) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"android-phone", "back", true}, {"android-phone", "q", false},    {"simulator", "q", true},
        {"simulator", "back", false},    {"windows-phone", "back", false}, {"iphone", "back", false},
    };
    for (const auto& [device, key, heard] : cases) {
        test::ShellRig rig(Edition::play, false, {.device = device});
        int presses = 0;
        const auto hold = rig.shell.back_key.capture([&] { ++presses; });
        EXPECT_EQ(rig.engine.key({engine::KeyPhase::down, key}), heard) << device << " " << key;
        EXPECT_EQ(rig.engine.key({engine::KeyPhase::up, key}), heard);
        // Down and up are both reported as handled, yet the pair counts as one press.
        EXPECT_EQ(presses, heard ? 1 : 0);
    }
}

TEST(BackKey, AFilterOrABlockOnTopKeepsItFromAnOverlay) {
    test::ShellRig rig;
    BackKey& back_key = rig.shell.back_key;
    int presses = 0;
    bool deaf = true;
    // While this filter returns true, keys are reported as handled without reaching the overlay's
    // callback. The block further down differs: there the key is reported as not handled.
    auto overlay = back_key.capture([&] { ++presses; }, [&](const auto&) { return deaf; });
    EXPECT_TRUE(rig.key("a"));
    EXPECT_TRUE(rig.key("q"));
    deaf = false;
    auto cover = back_key.block();
    EXPECT_FALSE(rig.key("q"));
    EXPECT_EQ(presses, 0);

    // The overlay lies beneath the block, so ending it first shows that a hold need not be the top
    // one to be removed.
    overlay.cancel();
    EXPECT_TRUE(back_key.KEY_EVENT_BLOCKED()) << "holds may end in any order";
    cover.cancel();
    EXPECT_FALSE(back_key.KEY_EVENT_BLOCKED());
    EXPECT_EQ(rig.engine.keys.size(), 0U);
}

TEST(Permissions, OnlyNewerAndroidAsksForStorage) {
    for (const char* device : {"simulator", "iphone", "android-small"}) {
        test::ShellRig rig(Edition::play, false, {.device = device});
        EXPECT_TRUE(Permissions(rig.engine, rig.shell.log).check_storage()) << device;
    }

    test::ShellRig rig(Edition::play, false, {.device = "android-phone"});
    Permissions permissions(rig.engine, rig.shell.log);
    std::vector<std::string> heard;
    const auto listener =
        rig.engine.bus.listen<GotStoragePermissionEvent>([&](const auto& event) { heard.push_back(event.status); });
    rig.device.grants_permissions = false;
    // False means only that permission is not held yet. The request has gone out, and the refusal
    // that follows posts no event.
    EXPECT_FALSE(permissions.check_storage());
    rig.wait(20ms);
    EXPECT_EQ(rig.events("system").at(0)["value"], "android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_THAT(heard, testing::IsEmpty());

    EXPECT_FALSE(permissions.check_storage());
    // The device now holds the permission, so the second request ends in an event, and the next
    // check returns true without waiting.
    rig.device.permissions = {"Storage"};
    rig.wait(20ms);
    EXPECT_THAT(heard, ElementsAre("approved"));
    EXPECT_TRUE(permissions.check_storage());
}

}  // namespace
}  // namespace shell
