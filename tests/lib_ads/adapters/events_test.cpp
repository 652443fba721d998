#include <fmt/ranges.h>
#include <set>

#include "host/desktop/stand_ins.hpp"
#include "lib_ads/adapters/adapter_rig.hpp"
#include "lib_ads/house/lib_ads_zenori.hpp"
#include "services/parental_gate.hpp"

namespace {

using engine::Json;
using lib_ads::Operation;
using test::AdapterRig;
using testing::ElementsAre;
using testing::IsEmpty;

/// From "type status" to "core ad event / analytics action".
using Table = std::map<std::string, std::string>;

// An entry without a core event has nothing in front of the slash, as for a click, which is only
// counted. The test sends the info "why" with every event; here only the no-fill passes it on.
const Table interstitials{
    {"interstitial loaded", "interstitial_event preload true / interstitial_loaded"},
    {"interstitial noads", "interstitial_event preload false why / interstitial_noads"},
    {"interstitial opened", "interstitial_event displayed / interstitial_displayed"},
    {"interstitial closed", "interstitial_event closed / interstitial_closed"},
    {"interstitial clicked", " / interstitial_clicked"},
};
// Error and abort both end the playback with false for the game and differ only in the action. The
// no-fill comes without the info that an interstitial's carries.
const Table videos{
    {"rewardedVideo loaded", "video_event preload true / rewarded_loaded"},
    {"rewardedVideo noads", "video_event preload false / rewarded_noads"},
    {"rewardedVideo show_video_started", "video_event displayed / rewarded_displayed"},
    {"rewardedVideo show_video_finished", "video_event playback_ended true / rewarded_finished"},
    {"rewardedVideo show_video_error", "video_event playback_ended false / rewarded_error"},
    {"rewardedVideo show_video_aborted", "video_event playback_ended false / rewarded_aborted"},
    {"rewardedVideo clicked", " / rewarded_clicked"},
};
// The outcome of a banner load is reported as "show", not as "preload".
const Table banners{
    {"banner loaded", "banner_event show true / banner_loaded"},
    {"banner noads", "banner_event show false / banner_noads"},
    {"banner clicked", " / banner_clicked"},
};

// In a list of tables a later row replaces an earlier one, and an empty outcome removes it.
const Table says_displayed{{"interstitial opened", ""},
                           {"interstitial displayed", interstitials.at("interstitial opened")}};
// Replaces the general entry by one without the info text; the action stays the same.
const Table no_info{{"interstitial noads", "interstitial_event preload false / interstitial_noads"}};
const Table no_abort{{"rewardedVideo show_video_aborted", ""}};
const Table no_error{{"rewardedVideo show_video_error", ""}};
const Table no_video_click{{"rewardedVideo clicked", ""}};
// Some networks say "cancelled" where others say "aborted", so this is used together with
// `no_abort`.
const Table cancels{{"rewardedVideo show_video_cancelled", "video_event playback_ended false / rewarded_cancelled"}};
const Table closes{{"rewardedVideo closed", "video_event closed / rewarded_closed"}};

// Native ads raise core events but no action, so nothing follows the slash.
const Table admob{
    {"native_ad loaded", "native_ad_event preload true / "},
    {"native_ad noads", "native_ad_event preload false why / "},
    {"native_ad opened", "native_ad_event displayed / "},
    {"native_ad closed", "native_ad_event closed / "},
};
// Complete in itself, not laid over the general tables. Loaded and failed are only counted here
// and raise no core event, so the answer to a load must not be expected from these words.
const Table appodeal{
    {"interstitial loaded", " / interstitial_loaded"},
    {"interstitial failed", " / interstitial_noads"},
    {"interstitial closed", "interstitial_event closed / interstitial_closed"},
    {"interstitial clicked", " / interstitial_clicked"},
    {"rewardedVideo loaded", " / rewarded_loaded"},
    {"rewardedVideo failed", " / rewarded_noads"},
    {"rewardedVideo playbackBegan", "video_event displayed / rewarded_displayed"},
    {"rewardedVideo playbackEnded", "video_event playback_ended true / rewarded_finished"},
    {"rewardedVideo clicked", " / rewarded_clicked"},
    {"banner loaded", " / banner_loaded"},
    {"banner failed", " / banner_noads"},
    {"banner clicked", " / banner_clicked"},
};
// Fyber uses longer words for the end of an interstitial. An error while showing reaches the core
// as "closed", so that the show still comes to an end, and only the action tells the two apart.
const Table fyber{
    {"interstitial closed", ""},
    {"interstitial clicked", ""},
    {"interstitial show_interstitial_closed", "interstitial_event closed / interstitial_closed"},
    {"interstitial show_interstitial_error", "interstitial_event closed / interstitial_error"},
    {"interstitial show_interstitial_clicked", " / interstitial_clicked"},
};
// A video start is announced as "opened" in place of the general word.
const Table ironsource{
    {"rewardedVideo show_video_started", ""},
    {"rewardedVideo opened", "video_event displayed / rewarded_displayed"},
};
// Also complete in itself: a failed load is "failed", without info, and the playback ends with
// "reward". The panel is a fourth ad type, which no other table here has.
const Table kidoz{
    {"interstitial loaded", "interstitial_event preload true / interstitial_loaded"},
    {"interstitial failed", "interstitial_event preload false / interstitial_noads"},
    {"interstitial closed", "interstitial_event closed / interstitial_closed"},
    {"rewardedVideo loaded", "video_event preload true / rewarded_loaded"},
    {"rewardedVideo failed", "video_event preload false / rewarded_noads"},
    {"rewardedVideo displayed", "video_event displayed / rewarded_displayed"},
    {"rewardedVideo reward", "video_event playback_ended true / rewarded_finished"},
    {"banner loaded", "banner_event show true / banner_loaded"},
    {"banner failed", "banner_event show false / banner_noads"},
    {"panelView loaded", "panel_event preload true / panel_loaded"},
    {"panelView failed", "panel_event preload false / panel_noads"},
    {"panelView displayed", "panel_event displayed / panel_displayed"},
    {"panelView closed", "panel_event closed / panel_closed"},
};
// An interstitial ends with "finished", and the general "closed" and "clicked" must have no
// effect.
const Table unityads{
    {"interstitial closed", ""},
    {"interstitial clicked", ""},
    {"interstitial finished", "interstitial_event closed / interstitial_closed"},
};

// The order within a list counts, with the special tables after the general ones. For unityads the
// general "interstitial opened" is emptied by `says_displayed`, which adds "interstitial
// displayed"; `no_info` then takes "why" off the no-fill, and the network's own table moves the
// close from "closed" to "finished".
const std::map<std::string, std::vector<Table>> networks{
    {"adcolony", {interstitials, videos}},
    {"admob", {interstitials, videos, banners, admob}},
    {"applovin", {interstitials, videos, says_displayed, no_abort, cancels}},
    {"appodeal", {appodeal, says_displayed}},
    {"avocarrot", {interstitials, videos, banners, says_displayed, no_error}},
    {"chartboost", {interstitials, videos, no_info}},
    {"fyber", {interstitials, videos, banners, says_displayed, no_video_click, fyber}},
    {"huawei", {interstitials, videos, says_displayed, no_abort, cancels}},
    {"inmobi", {interstitials, videos, banners}},
    {"ironsource", {interstitials, videos, closes, ironsource}},
    {"kidoz", {kidoz, says_displayed, closes}},
    {"mobvista", {interstitials, videos}},
    {"mytarget", {interstitials, videos, banners}},
    {"onemobile", {interstitials, banners}},
    {"smaato", {interstitials, videos, banners}},
    {"startapp", {interstitials, videos, banners}},
    {"superawesome", {interstitials, videos, says_displayed, no_abort, closes}},
    {"unityads", {interstitials, videos, says_displayed, no_info, no_error, no_video_click, unityads}},
    {"vungle", {interstitials, videos}},
};

TEST(AdapterEvents, EachNetworkUnderstandsItsOwnWordsAndNobodyElses) {
    test::expect_a_row_for_every_network(networks, [](const auto& row) { return row.first; });
    // Words that a network's own tables remove are collected too, so it is also tested that the
    // network ignores them.
    std::set<std::string> every_word;
    std::map<std::string, Table> expected;
    for (const auto& [provider, tables] : networks) {
        for (const Table& table : tables) {
            for (const auto& [word, outcome] : table) {
                every_word.insert(word);
                // Assignment is what lets a later table win; `emplace` would keep the first entry.
                expected[provider][word] = outcome;
            }
        }
    }
    AdapterRig rig;
    for (auto& [provider, outcomes] : expected) {
        rig.start(provider);
        for (const std::string& word : every_word) {
            // The word is split at its first blank: "rewardedVideo clicked" becomes the type
            // "rewardedVideo" and the status "clicked".
            const auto blank = word.find(' ');
            // Clears the actions of the previous word; the answers were already emptied by
            // `take_answers`.
            rig.forget_events();
            rig.raise(word.substr(0, blank), word.substr(blank + 1), {{"info", "why"}});
            // An unknown word is looked up with `[]`, which inserts an empty outcome, so
            // `outcomes` cannot be const. Empty stands for neither event nor action, which the
            // left side writes as a lone " / ".
            EXPECT_EQ(fmt::format("{} / {}", fmt::join(rig.take_answers(), ","), fmt::join(rig.actions(), ",")),
                      outcomes[word].empty() ? " / " : outcomes[word])
                << provider << ": " << word;
        }
    }
}

TEST(AdapterEvents, ForeignAndMalformedEventsAreIgnored) {
    AdapterRig rig;
    rig.start("admob");
    const Json good{{"provider", "admob"}, {"type", "interstitial"}, {"status", "loaded"}};
    // The content is right for admob, but it arrives under the event name of another network.
    rig.native("VungleEvent", good);
    for (const char* field : {"provider", "type", "status"}) {
        // Each field in turn becomes null, a number, a foreign word and an array around its right
        // value, so neither a wrong type nor a wrong text may raise an event or throw.
        for (const Json& bad : {Json(), Json(1), Json("vungle"), Json::array({good[field]})}) {
            Json fields = good;
            fields[field] = bad;
            rig.native("AdmobEvent", fields);
        }
    }
    // Here the payload as a whole is an array and has no fields to look up.
    rig.native("AdmobEvent", Json::array({1}));
    EXPECT_THAT(rig.answers, IsEmpty());

    rig.start("kidoz");
    // Kidoz is the exception and does not go by the provider field. `raise` leaves "anyone" in
    // place, and `take_answers` still expects the core event to name kidoz.
    rig.raise("rewardedVideo", "reward", {{"provider", "anyone"}});
    EXPECT_THAT(rig.take_answers(), ElementsAre("video_event playback_ended true"));
}

TEST(AdapterEvents, TheHouseAdsHearOnlyTheirOwnInterstitials) {
    AdapterRig rig;
    services::ParentalGate gate(rig.shell);
    lib_ads::house::HouseAds house(rig.shell, rig.utils, gate);
    house.init({});
    const Json own{{"provider", "zenori"}, {"type", "interstitial"}, {"status", "loaded"}};
    // Each round spoils one field and leaves the others right, so provider and type are shown to
    // be checked separately.
    for (const auto& [field, other] : {std::pair{"provider", "admob"}, {"type", "banner"}}) {
        Json fields = own;
        fields[field] = other;
        rig.native("ZenoriAdsEvent", fields);
    }
    // Right fields under the wrong event name must be ignored as well.
    rig.native("AdmobEvent", own);
    EXPECT_THAT(rig.answers, IsEmpty());
    // The same fields under the right name do get through, which shows that the silence before was
    // due to what had been changed.
    rig.native("ZenoriAdsEvent", own);
    EXPECT_THAT(rig.answers, testing::SizeIs(1));
}

TEST(AdapterEvents, AreDumpedAndPassedOnWhole) {
    AdapterRig rig;
    // The label at the head of the dump is each adapter's own wording and does not follow from the
    // provider key: fyber and mobvista have "NATIVE" in theirs, the other two do not.
    for (const auto& [provider, label] : {std::pair{"admob", "ADMOB ADS EVENT:"},
                                          {"unityads", "UNITY ADS EVENT:"},
                                          {"fyber", "FYBER NATIVE ADS EVENT:"},
                                          {"mobvista", "MOBVISTA NATIVE ADS EVENT:"}}) {
        rig.start(provider);
        // No adapter knows the field "extra", so it can only arrive if the event is passed on as a
        // whole.
        rig.raise("interstitial", "loaded", {{"extra", 7}});
        EXPECT_THAT(rig.log_lines(), testing::Contains(fmt::format("{}    [extra] => 7", label)));
        // `start` clears the answers, so the first one belongs to this provider.
        EXPECT_EQ(rig.answers.at(0)._event->at("extra"), 7);
        EXPECT_EQ(rig.answers.at(0)._event->at("name"), test::event_of(provider));
    }
}

TEST(AdapterEvents, SomeNetworksAreReadyFromALoadedVideoUntilItsShow) {
    AdapterRig rig;
    for (const char* provider : {"fyber", "mytarget", "smaato"}) {
        SCOPED_TRACE(provider);
        auto& adapter = rig.start(provider);
        EXPECT_FALSE(adapter.is_rewarded_video_ready({}));
        rig.raise("rewardedVideo", "loaded");
        // A no-fill for another ad type must leave the remembered video alone.
        rig.raise("interstitial", "noads");
        EXPECT_TRUE(adapter.is_rewarded_video_ready({}));
        // The show uses the video up, without waiting for an event from the plug-in.
        adapter.show_rewarded_video({});
        EXPECT_FALSE(adapter.is_rewarded_video_ready({}));
    }
}

/// Otherwise the ad library would wait for ever on the desktop. The host keeps its own list of the networks, so this
/// also holds the two lists together.
TEST(AdapterEvents, TheDesktopsStandInsAnswerEveryLoadWithANoFillThatItsAdapterUnderstands) {
    // Fyber is tried on itunes here and once more on play, with all the listed networks, in the
    // loop below.
    std::vector<std::pair<shell::Edition, std::string_view>> cases{{shell::Edition::itunes, "fyber"}};
    for (const auto& network : lib_ads::adapters::listed_networks()) {
        cases.emplace_back(shell::Edition::play, network.key);
    }
    test::Rig rig;
    const test::TemporaryDirectory folder;
    host::StandIns stand_ins(folder.path() / "calls.log");
    engine::Engine desktop({rig.device, rig.graphics, rig.mixer, rig.transport, stand_ins}, {}, 1);
    int no_fills = 0;
    // Adds one for each ad event without success and nothing for a successful one.
    const auto listening = desktop.bus.listen<lib_ads::AdEvent>([&](const auto& event) { no_fills += !event.success; });
    std::vector<engine::NativeEvent> raised;
    const auto hearing = desktop.bus.listen<engine::NativeEvent>([&](const auto& event) { raised.push_back(event); });

    for (const auto& [edition, provider] : cases) {
        SCOPED_TRACE(provider);
        // Shell, utility and adapter live for one round only, so no adapter from an earlier round
        // is left to answer.
        shell::Shell shell(desktop, shell::make_settings(edition, false, rig.device.info()));
        const lib_ads::AdsUtils utils(shell);
        const auto adapter = lib_ads::make_network_adapter(provider, shell, utils);
        adapter->init(test::full_params);
        // Whatever `init` has raised is dropped, so that only the answers to the operations are
        // counted.
        no_fills = 0;
        raised.clear();
        test::run_offered_operations(*adapter, test::full_hook);
        desktop.poll();
        const auto loads = {Operation::load_interstitial, Operation::load_video, Operation::load_rewarded_video,
                            Operation::load_banner};
        // One no-fill is due for each kind of load offered: three for admob, with interstitial,
        // rewarded video and banner. A larger number would mean that a load was answered twice or
        // a show was answered as well.
        EXPECT_EQ(no_fills, std::ranges::count_if(loads, [&](Operation load) { return adapter->offers(load); }));
        for (const engine::NativeEvent& event : raised) {
            if (event.fields.contains("status")) {  // an answer to a load
                // Compares the host's own list with the adapters' listing: a different event name
                // or provider key on one side fails here.
                EXPECT_EQ(event.name, test::event_of(provider));
                EXPECT_EQ(event.fields.at("provider"), Json(provider));
            }
        }
    }
}

}  // namespace
