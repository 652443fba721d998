/*
 * Writes files by hand or through the shell and compares what is read back, for JSON tables, the
 * key-value format and the session. Damaged input must never stop a load: tables come back as
 * nothing, key-values keep the readable records, and a session falls back to defaults. Loading a
 * session can also write its file, so several tests read the file straight after a load.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using engine::Json;
using testing::ElementsAre;

constexpr engine::EpochSeconds today = 1'700'000'000;

class Storage : public testing::Test, public test::ShellRig {};

TEST_F(Storage, ATableSurvivesAndABrokenOneLoadsAsNothing) {
    const Json table = {{"list", {1, 2.5}}, {"on", true}, {"name", "cake"}};
    EXPECT_FALSE(shell.tables.fileExists("table.json"));
    EXPECT_THAT([&] { return shell.tables.fileExists(""); },
                testing::ThrowsMessage<std::invalid_argument>("fileName is missing"));
    EXPECT_EQ(shell.tables.loadTable("table.json"), std::nullopt);

    EXPECT_TRUE(shell.tables.saveTable(table, "table.json"));
    EXPECT_TRUE(shell.tables.fileExists("table.json"));
    EXPECT_FALSE(shell.tables.fileExists("table.json", engine::Directory::temporary));
    EXPECT_EQ(shell.tables.loadTable("table.json"), std::optional(table));

    // The last text is valid JSON, yet a bare null counts as no table, just like an empty or
    // cut-off file.
    for (const char* text : {"", "{\"list\": [1,", "null"}) {
        write_document("table.json", text);
        EXPECT_EQ(shell.tables.loadTable("table.json"), std::nullopt) << text;
    }
}

TEST_F(Storage, AFailedSaveSaysSo) {
    // Creates a directory called folder, so a file of that name cannot be written and both saves
    // have to fail.
    write_document("folder/kept", "old");
    EXPECT_FALSE(shell.tables.saveTable(Json::object(), "folder"));
    EXPECT_FALSE(shell.load_save.Save({}, "folder"));
    EXPECT_EQ(engine.files.read("folder/kept"), "old");
}

TEST(Split, DropsOnlyAnEmptyFirstOrLastPiece) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},  {"a", {"a"}},       {"a~b~", {"a", "b"}}, {"~a", {"a"}}, {"a~~b", {"a", "", "b"}},
        {"~", {}}, {"~~a", {"", "a"}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(split(text, "~"), pieces) << text;
    }
    EXPECT_THAT(split("a b"), ElementsAre("a", "b"));
    EXPECT_THAT(split("a<=>b<c", "<=>"), ElementsAre("a", "b<c"));
    // With an empty separator there is nothing to split at, so the text stays whole.
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
}

TEST_F(Storage, KeyValuesKeepTheirFormatAndTypes) {
    KeyValues table;
    table.set(1.0, "one");
    table.set("date", 1700000000.0);
    table.entries["sub"] = KeyValues::SubTable{{2.0, 0.25}, {"on", false}};
    ASSERT_TRUE(shell.load_save.Save(table, "a.data"));
    // Each entry of a sub-table becomes its own record as name:key. Whole numbers are written
    // without a fraction or exponent, so a date stays readable, and number keys load as numbers
    // again.
    EXPECT_EQ(engine.files.read("a.data"), "1<=>one~date<=>1700000000~sub:2<=>0.25~sub:on<=>false~");
    EXPECT_EQ(shell.load_save.Load("a.data"), table);
}

TEST_F(Storage, KeyValuesReadWhatTheyCanOfOddRecords) {
    // Records without a value are skipped, and whatever follows a second separator is ignored. A
    // colon anywhere marks a sub-table, so the time record splits into the name "time<=>12" and a
    // rest without a value. The later sub-table replaces the plain value of was.
    write_document("a.data", "empty<=>~~junk~:~code<=>007<=>more~time<=>12:30~was<=>1~was:in<=>true:cut");
    KeyValues expected;
    expected.set("code", 7.0);
    expected.entries["time<=>12"] = KeyValues::SubTable{};
    expected.entries["was"] = KeyValues::SubTable{{"in", true}};
    EXPECT_EQ(shell.load_save.Load("a.data"), expected);
    EXPECT_THAT(log_lines(), testing::IsEmpty());

    EXPECT_EQ(shell.load_save.Load("missing.data"), std::nullopt);
    EXPECT_THAT(log_lines(), ElementsAre("No data to load yet."));
}

TEST_F(Storage, AnUnreadableSessionStartsAnew) {
    for (const char* text : {"", "{\"music\":fal", "[1,2]", "7", "\"text\""}) {
        write_document("session.dat", text);
        shell.session.load(today);
        // The last three texts parse as JSON but are not objects, so they too are replaced by a
        // new session dated today.
        EXPECT_EQ(read_json("session.dat"), Json({{"music", true}, {"first_run", today}})) << text;
    }
}

TEST_F(Storage, ASavedSessionKeepsWhatItHeld) {
    // The key named later is not one the session knows here, yet it has to survive the save along
    // with its nested value.
    Json stored = {{"music", false}, {"first_run", 5}, {"first_day_rate", 1}, {"sound", false}, {"later", {{"a", 1}}}};
    write_document("session.dat", stored.dump());
    shell.session.load(today);
    shell.session.adid_removed = true;
    shell.session.saveSession();
    stored["adid_removed"] = true;
    EXPECT_EQ(read_json("session.dat"), stored);
}

TEST_F(Storage, ASessionFieldOfTheWrongTypeIsAbsent) {
    // Each field has a plausible value of the wrong type: 0 is not false, "5" is not a date and
    // true is not the number 1, so each gets its default.
    write_document("session.dat", R"({"music": 0, "first_run": "5", "first_day_rate": true, "adid_removed": "yes"})");
    shell.session.load(today);
    EXPECT_TRUE(shell.session.music_on());
    EXPECT_FALSE(shell.session.first_day_rate);
    EXPECT_FALSE(shell.session.adid_removed);
    EXPECT_EQ(read_json("session.dat")["first_run"], today);
}

TEST_F(Storage, TheQueryValueAsIsOneOnlyWhenCoppaReadsFalse) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "0"},
        {R"({"coppa": true})", "0"},
        {R"({"coppa": 0})", "0"},
        {R"({"coppa": false})", "1"},
        {R"({"coppa": "false"})", "1"},
    };
    for (const auto& [text, value] : cases) {
        write_document("session.dat", text);
        shell.session.load(today);
        EXPECT_EQ(shell.session.as_query_value(), value) << text;
    }
}

}  // namespace
}  // namespace shell
