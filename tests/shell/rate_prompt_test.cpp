/*
 * Moves a simulated clock forward and asks, at chosen moments, whether the rating prompt appears.
 * Two stores are involved: the options file holds the choice and the date from which a reminder is
 * counted, and the session file holds the flag for the first-run trigger. Answering an alert
 * rewrites the options file, so the tests compare its exact text after each step.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RatePromptTest : public testing::Test, public test::ShellRig {
protected:
    RatePromptTest() {
        shell.start();
        shell.settings.rateDialog = true;
        shell.rate_prompt.showRateDialog = true;
    }

    // Time adds up over the calls of one test, and each call may open an alert that the test then
    // has to answer.
    bool prompts_after(engine::Duration time) {
        device.pass(time);
        return shell.rate_prompt.rateDialog();
    }
    [[nodiscard]] std::string stored() const { return engine.files.read("options.data").value_or(""); }
    static std::string record(int choice, int seconds_in) {
        return fmt::format("rate_dialog_choice<=>{}~rate_dialog_first_show_date<=>{}~", choice,
                           1'700'000'000 + seconds_in);
    }
};

TEST_F(RatePromptTest, NeedsBothSwitchesButMakesItsRecordAtOnce) {
    shell.rate_prompt.showRateDialog = false;
    EXPECT_FALSE(prompts_after(700s));
    // The record is dated at the first question, 700 seconds in, though the prompt itself is
    // switched off.
    EXPECT_EQ(stored(), record(1, 700));
    EXPECT_FALSE(logged("No data"));

    shell.rate_prompt.showRateDialog = true;
    shell.settings.rateDialog = false;
    EXPECT_FALSE(prompts_after(48h));
    EXPECT_FALSE(shell.session.first_day_rate);
}

TEST_F(RatePromptTest, ComesAfterTenMinutesThenADayAfterEachReminderAndNeverAfterRating) {
    // The limit is strict: 600 seconds are too few and 601 are enough.
    EXPECT_FALSE(prompts_after(600s));
    ASSERT_TRUE(prompts_after(1s));
    EXPECT_EQ(read_json("session.dat")["first_day_rate"], 1);
    EXPECT_EQ(engine.alerts.open()->title, "Rate Quendalo");
    EXPECT_THAT(engine.alerts.open()->buttons, ElementsAre("Rate", "Remind me later"));
    device.pass(9s);
    answer(2);
    // The date moves to the moment of the answer: 600 + 1 + 9 = 610.
    EXPECT_EQ(stored(), record(1, 610));

    EXPECT_FALSE(prompts_after(86399s));
    // 610 + 86400 = 87010, so here a full day is enough, unlike the strict first limit.
    ASSERT_TRUE(prompts_after(1s));
    // Zero closes the alert without a button. The record keeps its old date, so the prompt is due
    // again at once.
    answer(0);
    EXPECT_EQ(stored(), record(1, 610));
    EXPECT_THAT(opened_urls(), IsEmpty());

    ASSERT_TRUE(prompts_after(0s));
    answer(1);
    EXPECT_THAT(opened_urls(), ElementsAre(shell.settings.AndroidURL));
    EXPECT_EQ(stored(), record(2, 87010));
    EXPECT_FALSE(prompts_after(1000h));
}

TEST_F(RatePromptTest, TheFirstRunTriggerIsSpentEvenWhenNothingShows) {
    // Choice 2 means already rated, which keeps the prompt away, but the trigger is still marked
    // in the session.
    write_document("options.data", record(2, 0));
    EXPECT_FALSE(prompts_after(601s));
    EXPECT_EQ(read_json("session.dat")["first_day_rate"], 1);
}

TEST_F(RatePromptTest, RatingWithoutAReviewPageStillCounts) {
    shell.settings.ReviewURL.clear();
    ASSERT_TRUE(prompts_after(601s));
    answer(1);
    EXPECT_THAT(opened_urls(), IsEmpty());
    EXPECT_EQ(stored(), record(2, 601));
}

TEST_F(RatePromptTest, ADamagedRecordIsMadeAnewAndKeepsARating) {
    // A record lacking a usable choice or date is rewritten with the current time. Only a valid
    // choice of 2 is carried over, so a bad date does not make a user who rated be asked again.
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"\x01junk<=>junk~a:b<=>c", 1},
        {"rate_dialog_choice<=>1~", 1},
        {"rate_dialog_choice<=>3~rate_dialog_first_show_date<=>5~", 1},
        {"rate_dialog_choice<=>1~rate_dialog_first_show_date<=>-1e300~", 1},
        {"rate_dialog_choice<=>2~rate_dialog_first_show_date<=>soon~", 2},
    };
    for (const auto& [text, choice] : cases) {
        write_document("options.data", text);
        EXPECT_FALSE(prompts_after(0s)) << text;
        EXPECT_EQ(stored(), record(choice, 0)) << text;
    }
}

}  // namespace
}  // namespace shell
