/*
 * Checks an ad settings document and turns the edition's own list into typed entries.
 * validate_settings must accept the whole list before read_settings reads any entry, so one bad
 * entry rejects the document. Each entry is then remapped, its identifiers are taken, its par is
 * merged in and its hook is read, in that order.
 */
#include "lib_ads/settings_document.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/json.hpp"
#include "lib_ads/ad_unit.hpp"
#include "shell/load_save.hpp"

namespace lib_ads {
namespace {

using engine::Json;
using engine::json::is_set;
using engine::json::member;

/// The server tells the current version of a network's integration from a retired one by its key.
struct Renaming {
    std::string_view from;
    const char* to;
    // True when the key that the entry came with is to be kept in p_orig.
    bool keeps_origin;
};

// The table is applied once per entry, so mobvista3 becomes mobvista and is not then turned into
// mobvista_disabled.
constexpr std::array<Renaming, 4> renamings{{
    {"mobvista", "mobvista_disabled", false},
    {"mobvista3", "mobvista", true},
    {"superawesome", "superawesome_disabled", false},
    {"superawesome2", "superawesome", true},
}};

std::optional<std::string> text(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return is_set(value) ? engine::json::as_text(value) : std::nullopt;
}

std::optional<double> number(const Json& object, std::string_view key) {
    return engine::json::as_number(member(object, key));
}

bool validate_entry(Json& entry) {
    const auto priority = number(entry, "pr");
    if (!is_set(member(entry, "p")) || !is_set(member(entry, "pid")) || !priority) {
        return false;
    }
    entry["pr"] = engine::json::number(*priority);
    return is_set(member(entry, "ty"));
}

/// Answers the key that the entry had, when that is worth keeping.
std::optional<std::string> remap(Json& entry) {
    const std::string provider = text(entry, "p").value_or("");
    // A chartboost entry with a tid goes to house_provider, with the tid as both pid and sid and
    // chartboost as its origin. Without a tid it stays chartboost, as renamings does not list it.
    if (const std::string tid = text(entry, "tid").value_or(""); provider == "chartboost" && !tid.empty()) {
        entry.update({{"p", house_provider}, {"pid", tid}, {"sid", tid}});
        return provider;
    }
    const auto* renaming = std::ranges::find(renamings, provider, &Renaming::from);
    if (renaming == renamings.end()) {
        return std::nullopt;
    }
    entry["p"] = renaming->to;
    return renaming->keeps_origin ? std::optional(provider) : std::nullopt;
}

void merge_par(Json& entry) {
    const auto extras = engine::json::decode(engine::json::if_text(member(entry, "par")).value_or(""));
    if (!extras || !extras->is_object()) {
        return;
    }
    for (const auto& extra : extras->items()) {
        // The entry's own values win: pid a with a par of pid b and cap 3 ends up with pid a and
        // cap 3.
        if (!is_set(member(entry, extra.key()))) {
            entry[extra.key()] = extra.value();
        }
    }
}

HookEntry read_hook(const Json& entry) {
    HookEntry hook{.p = text(entry, "p").value_or(""),
                   .pid = text(entry, "pid"),
                   .sid = text(entry, "sid"),
                   .tid = text(entry, "tid"),
                   .ty = ad_type_named(text(entry, "ty").value_or("")),
                   .pr = number(entry, "pr").value_or(0),
                   .cap = number(entry, "cap").value_or(HookEntry::DEFAULT_CAP),
                   .mid = number(entry, "mid").value_or(0),
                   .fpe = engine::json::if_number(member(entry, "fpe")) == 1,
                   .s = number(entry, "s") == 1,
                   .yAlign = text(entry, "yAlign"),
                   .size = text(entry, "size"),
                   .banner_size = text(entry, "banner_size"),
                   .banner_width = number(entry, "banner_width"),
                   .banner_height = number(entry, "banner_height"),
                   .url_params = text(entry, "url_params")};
    // Any field that holds an object is taken as show limits under its own key, so "main":
    // {"shows_per_day": 5} gives limits["main"] a daily limit of 5 and no hourly one.
    for (const auto& field : entry.items()) {
        if (field.value().is_object()) {
            hook.limits[field.key()] = {number(field.value(), "shows_per_day"),
                                        number(field.value(), "shows_per_hour")};
        }
    }
    return hook;
}

SettingsDocument::Entry read_entry(Json entry) {
    auto origin = remap(entry);
    // Taken after remap, so that a changed pid and sid count, and before merge_par, which could
    // otherwise bring in identifiers from par.
    InitParams ids{.pid = text(entry, "pid"), .sid = text(entry, "sid"), .tid = text(entry, "tid")};
    merge_par(entry);
    HookEntry hook = read_hook(entry);
    hook.p_orig = std::move(origin);
    return {std::move(hook), std::move(ids), text(entry, "ty").value_or("")};
}

std::set<std::string, std::less<>> read_hook_names(std::string list) {
    // White space goes everywhere, inside names too: "main menu, shop" gives mainmenu and shop.
    // The parameter is an unsigned char because isspace is undefined for most negative values.
    std::erase_if(list, [](unsigned char c) { return std::isspace(c) != 0; });
    const auto pieces = shell::split(list, ",");
    std::set<std::string, std::less<>> names(pieces.begin(), pieces.end());
    names.erase("");
    return names;
}

}  // namespace

bool validate_settings(Json& document, const shell::Settings& settings) {
    const std::string edition(name_of(settings.targetPlatform));
    // Without the test for an app id, a build and a document that both lack one would compare
    // equal. The array test must come before the list is indexed. An empty list is valid.
    return settings.more_games_app_id && engine::json::if_text(member(document, "a")) == settings.more_games_app_id &&
           member(member(document, "s"), edition).is_array() &&
           std::ranges::all_of(document["s"][edition], validate_entry);
}

SettingsDocument read_settings(Json document, const shell::Settings& settings) {
    SettingsDocument read{.valid = validate_settings(document, settings), .uh = number(document, "uh").value_or(0)};
    if (!read.valid) {
        return read;
    }
    read.eu = text(document, "eu") == "1";
    read.hook_names = read_hook_names(engine::json::if_text(member(document, "h")).value_or(""));
    // An empty optional compares below 0, so a missing tba stays unset, like one of 0 or less.
    if (const auto tba = number(document, "tba"); tba > 0) {
        read.tba = tba;
    }
    const Json& own_list = member(member(document, "s"), name_of(settings.targetPlatform));
    if (!own_list.empty()) {
        // The first entry's v stands for the whole list; without one, version stays "0".
        read.version = text(own_list.front(), "v").value_or(read.version);
    }
    for (const Json& entry : own_list) {
        read.entries.push_back(read_entry(entry));
    }
    return read;
}

}  // namespace lib_ads
