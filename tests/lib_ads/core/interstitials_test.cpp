/*
 * Checks how interstitials are chosen, loaded, timed and counted. A settings document becomes a
 * road map of entries; the unit walks along it, asks one network at a time to load and moves on
 * when that one refuses or cannot load at all. The tests play the networks by filling, refusing or
 * staying silent, and the player by watching the ad to its end. Ads are then compared either as a
 * list of network calls or as a string with one letter per ad. Random runs at the end mix all of
 * this and check only that ads keep their distance.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Can be used without the fixture: a test that goes through several cases makes a new one for
// each, so that no caps or counters are carried over.
class InterstitialRig : public LibraryRig {
public:
    /// The placements of the next ads, when every load is filled and every chance is taken.
    std::string sequence(int ads_wanted) {
        std::string shown;
        // Ten turns for each wanted ad is the upper limit, so a rule that blocks all ads gives a
        // text that is too short instead of an endless loop.
        for (int turn = 0; turn < 10 * ads_wanted && std::ssize(shown) < ads_wanted; ++turn) {
            fill();
            if (ads->interstitials.is_interstitial_available() && show()) {
                // Every entry used with this function needs a pid, because value() throws when
                // there is none.
                shown += last_show.pid.value();
                watch();
            }
            wait(1s);
        }
        return shown;
    }
};

class InterstitialTest : public testing::Test, public InterstitialRig {};

Json placed(const char* pid, const char* provider, Json more = Json::object()) {
    more["pid"] = pid;
    return entry(provider, more);
}

TEST_F(InterstitialTest, TheBuiltInSettingsAlternateHouseAndNetwork) {
    launch();
    fail(settings_path);
    const auto show_at = [&](const char* hook) { return ads->interstitials.show_interstitial(hook); };
    // Pins a load to the millisecond: nothing may be called up to 1 ms before the time, and the
    // call has to come in the last one.
    const auto next_call_after = [&](engine::Duration time) {
        wait(time - 1ms);
        EXPECT_THAT(calls(), IsEmpty());
        wait(1ms);
        return calls();
    };

    const Serving& serving = ads->serving;
    const PerUnit<Seconds> first_preloads{{8s, 6s, 2s, 6s}};
    EXPECT_EQ(serving.preload_after_time.values, first_preloads.values) << "each a second later, for the two starts";
    for (const Unit unit : all_units) {
        EXPECT_EQ(serving.has_preload_timer(unit), unit == Unit::interstitial) << name_of(unit);
    }
    // The two networks start a second apart. At 999 ms only the house network has been
    // initialised, and 1 ms later admob follows.
    wait(999ms);
    ASSERT_EQ(networks["zenori"].inits.size(), 1U);
    const InitParams& house = networks["zenori"].inits[0];
    EXPECT_TRUE(house.tid && house.pid == house.tid && house.sid == house.tid);
    EXPECT_THAT(networks["admob"].inits, IsEmpty());
    wait(1ms);
    EXPECT_EQ(networks["admob"].inits.at(0).tid, "");
    EXPECT_FALSE(show_at("step_5"));
    const std::string house_load = "load " + *house.pid;
    // 1 s has passed already, so this is 8 s after the start, the first preload time listed above.
    EXPECT_THAT(next_call_after(7s), ElementsAre(house_load));
    fill();

    EXPECT_FALSE(show_at("step_5")) << "the first opportunity";
    // The load came at 8 s, so this makes 119 s. An ad is allowed from 120 s on, and then only at
    // a hook that the settings list, which home_button is not.
    wait(111s);
    EXPECT_FALSE(show_at("step_5")) << "119 s after the start";
    wait(1s);
    EXPECT_FALSE(show_at("home_button"));
    EXPECT_TRUE(show_at("step_5"));
    EXPECT_THAT(calls(), ElementsAre("show " + *house.pid));
    wait(30s);
    watch();
    // The next load comes 1 s after the close, and it is the network's turn after the house ad.
    next_call_after(1s);
    EXPECT_EQ(last_load.p, "admob");
    fill();

    // With the second just waited this makes 119 s. The gap runs from the close of the last ad and
    // not from its show, which was 30 s earlier.
    wait(118s);
    EXPECT_FALSE(show_at("minigame_puzzle")) << "119 s after the close";
    wait(1s);
    EXPECT_TRUE(show_at("minigame_puzzle"));
    EXPECT_EQ(read_json("lib_ads_data.json")["last_suspend"], device.wall_clock());
    calls();
    watch();
    EXPECT_THAT(next_call_after(2s), ElementsAre(house_load));
}

TEST_F(InterstitialTest, OnlyAnEntryThatAsksForItIsShownAtTheFirstOpportunity) {
    networks["admob"].answers_at_once = true;
    serve(document({entry("admob", {{"s", 1}, {"cap", 5}})}));
    EXPECT_TRUE(show(false));
    // The entry has s set to 1 and may therefore use the first opportunity. After that only a
    // second passes, so the unforced show is refused for coming too soon.
    watch();
    wait(1s);
    EXPECT_FALSE(show(false));
    // Force lifts the waiting time but neither the list of hooks nor the need for a loaded ad, as
    // this line and the last one show.
    EXPECT_FALSE(ads->interstitials.show_interstitial("elsewhere", {.force = true}));
    EXPECT_TRUE(show(true));
    EXPECT_FALSE(show(true)) << "nothing is loaded any more";
}

TEST(InterstitialOrder, FollowsCapsGroupsAndTheHouseSlot) {
    // In the first case a has a cap of 2 and b the default of 1, which gives aab. In the second
    // the house ad takes the third place and a's run of three goes on after it: aaHa, then b.
    // Entries with the same mid stand in for one another, so b is never reached in the third. With
    // fpe 1 and cap 2, a is shown once in the first round and twice from then on. In the last case
    // H follows its own cap instead of the third place.
    const std::vector<std::pair<std::vector<Json>, std::string>> cases{
        {{placed("a", "admob", {{"cap", "2"}}), placed("b", "vungle")}, "aabaab"},
        {{placed("a", "admob", {{"cap", 3}}), placed("b", "vungle"), placed("H", "zenori")}, "aaHabaa"},
        {{placed("a", "admob", {{"mid", 3}}), placed("b", "vungle", {{"mid", 3}}), placed("c", "kidoz")}, "acac"},
        {{placed("a", "admob", {{"cap", 2}, {"fpe", 1}}), placed("b", "vungle")}, "abaaba"},
        {{placed("a", "admob", {{"cap", 2}, {"fpe", 1}})}, "aaaa"},
        {{placed("a", "admob", {{"ty", "interstitial_video"}}), placed("H", "zenori", {{"cap", 2}})}, "aHHaHH"},
    };
    for (const auto& [entries, expected] : cases) {
        InterstitialRig rig;
        rig.serve(document(entries));
        EXPECT_EQ(rig.sequence(static_cast<int>(expected.size())), expected) << Json(entries);
    }
}

TEST_F(InterstitialTest, WithoutTheSlotRuleAHouseAdIsAnEntryLikeAnyOther) {
    apply(document({placed("a", "admob", {{"cap", 3}}), placed("H", "zenori")}));
    // With the mode switched off, H waits until a has had its three ads and comes fourth. With the
    // slot rule it would be third.
    ads->interstitials.set_xp_counted_mode(false);
    wait(8s);
    EXPECT_EQ(sequence(5), "aaaHa");
}

TEST_F(InterstitialTest, NoFillWalksOnAtOnceThenBacksOff) {
    networks["zenori"].answers_at_once = networks["admob"].answers_at_once = false;
    serve(document({entry("zenori"), entry("admob")}));
    EXPECT_THAT(calls(), ElementsAre("load zenori", "load admob"));
    // A refusal rests an entry for 90 s while the unit walks again after 45 s, so that walk asks
    // nobody and the one at 90 s asks both.
    wait(89s);
    EXPECT_THAT(calls(), IsEmpty()) << "the walk after 45 s finds both still resting";
    wait(1s);
    EXPECT_THAT(calls(), ElementsAre("load zenori", "load admob"));
}

TEST_F(InterstitialTest, BackfillServesAHouseAdOffItsSlotUntilANetworkFills) {
    serve(document({placed("a", "admob", {{"cap", 2}}), placed("b", "vungle"), placed("H", "zenori", {{"cap", 9}})}));
    // Both networks refuse, so the house ad is loaded although this is not its place. It stays the
    // only choice for two ads.
    fill(false);
    fill(false);
    EXPECT_THAT(calls(), ElementsAre("load a", "load b", "load H"));
    EXPECT_EQ(sequence(2), "HH");
    wait(60s);
    // After another minute one more H comes first, then a fills again and uses its cap of 2, and H
    // returns at its regular place.
    EXPECT_EQ(sequence(4), "HaaH");
}

TEST_F(InterstitialTest, OnlyTheAwaitedAnswerCounts) {
    networks["unityads"].lacks = {Operation::load_interstitial};
    serve(document({entry("admob"), entry("unityads"), entry("vungle")}));
    // Admob is the one being waited for. An answer from another network, or from admob for another
    // unit, must not make an ad available.
    raise(Unit::interstitial, "vungle", AdAction::preload, true);
    raise(Unit::video, "admob", AdAction::preload, true);
    EXPECT_FALSE(show()) << "walks on from the silent network to one that cannot load";
    // Too late: the walk has moved on to vungle, so admob's answer no longer counts and its ad is
    // not shown.
    raise(Unit::interstitial, "admob", AdAction::preload, true);
    EXPECT_FALSE(ads->interstitials.is_interstitial_available());
    EXPECT_FALSE(show());
    fill();
    EXPECT_TRUE(show());
    fill(false);
    EXPECT_THAT(calls(), ElementsAre("load admob", "load vungle", "show vungle"));
}

TEST_F(InterstitialTest, AWalkEndsWhenTheSlotMovesOntoAHouseAdThatCannotLoad) {
    networks["zenori"].lacks = {Operation::init};
    serve(document({entry("admob"), entry("zenori")}));
    // A displayed ad that this unit did not show itself still moves the count on, so that the next
    // place belongs to the house ad. That one cannot start, and the walk must come back to admob
    // and stop there.
    raise(Unit::interstitial, "admob", AdAction::displayed);
    EXPECT_FALSE(show());
    EXPECT_THAT(calls(), ElementsAre("load admob", "load admob"));
}

TEST_F(InterstitialTest, ALongRoadMapOfInstantRefusalsDoesNotExhaustTheStack) {
    constexpr std::size_t length = 20'000;
    networks["admob"].answers_at_once = false;
    apply(document({entry("admob")}));
    auto& hooks = ads->serving.road_map[Unit::interstitial].hooks;
    // The list is lengthened before the first preload at 7 s. Admob refuses inside the load call,
    // so a walk in which every refusal started the next load from within would nest 20,000 calls
    // deep.
    hooks.resize(length, HookEntry(hooks.front()));
    wait(7s);
    EXPECT_EQ(calls().size(), length);
}

TEST_F(InterstitialTest, MilestonesAreReportedOnceAndLeaveHouseAdsOut) {
    // The stored count is 3. Of the first three displays only admob's counts, which gives 4 and no
    // report. The next makes 5 and is reported, the one after makes 6. The last comes with logging
    // off and is not counted, so 6 is what remains in the file.
    write_document("lib_ads_data.json", R"({"ads_counter": {"cnt": 3, "ads_displayed_01": true}})");
    serve(document({entry("admob")}));
    forget_events();
    for (const char* provider : {"zenori", "admob", "zenori"}) {
        raise(Unit::interstitial, provider, AdAction::displayed);
    }
    EXPECT_THAT(plugin_calls("analytics.app"), IsEmpty());
    raise(Unit::interstitial, "admob", AdAction::displayed);
    raise(Unit::interstitial, "admob", AdAction::displayed);
    ads->ad_break.set_ads_displayed_logging(false);
    raise(Unit::interstitial, "admob", AdAction::displayed);
    EXPECT_THAT(plugin_calls("analytics.app"), ElementsAre(testing::HasSubstr("ads_displayed_05")));
    EXPECT_EQ(read_json("lib_ads_data.json")["ads_counter"],
              (Json{{"cnt", 6}, {"ads_displayed_01", true}, {"ads_displayed_05", true}}));
}

TEST_F(InterstitialTest, SceneChangesShowAnAdOnceThereHaveBeenEnough) {
    shell.settings.change_scene_max_counter = 2;
    networks["admob"].answers_at_once = true;
    apply(document({entry("admob", {{"s", 1}, {"cap", 5}})}));
    Interstitials& unit = ads->interstitials;
    EXPECT_FALSE(unit.change_scene("go")) << "not counted before the unit can serve";
    // From here the unit can serve. The first change to "go" is not enough, and "elsewhere" shows
    // nothing because an ad cannot appear there.
    wait(7s);
    EXPECT_FALSE(unit.change_scene("go"));
    EXPECT_FALSE(unit.change_scene("elsewhere"));
    EXPECT_TRUE(unit.change_scene("go"));
    watch();
    wait(120s);
    // The count starts again after an ad: it takes two changes once more, although the waiting
    // time is over.
    EXPECT_FALSE(unit.change_scene("go"));
    EXPECT_TRUE(unit.change_scene("go"));
    EXPECT_THAT(calls(), ElementsAre("load admob", "show admob", "load admob", "show admob"));
}

/// Random documents, and networks that answer at once, late or never, while the game asks at random moments.
class RandomRun : public LibraryRig {
public:
    explicit RandomRun(std::uint64_t seed) : chance_(seed), tba_(chance_.integer(1, 90)) {
        shell.settings.banners_disabled = false;
        std::vector<Json> entries(static_cast<std::size_t>(chance_.integer(1, 12)));
        std::ranges::generate(entries, [this] { return random_entry(); });
        // The list names zenori twice, so it gets two draws and loses an operation more often than
        // the others. A second hit replaces the first.
        for (const char* provider : providers) {
            if (one_in(4)) {
                networks[provider].lacks = {
                    static_cast<Operation>(chance_.integer(0, static_cast<int>(Operation::hide_panel)))};
            }
        }
        apply(document(entries, {{"tba", tba_}}));
        // The count of ads steers nothing, and saving it waits for the disk every time.
        ads->ad_break.set_ads_displayed_logging(false);
    }

    /// Answers how many ads were shown.
    int play() {
        for (int turn = 0; turn < 400; ++turn) {
            // One time in three the network stays silent, and its answer then comes from a later
            // random event or not at all. Otherwise it fills or refuses at once, with even odds.
            networks[any_provider()].answers_at_once = one_in(3) ? std::nullopt : std::optional(one_in(2));
            act();
            skip(std::chrono::milliseconds(chance_.integer(0, 6000)));
        }
        return shows_;
    }

private:
    static constexpr std::array providers{"zenori", "zenori", "admob", "vungle", "kidoz"};
    static constexpr std::array types{"interstitial",   "interstitial", "interstitial", "interstitial_video",
                                      "rewarded_video", "banner",       "panel"};

    bool one_in(int count) { return chance_.integer(1, count) == 1; }
    template <class List>
    auto any_of(const List& list) {
        // Both bounds can be drawn, hence the size less one. The list must not be empty.
        return list.at(static_cast<std::size_t>(chance_.integer(0, static_cast<int>(list.size()) - 1)));
    }
    const char* any_provider() { return any_of(providers); }

    Json random_entry() {
        return entry(any_provider(), {{"ty", any_of(types)},
                                      {"pr", chance_.integer(1, 4)},
                                      {"cap", chance_.integer(0, 3)},
                                      {"mid", chance_.integer(0, 2)},
                                      {"fpe", chance_.integer(0, 1)},
                                      {"s", chance_.integer(0, 1)}});
    }

    /// Like `wait`, but from timer to timer: nothing here moves, and the frames between would be most of the work.
    void skip(engine::Duration time) {
        while (time > 0ms) {
            const auto due = engine.scheduler.next_due();
            // Goes to the next timer but never past the time left: with 6 s to go and a timer due
            // in 2.5 s, the steps are 2.5 s and then what remains. The minimum of 1 ms keeps the
            // loop moving when a timer is already due.
            const engine::Duration step =
                due ? std::min(time, std::max<engine::Duration>(*due - engine.scheduler.now(), 1ms)) : time;
            time -= step;
            device.pass(step);
            engine.advance(step);
        }
    }

    void act() {
        // The values 6 and 7 have no case of their own, so two draws in eight ask for an ad.
        switch (chance_.integer(0, 7)) {
            case 0: watch(); break;
            case 1:
                raise(any_of(all_units), any_provider(), static_cast<AdAction>(chance_.integer(0, 5)), one_in(2));
                break;
            // Answers for the network that was asked last, which gives a late answer a good chance
            // of being the awaited one.
            case 2: raise(any_of(all_units), last_load.p, AdAction::preload, one_in(2)); break;
            case 3: ads->videos.show_video("prize"); break;
            case 4: ads->panels.show_panel(); break;
            case 5:
                suspend();
                // One return in twenty comes after two hours away. If settings are then requested
                // again, the request fails and the run goes on with the document it has.
                resume(one_in(20) ? 2h : 0h);
                if (is_pending(settings_path)) {
                    fail(settings_path);
                }
                break;
            default: ask_for_an_ad();
        }
    }

    void ask_for_an_ad() {
        if (!show(false)) {
            return;
        }
        // The first ad has nothing to be compared with. After it the distance is measured from
        // show to show: with a tba of 30, an ad at 100 s rules out another before 130 s.
        if (shows_++ > 0) {
            EXPECT_GE(device.wall_clock() - last_shown_, tba_);
        }
        last_shown_ = device.wall_clock();
    }

    // Has to stay in front of tba_: members are initialised in the order of their declaration, and
    // tba_ is drawn from this generator.
    engine::Random chance_;
    int tba_;
    int shows_ = 0;
    engine::EpochSeconds last_shown_ = 0;
};

TEST(RandomRuns, NeverHangAndNeverShowTwoAdsTooCloseTogether) {
    int shows = 0;
    // The seeds are fixed, and the trace names the one at work, so a failing run can be repeated
    // alone.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        shows += RandomRun(seed).play();
    }
    EXPECT_GT(shows, 100) << "too few ads for the runs to mean anything";
}

}  // namespace
}  // namespace lib_ads
