/*
 * Compares the library's provider list with a table kept by hand, edition by edition. Whole sets
 * are compared, so a network too many fails just as a missing one does. A change to the enabled
 * networks has to be made in the table as well.
 */
#include <gtest/gtest.h>

#include "lib_ads/lib_ads_config.hpp"

namespace lib_ads {
namespace {

using shell::Edition;

/// Which networks each edition may load, written out apart from the code: 'y' on, 'n' off, '-' not named.
struct Row {
    const char* provider;
    char play;
    char amazon;
    char itunes;
};

constexpr Row table[] = {
    {"zenori", 'y', 'y', 'y'},       {"adcolony", 'y', 'y', 'n'},  {"admob", 'y', 'y', 'y'},
    {"applovin", 'y', 'n', 'y'},     {"avocarrot", 'n', 'n', '-'}, {"chartboost", 'n', 'n', 'n'},
    {"fyber", 'n', 'n', '-'},        {"inmobi", 'y', 'n', 'y'},    {"ironsource", 'y', 'n', 'n'},
    {"kidoz", 'y', 'n', 'y'},        {"mobvista", 'n', 'n', 'n'},  {"mytarget", 'n', 'n', 'n'},
    {"onemobile", 'n', 'n', '-'},    {"smaato", 'n', 'n', '-'},    {"startapp", 'n', 'n', '-'},
    {"superawesome", 'y', 'n', 'y'}, {"unityads", 'y', 'n', 'y'},  {"vungle", 'y', 'n', 'y'},
};

// An edition without a column yields '-' for each row, so its expected list is empty. The test
// treats '-' and 'n' alike, as only 'y' puts a name into the set; the difference informs the
// reader alone.
char cell_of(const Row& row, Edition edition) {
    switch (edition) {
        case Edition::play: return row.play;
        case Edition::amazon: return row.amazon;
        case Edition::itunes: return row.itunes;
        default: return '-';
    }
}

TEST(ProviderTable, EnablesExactlyTheNetworksOfEachEditionCellByCell) {
    for (const Edition edition : shell::all_editions) {
        shell::Settings settings = shell::make_settings(edition, false, {});
        settings.ads_provider_mode = "config";
        std::set<std::string> expected;
        for (const Row& row : table) {
            if (cell_of(row, edition) == 'y') {
                expected.insert(row.provider);
            }
        }
        EXPECT_EQ(provider_list(settings), expected) << name_of(edition);
    }
}

}  // namespace
}  // namespace lib_ads
