/*
 * Suspends each build for exactly its limit, 3600 s or 600 s in debug, and then one second longer,
 * taking new reports as the sign that the library started again.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

TEST(SuspendRules, ADebugBuildStartsTheLibraryAgainAfterTenMinutesAway) {
    for (const auto& [debug, long_away] : {std::pair{false, 3600s}, {true, 600s}}) {
        LibraryRig rig(shell::Edition::play, debug);
        rig.apply(document({entry("admob")}));
        const std::size_t starts = rig.reports.size();
        rig.suspend();
        rig.resume(long_away);
        EXPECT_EQ(rig.reports.size(), starts) << "debug " << debug;
        rig.suspend();
        rig.resume(long_away + 1s);
        EXPECT_GT(rig.reports.size(), starts) << "debug " << debug;
    }
}

}  // namespace
}  // namespace lib_ads
