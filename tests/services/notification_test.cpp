/*
 * Checks when reminders are handed to the notification plug-ins, with which delays and texts, and
 * what holds them back. A test initialises the module as entering the menu would, lets time pass
 * and reads the recorded plug-in calls. The module's state carries over from one entry to the
 * next, so several tests enter the menu or leave the app more than once in a fixed order.
 */
#include <set>
#include <span>

#include "services/services_rig.hpp"

namespace {

using namespace test;
using engine::Json;
using shell::Edition;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* android = "plugin.zenori.notifications_v2";
constexpr const char* ios = "notifications.ios";
constexpr const char* smart = "lib_notification_smart";

/// One field of each notification that the Android plug-in was given.
template <class T>
std::vector<T> scheduled(const Rig& rig, const char* field) {
    // The notification is the first argument of the call. A missing field or one of another type
    // throws, which fails the test instead of leaving a value out.
    std::vector<T> values;
    for (const Json& args : rig.plugin_args(android, "schedule_notification")) {
        values.push_back(args.at(0).at(field));
    }
    return values;
}

std::size_t distinct(std::span<const std::string> texts) {
    return std::set(texts.begin(), texts.end()).size();
}

class Reminders : public ServicesFixture {
protected:
    // The calls to the plug-in come from a timer and not from within init, hence the wait of 1 ms.
    bool enter_menu() {
        const bool initialized = services.load_notification().init();
        wait(1ms);
        return initialized;
    }
};

TEST_F(Reminders, AreScheduledOnceARunAndAgainAfterHalfAnHourAway) {
    EXPECT_TRUE(enter_menu());
    const auto calls = plugin_calls(android);
    // The old reminders are cancelled before new ones are scheduled, or those of an earlier run
    // would come as well.
    EXPECT_THAT(std::span(calls).first(3),
                ElementsAre("set_debug_mode(false)", "set_exact_mode(false)", "cancel_all()"));
    // One, six and twelve hours, then each of the days from one to seven.
    EXPECT_THAT(scheduled<int>(*this, "delay"),
                ElementsAre(3600, 21600, 43200, 86400, 172800, 259200, 345600, 432000, 518400, 604800));
    const auto texts = scheduled<std::string>(*this, "text");
    EXPECT_EQ(distinct(texts), 10U);

    forget_events();
    enter_menu();
    suspend();
    // Half an hour exactly is not long enough; the 1801 seconds below are.
    resume(1800s);
    EXPECT_THAT(plugin_calls(android), IsEmpty());
    suspend();
    resume(1801s);
    EXPECT_EQ(plugin_calls(android).front(), "cancel_all()");
    EXPECT_THAT(scheduled<std::string>(*this, "text"), testing::UnorderedElementsAreArray(texts));
    // The same ten texts come back in another order.
    EXPECT_NE(scheduled<std::string>(*this, "text"), texts);
}

TEST(ReminderDuplicates, ComeOnlyOnceAllTextsHaveComeAndFillTheWholeTable) {
    constexpr int day = 86400;
    // Sixteen reminders each: normally the ten usual ones and then one a week from day 14 to day
    // 49, in debug mode one every 20 seconds up to 320.
    const std::pair<bool, std::vector<int>> tables[] = {
        {false,
         {3600, 21600, 43200, day, 2 * day, 3 * day, 4 * day, 5 * day, 6 * day, 7 * day, 14 * day, 21 * day, 28 * day,
          35 * day, 42 * day, 49 * day}},
        {true, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320}},
    };
    for (const auto& [debug, delays] : tables) {
        ServicesRig rig(Edition::play, debug);
        rig.shell.settings.push_notifications_duplicates = true;
        EXPECT_TRUE(rig.services.load_notification().init());
        rig.wait(1ms);
        const auto texts = scheduled<std::string>(rig, "text");
        ASSERT_EQ(texts.size(), 16U);
        EXPECT_EQ(distinct(std::span(texts).first(10)), 10U);
        // Ten texts for sixteen places: the first ten use each text once, and the other six begin
        // a second round without repeating one among themselves.
        EXPECT_EQ(distinct(std::span(texts).last(6)), 6U);
        EXPECT_EQ(scheduled<int>(rig, "delay"), delays) << debug;
    }
}

TEST_F(Reminders, SwitchedOffInTheSessionOnlyClearTheBlock) {
    shell.session.notifications = false;
    shell.notifications_init_blocked = true;
    // Both calls report failure, yet the block is lifted, so it does not linger for something that
    // will not run.
    EXPECT_FALSE(enter_menu());
    EXPECT_FALSE(services.load_notification().register_notifications());
    EXPECT_FALSE(shell.notifications_init_blocked);
    EXPECT_THAT(scheduled<int>(*this, "delay"), IsEmpty());
}

TEST_F(Reminders, ANewRegistrationCancelsThoseStillToBeHandedOver) {
    auto& module = services.load_notification();
    module.set_schedule_delay(100ms);
    EXPECT_TRUE(module.register_notifications());
    wait(250ms);
    module.register_notifications();
    wait(5s);
    // At 100 ms apart, two were handed over within the 250 ms. The new registration drops the
    // other eight and hands over its own ten, which makes 12 and not 20.
    EXPECT_EQ(scheduled<int>(*this, "delay").size(), 12U);
}

