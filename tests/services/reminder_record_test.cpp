/*
 * Checks that a reminder's text, badge, custom data and category all reach the iOS notification
 * plugin in one record. The settings must be filled before the reminders are loaded.
 */
#include "services/services_rig.hpp"

namespace {

using engine::Json;
using namespace std::chrono_literals;

TEST(ReminderRecord, TheIosFacilityGetsTheWholeRecordOfEachText) {
    test::ServicesRig rig(shell::Edition::itunes, false, {.device = "iphone"});
    rig.shell.settings.notifications = {{.alert = "Bake!", .badge = 3, .custom = {.msg = "cake"}, .category = 2}};
    auto& reminders = rig.services.load_notification();
    reminders.init();
    rig.device.pass(180s);
    ASSERT_TRUE(reminders.init());
    rig.wait(1001ms);
    // The settings give no time, so the 3600 in front comes from the reminders.
    EXPECT_EQ(rig.plugin_args("notifications.ios", "schedule_notification"),
              std::vector<Json>{Json::array(
                  {3600, {{"alert", "Bake!"}, {"badge", 3}, {"custom", {{"msg", "cake"}}}, {"category", 2}}})});
}

}  // namespace
