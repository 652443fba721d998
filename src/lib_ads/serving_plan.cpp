/*
 * Turns a settings document into the plan that a build serves from. Entries are filtered first;
 * those that stay then give each provider its start parameters and each unit its road map, sorted
 * by priority.
 */
#include "lib_ads/serving_plan.hpp"

#include <algorithm>
#include <deque>
#include <ranges>

namespace lib_ads {
namespace {

struct EntryFilter {
    const shell::Settings& settings;
    const std::set<std::string>& provider_list;
    const ProviderFilter& check_provider_disabled;
    bool interstitials_disabled;

    /// Null for an entry that stays.
    [[nodiscard]] const char* reason_to_remove(const HookEntry& hook) const {
        if (!provider_list.contains(hook.p)) {
            return "no provider lib";
        }
        if (settings.banners_disabled && hook.ty == AdType::banner) {
            return "banners disabled";
        }
        if (interstitials_disabled && (hook.ty == AdType::interstitial || hook.ty == AdType::interstitial_video)) {
            return "interstitials disabled";
        }
        // A given check_provider_disabled has the last word: showAds and force_show_rewarded are
        // then not looked at.
        if (check_provider_disabled) {
            return check_provider_disabled(hook.p) ? "provider disabled" : nullptr;
        }
        const bool wanted = settings.showAds || (hook.ty == AdType::rewarded_video && settings.force_show_rewarded);
        return wanted ? nullptr : "ads disabled";
    }
};

/// A provider starts with the identifiers of its first entry, but some networks need to hear of the others too.
void add_to_start(std::vector<ProviderStart>& providers, const SettingsDocument::Entry& entry) {
    const std::string& provider = entry.hook.p;
    auto start = std::ranges::find(providers, provider, &ProviderStart::provider);
    if (start == providers.end()) {
        start = providers.insert(start, {provider, entry.ids});
    }
    InitParams& params = start->init_params;
    if (provider == "admob" && entry.hook.ty == AdType::interstitial) {
        // Each admob interstitial replaces the parameters, so the last one kept decides, whatever
        // entry came first.
        params = entry.ids;
    } else if (provider == "appodeal") {
        params.types.insert(entry.hook.ty);
    } else if (provider == "adcolony" || provider == "vungle") {
        // Two entries with sids z1 and z2 give an empty sid and a sid_list of z1, z2. The first
        // entry's sid, set on insertion, is cleared here and then added to the list like the rest.
        params.sid.reset();
        auto& zones = params.sid_list ? *params.sid_list : params.sid_list.emplace();
        if (entry.ids.sid) {
            zones.push_back(*entry.ids.sid);
        }
    }
}

}  // namespace

ServingPlan parse_settings(const SettingsDocument& document, const shell::Settings& settings,
                           const std::set<std::string>& provider_list, const ProviderFilter& check_provider_disabled,
                           const shell::DebugLog& debug) {
    ServingPlan plan;
    if (settings.showAds) {
        plan.hook_names = document.hook_names;
    }
    // hook_names must be filled before this, since an empty set rules out interstitials.
    const EntryFilter filter{settings, provider_list, check_provider_disabled, plan.hook_names.empty()};
    std::deque<const SettingsDocument::Entry*> kept;
    // Going backwards while pushing to the front keeps document order, which add_to_start needs to
    // find each provider's first entry. The pointers in kept refer into document.entries.
    for (auto entry = document.entries.rbegin(); entry != document.entries.rend(); ++entry) {
        if (const char* reason = filter.reason_to_remove(entry->hook)) {
            debug("removing hook due to {}: {} {}", reason, entry->ty, entry->hook.p);
        } else {
            kept.push_front(&*entry);
        }
    }
    for (const SettingsDocument::Entry* entry : kept) {
        add_to_start(plan.providers, *entry);
        // An entry of type other still starts its provider, but joins no road map.
        if (const HookEntry& hook = entry->hook; hook.ty != AdType::other) {
            plan.hooks[kind_of(hook.ty).unit].push_back(hook);
        }
    }
    for (auto& hooks : plan.hooks.values) {
        // Lower pr comes first: priorities 2, 1, 1 become 1, 1, 2, and the sort must be stable to
        // keep the two equal entries in document order.
        std::ranges::stable_sort(hooks, {}, &HookEntry::pr);
    }
    return plan;
}

}  // namespace lib_ads
