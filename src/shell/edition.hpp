#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

/// The store that a build is made for.
enum class Edition { play, itunes, amazon, windows, huawei, velmaranto };

inline constexpr std::array all_editions{Edition::play,    Edition::itunes, Edition::amazon,
                                         Edition::windows, Edition::huawei, Edition::velmaranto};

/// The edition key, as servers and files know it: "play", "itunes", ...
std::string_view name_of(Edition edition);
std::optional<Edition> edition_named(std::string_view name);

}  // namespace shell
