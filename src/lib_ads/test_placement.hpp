#pragma once

#include <string>
#include <string_view>

#include "engine/ports/plugins.hpp"
#include "lib_ads/hook_entry.hpp"

namespace lib_ads {

/// What the debug panels work with. `kind` is "init" or a hook type.
///
/// The identifiers come from a developer's own plug-in, whose call "placement" takes the provider key and the kind and
/// answers an object with `pid`, `sid` and `tid`. Without the plug-in the entry has none.
HookEntry test_placement(engine::Plugins& plugins, const std::string& provider, std::string_view kind);

}  // namespace lib_ads
