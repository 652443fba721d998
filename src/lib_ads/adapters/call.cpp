/*
 * Arguments of plug-in calls are kept as functions and read from `Sources` only when needed, so
 * one description of a call serves different hooks and follows the current settings and consent.
 * `has_identifiers` tells whether a needed argument reads as null, and `arguments` reads them all
 * in order. Nothing is cached between the two, so a reader may run once for each.
 */
#include "lib_ads/adapters/call.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/json.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {

using engine::Json;
using engine::json::or_null;

Arg::Arg(Reader reader) : read_(reader) {}

Arg::Arg(std::string text) : read_([text = std::move(text)](const Sources&) { return Json(text); }) {}

Json Arg::read(const Sources& sources) const {
    return read_(sources);
}

// An argument not marked by `need` is never lacking, whatever it reads as.
bool Arg::is_lacking(const Sources& sources) const {
    return needed_ && read(sources).is_null();
}

Json Arg::yes(const Sources&) {
    return true;
}

Json Arg::no(const Sources&) {
    return false;
}

Arg need(Arg arg) {
    arg.needed_ = true;
    return arg;
}

Json absent(const Sources&) {
    return nullptr;
}

Json listener(const Sources& from) {
    return from.plugin;
}

Json pid(const Sources& from) {
    return or_null(from.hook.pid);
}

Json sid(const Sources& from) {
    return or_null(from.hook.sid);
}

Json tid(const Sources& from) {
    return or_null(from.hook.tid);
}

Json sid_list(const Sources& from) {
    // A list given by the caller wins over the single `sid`.
    if (from.params.sid_list || !from.params.sid) {
        return or_null(from.params.sid_list);
    }
    std::vector<std::string> pieces = shell::split(*from.params.sid, ",");
    // Empty pieces are dropped, so "a,,b" gives two entries. A text of commas alone gives an empty
    // array, not null, and so does not count as lacking.
    std::erase(pieces, "");
    return pieces;
}

Json y_align(const Sources& from) {
    return from.hook.yAlign.value_or("top");
}

Json banner_size(const Sources& from) {
    return from.hook.size.value_or("small");
}

Json orientation(const Sources& from) {
    return name_of(from.shell.settings.orientation);
}

Json debug_mode(const Sources& from) {
    return from.shell.settings.debug;
}

Json test_mode(const Sources& from) {
    return from.shell.settings.ads_test_mode;
}

Json gdpr_consent(const Sources& from) {
    return from.utils.gdpr_consent;
}

Json gdpr_request(const Sources& from) {
    return from.utils.gdpr_request;
}

bool Call::has_identifiers(const Sources& sources) const {
    return std::ranges::none_of(args, [&](const Arg& arg) { return arg.is_lacking(sources); });
}

Json Call::arguments(const Sources& sources) const {
    Json values = Json::array();
    for (const Arg& arg : args) {
        // A null is pushed like any other value, so the arguments after it keep their positions.
        values.push_back(arg.read(sources));
    }
    return values;
}

}  // namespace lib_ads::adapters
