/*
 * Pins the delays that depend on the build: the first interstitial, the retry after no fill, the
 * restart after a suspension and the age at which settings are downloaded again. Each test walks
 * through a table of builds or values and sets up a new rig for each row. Timed applies the
 * build's switches, and called_after() checks a delay to the millisecond.
 */
#include <fmt/core.h>

#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A build whose timings differ from the release build's.
struct Build {
    bool debug = false;
    bool mediated = false;  ///< through one network's mediation
    std::optional<double> preload_time_interstitial;
};

std::string name_of(const Build& build) {
    return fmt::format("debug {}, mediated {}, preload_time_interstitial {}", build.debug, build.mediated,
                       build.preload_time_interstitial.value_or(-1));
}

class Timed : public LibraryRig {
public:
    explicit Timed(const Build& build, const test::Options& options = {.device = "android-phone"})
        : LibraryRig(shell::Edition::play, build.debug, options) {
        // Set while the rig is built, before a test can launch the library.
        shell.settings.ironsource_mediation = build.mediated;
        shell.settings.preload_time_interstitial = build.preload_time_interstitial;
    }

    /// Whether the adapters are first called `time` from now, and not a millisecond sooner.
    bool called_after(engine::Duration time) {
        wait(time - 1ms);
        if (!calls().empty()) {
            return false;
        }
        wait(1ms);
        return !calls().empty();
    }
};

TEST(AdTimings, FirstInterstitialComesWhenTheBuildSays) {
    // The build's own preload time replaces the usual 7 s, but under mediation the 10 s hold even
    // when one is given.
    const std::pair<Build, engine::Duration> cases[] = {
        {{}, 7s},
        {{.preload_time_interstitial = 3}, 3s},
        {{.mediated = true}, 10s},
        {{.mediated = true, .preload_time_interstitial = 3}, 10s},
    };
    for (const auto& [build, first] : cases) {
        Timed rig(build);
        rig.apply(document({entry("admob")}));
        EXPECT_TRUE(rig.called_after(first)) << name_of(build);
    }
}

TEST(AdTimings, ANetworkThatHadNoFillIsAskedAgainOnTheFirstLoopAfterItsRest) {
    // The walk goes round every 45 s, or 5 s when mediated; a network rests 60 s after a no fill, or 10 s in debug.
    const std::pair<Build, engine::Duration> cases[] = {
        {{}, 90s},
        {{.mediated = true}, 60s},
        {{.debug = true}, 45s},
        {{.debug = true, .mediated = true}, 10s},
    };
    // In the release build the loop at 45 s falls within the 60 s rest, so the one at 90 s asks
    // again. In debug the 10 s rest is over by 45 s. Under mediation the 5 s loops meet the end of
    // the rest exactly, at 60 s and 10 s.
    for (const auto& [build, again] : cases) {
        Timed rig(build);
        rig.networks["admob"].answers_at_once = false;
        rig.serve(document({entry("admob")}));
        ASSERT_THAT(rig.calls(), SizeIs(1)) << name_of(build);
        EXPECT_TRUE(rig.called_after(again)) << name_of(build);
    }
}

TEST(AdTimings, OnlyASuspensionLongerThanTheBuildAllowsStartsTheLibraryAgain) {
    for (const auto& [build, longest] : {std::pair{Build{}, 3600s}, {Build{.debug = true}, 600s}}) {
        Timed rig(build);
        rig.networks["admob"].answers_at_once = true;
        rig.serve(document({entry("admob")}));
        const auto starts = [&] {
            // Counts pre_init alone, which is reported once per start, so other phases do not
            // disturb the numbers.
            return std::ranges::count(rig.reports, LibAdsV2Event::Phase::pre_init, &LibAdsV2Event::phase);
        };
        rig.suspend();
        rig.resume(longest);
        EXPECT_EQ(starts(), 1) << name_of(build);
        rig.suspend();
        rig.resume(longest + 1s);
        EXPECT_EQ(starts(), 2) << name_of(build);
    }
}

TEST(AdTimings, SettingsWithoutHoursBetweenDownloadsAreFetchedAtEveryStart) {
    // The next start comes an hour later, well within six hours, so 6 as number or text keeps the
    // stored copy. Zero, negative and unreadable values count like a missing one.
    const std::pair<Json, bool> cases[] = {
        {"6", false}, {6, false}, {nullptr, true}, {"0", true}, {0, true}, {-6, true}, {"soon", true},
    };
    for (const auto& [uh, again] : cases) {
        SCOPED_TRACE(testing::Message() << "uh " << uh);
        const test::TemporaryDirectory data;
        Json settings = document({entry("admob")});
        // null in the table means that the key is left out of the document, not that it is sent as
        // null.
        if (uh.is_null()) {
            settings.erase("uh");
        } else {
            settings["uh"] = uh;
        }
        {
            Timed first({}, {.device = "android-phone", .data_dir = data.path()});
            first.apply(settings);
        }
        Timed next({}, {.device = "android-phone", .data_dir = data.path(), .clock = 1'700'000'000 + 3600});
        next.launch();
        EXPECT_EQ(next.is_pending(settings_path), again);
        if (!again) {
            EXPECT_THAT(next.requested_urls(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace lib_ads
