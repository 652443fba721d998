/*
 * Feeds hand-written files to the session and the database, then looks at the flag or the stored
 * text that results. Both tests guard details of the file format that other code relies on.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using testing::HasSubstr;

class SessionRules : public testing::Test, public test::ShellRig {};

TEST_F(SessionRules, OnlyTheNumberOneMarksTheFirstRunTriggerAsSpent) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"first_day_rate": 1})", true},
        {R"({"first_day_rate": 0})", false},
        {R"({"first_day_rate": 2})", false},
        {R"({"first_day_rate": "1"})", false},
    };
    // One session object loads every text in turn, so the first row also shows that a later load
    // clears a flag set earlier.
    for (const auto& [text, spent] : cases) {
        write_document("session.dat", text);
        shell.session.load(1'700'000'000);
        EXPECT_EQ(shell.session.first_day_rate, spent) << text;
    }
}

TEST_F(SessionRules, AnAnswerToTheRatePromptKeepsTheOtherRecordsOfItsFile) {
    write_document("options.data", "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>5~asked<=>3~");
    ASSERT_TRUE(shell.database.setRateDialog(RateChoice::rated, 10));
    const std::string stored = engine.files.read("options.data").value_or("");
    // Saving an answer must read and merge the whole file; writing just its own two records would
    // lose this one.
    EXPECT_THAT(stored, HasSubstr("asked<=>3~"));
    EXPECT_THAT(stored, HasSubstr("rate_dialog_choice<=>2~"));
}

}  // namespace
}  // namespace shell