TEST_F(Reminders, TheSmartModuleHearsOfAbsencesAndCanScheduleItsOwn) {
    shell.settings.push_notifications_smart = true;
    enter_menu();
    forget_events();
    suspend();
    resume();
    // Leaving the app for good counts as an absence, like suspending it, and gives the second
    // "all" below.
    engine.exit();
    // A request without a delay is dropped. The next one is passed on to the Android plug-in
    // without the key that only named the command.
    native(smart, {{"lib_notifications", "set_notification"}, {"text", "no delay"}});
    native(smart, {{"lib_notifications", "set_notification"}, {"text", "Hi"}, {"delay", 5}, {"tag", "t"}});
    EXPECT_THAT(plugin_calls(smart),
                ElementsAre(R"(set_smart_notifications("all",null))", R"(set_smart_notifications("clear",null))",
                            R"(set_smart_notifications("all",null))"));
    EXPECT_THAT(plugin_calls(android), ElementsAre(R"(schedule_notification({"delay":5,"tag":"t","text":"Hi"}))"));
}

TEST(ReminderFacility, DependsOnTheEditionAndTheDevice) {
    for (const auto& [edition, device, has_plugin] : {std::tuple{Edition::huawei, "android-phone", true},
                                                      {Edition::play, "simulator", false},
                                                      {Edition::windows, "windows-phone", false}}) {
        ServicesRig rig(edition, false, {.device = device});
        // Initialising succeeds even where there is no plug-in to load.
        EXPECT_TRUE(rig.services.load_notification().init());
        rig.wait(2s);
        EXPECT_EQ(rig.plugins.is_loaded(android), has_plugin) << device;
        EXPECT_FALSE(rig.plugins.is_loaded(ios));
    }
}

TEST(ReminderFacility, OnIosWaitsThreeMinutesAndForAQuietMoment) {
    ServicesRig rig(Edition::itunes, false, {.device = "iphone"});
    auto& module = rig.services.load_notification();
    EXPECT_FALSE(module.init());
    rig.device.pass(179s);
    EXPECT_FALSE(module.init());
    rig.device.pass(1s);
    rig.shell.notifications_init_blocked = true;
    // The three minutes are over, but the block refuses this call and is used up by it, so the
    // very next one succeeds.
    EXPECT_FALSE(module.init());
    EXPECT_TRUE(module.init());
    EXPECT_EQ(rig.read_json("session.dat").at("notifications_alert_shown"), true);
    EXPECT_EQ(rig.events("system").back().at("call"), "badge");

    rig.wait(999ms);
    EXPECT_THAT(rig.plugin_calls(ios), IsEmpty());
    // 999 + 2 ms is just past the one second between initialising and scheduling.
    rig.wait(2ms);
    const auto calls = rig.plugin_args(ios, "schedule_notification");
    ASSERT_EQ(calls.size(), 10U);
    EXPECT_EQ(calls[0][0], 3600);
    EXPECT_EQ(calls[0][1].at("custom"), (Json{{"msg", "bar"}}));
    EXPECT_FALSE(rig.plugins.is_loaded(android));

    rig.forget_events();
    rig.suspend();
    rig.resume(10s);
    // Ten seconds away is too short for new reminders, but the badge is cleared on each return
    // like this one.
    EXPECT_THAT(rig.events("system"), ElementsAre(Json{{"kind", "system"}, {"call", "badge"}, {"value", 0}}));
}

TEST(ReminderOptions, DontRegisterSkipsTheSchedulingAndADelayPutsItOff) {
    // The second value is how long after init the reminders are due, or nothing if they are not to
    // come at all.
    const std::pair<services::NotificationOptions, std::optional<engine::Duration>> cases[] = {
        {{}, 0ms},
        {{.register_delay = 5s}, 5s},
        {{.dont_register = true}, std::nullopt},
        {{.dont_register = true, .register_delay = 5s}, std::nullopt},
    };
    for (const auto& [options, scheduled_after] : cases) {
        SCOPED_TRACE(testing::Message() << options.dont_register << " " << options.register_delay.value_or(-1ms));
        ServicesRig rig;
        auto& module = rig.services.load_notification();
        EXPECT_TRUE(module.init(options));
        // An empty optional compares as less than any value, so the cases without scheduling skip
        // this and are not dereferenced.
        if (scheduled_after > 0ms) {
            rig.wait(*scheduled_after - 1ms);
            EXPECT_THAT(scheduled<int>(rig, "delay"), IsEmpty());
        }
        // Where nothing is due, a whole hour passes to show that nothing comes late either.
        rig.wait(scheduled_after.value_or(1h) + 1ms);
        EXPECT_THAT(scheduled<int>(rig, "delay"), testing::SizeIs(scheduled_after ? 10 : 0));
        EXPECT_THAT(rig.plugin_calls(android), testing::Contains("cancel_all()").Times(scheduled_after ? 1 : 0));

        // A later entry of the menu finds the module initialised and registers nothing either.
        module.init();
        rig.wait(1s);
        EXPECT_THAT(scheduled<int>(rig, "delay"), testing::SizeIs(scheduled_after ? 10 : 0));
        // Asking directly works whatever the options were and needs no wait: ten more at once, so
        // 20 after a scheduled start and 10 after a skipped one.
        module.register_notifications();
        EXPECT_THAT(scheduled<int>(rig, "delay"), testing::SizeIs(scheduled_after ? 20 : 10));
    }
}

}  // namespace
