#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

#include "host/desktop/stand_ins.hpp"
#include "host/directories.hpp"

namespace {

using engine::Json;
using testing::HasSubstr;
using testing::IsEmpty;

class StandIns : public testing::Test {
protected:
    Json call(std::string_view plugin, std::string_view name, const Json& args = Json::array()) {
        return plugins.load(plugin)->call(name, args);
    }
    [[nodiscard]] std::string journal_text() const {
        std::ifstream file(journal);
        // A journal that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    host::TemporaryDirectory folder;
    std::filesystem::path journal = folder.path() / "calls.log";
    host::StandIns plugins{journal};
};

TEST_F(StandIns, AnswerLoadsWithNoFillInTheNetworksOwnWords) {
    const struct {
        const char *plugin, *call, *argument, *event, *provider, *type, *status;
    } cases[] = {
        {"plugin.zenori.lib_ads.admob", "load_interstitial", "id", "AdmobEvent", "admob", "interstitial", "noads"},
        {"plugin.zenori.lib_ads.kidoz", "load_video", "id", "KidozEvent", "kidoz", "rewardedVideo", "failed"},
        {"plugin.zenori.lib_ads.chartboost", "load", "id", "ChartboostEvent", "chartboost", "interstitial", "noads"},
        {"zenoriLib", "Fyber", "create_banner", "FyberEvent", "fyber", "banner", "noads"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.plugin);
        call(each.plugin, each.call, Json::array({each.argument}));
        // `poll` has to hand over an event once only; one left from the previous row would make
        // the size two.
        const auto events = plugins.poll();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].name, each.event);
        EXPECT_EQ(events[0].fields.at("provider"), each.provider);
        EXPECT_EQ(events[0].fields.at("type"), each.type);
        EXPECT_EQ(events[0].fields.at("status"), each.status);
    }
}

TEST_F(StandIns, NeverHaveOrShowAnAd) {
    EXPECT_EQ(call("plugin.zenori.lib_ads.admob", "is_interstitial_loaded"), false);
    EXPECT_EQ(call("plugin.appodeal", "isLoaded"), false);
    call("plugin.zenori.lib_ads.admob", "show_interstitial");
    EXPECT_THAT(plugins.poll(), IsEmpty());
}

TEST_F(StandIns, TheAdQualityCheckAnswersSoThatTheAdLibraryGoesOn) {
    call("plugin.zenori.ironsource.adquality", "init");
    EXPECT_EQ(plugins.poll().at(0).name, "plugin.zenori.ironsource.adquality");
}

TEST_F(StandIns, MakeUuidsThatDifferBetweenRuns) {
    const std::string uuid = call("plugin.zenori.nativeutils", "get_random_UUID");
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // A second instance on the same journal plays the part of another run, so a fixed seed would
    // fail here.
    EXPECT_NE(host::StandIns(journal).load("plugin.zenori.nativeutils")->call("get_random_UUID", {}), uuid);
}

TEST_F(StandIns, KeepABoundedJournalWithoutKeys) {
    call("analytics.game", "init", {"key", "the secret"});
    EXPECT_THAT(journal_text(), testing::AllOf(HasSubstr("init"), testing::Not(HasSubstr("the secret"))));

    // The calls carry a million characters in all, and the newest entry must still be readable
    // afterwards.
    for (int i = 0; i < 100; ++i) {
        call("analytics.app", "logEvent", {std::string(10'000, 'x'), "number " + std::to_string(i)});
    }
    EXPECT_THAT(journal_text(), HasSubstr("number 99"));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        bytes += file.file_size();
    }
    // The sum covers the whole folder, so a second file kept beside the journal counts towards the
    // limit too.
    EXPECT_LE(bytes, 2 * host::StandIns::max_journal_bytes);
}

}  // namespace
