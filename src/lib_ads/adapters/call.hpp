#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "lib_ads/hook_entry.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace lib_ads::adapters {

/// What the arguments of a call are read from, at the moment of the call.
struct Sources {
    const shell::Shell& shell;
    const AdsUtils& utils;
    const HookEntry& hook;     ///< during `init` it holds the identifiers of `params`
    const InitParams& params;  ///< empty outside `init`
    std::string_view plugin;   ///< the load name of the network's plug-in
};

/// One argument of a plug-in call: a constant, or a way to read it. Null stands for an absent argument.
class Arg {
public:
    using Reader = engine::Json (*)(const Sources&);

    Arg(Reader reader);
    Arg(std::string text);
    Arg(const char* text) : Arg(std::string(text)) {}
    Arg(std::same_as<bool> auto flag) : Arg(flag ? yes : no) {}

    friend Arg need(Arg arg);

    [[nodiscard]] engine::Json read(const Sources& sources) const;
    [[nodiscard]] bool is_lacking(const Sources& sources) const;

private:
    static engine::Json yes(const Sources&);
    static engine::Json no(const Sources&);

    std::function<engine::Json(const Sources&)> read_;
    bool needed_ = false;
};

/// The same argument, without which the call is not made.
Arg need(Arg arg);

// The arguments that several networks take.
engine::Json absent(const Sources&);
/// A listener: the plug-in raises native events that bear its own load name.
engine::Json listener(const Sources& from);
engine::Json pid(const Sources& from);
engine::Json sid(const Sources& from);
engine::Json tid(const Sources& from);
/// The `sid` of each of the network's entries; a single text is split at its commas.
engine::Json sid_list(const Sources& from);
engine::Json y_align(const Sources& from);      ///< "top" when absent
engine::Json banner_size(const Sources& from);  ///< the hook's `size`; "small" when absent
engine::Json orientation(const Sources& from);
engine::Json debug_mode(const Sources& from);
engine::Json test_mode(const Sources& from);
engine::Json gdpr_consent(const Sources& from);
engine::Json gdpr_request(const Sources& from);

/// A call on a plug-in. One that the plug-in does not offer is skipped.
struct Call {
    std::string_view name;  ///< empty: no call
    std::vector<Arg> args;
    std::string_view if_not_offered;  ///< a debug line

    [[nodiscard]] bool has_identifiers(const Sources& sources) const;
    [[nodiscard]] engine::Json arguments(const Sources& sources) const;
};

}  // namespace lib_ads::adapters
