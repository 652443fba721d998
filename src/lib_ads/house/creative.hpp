#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "lib_ads/house/rating.hpp"

namespace lib_ads::house {

/// The folder of the documents directory that holds templates and images.
inline constexpr std::string_view cache_folder = "xpcache";

/// One ad, as the server describes it.
struct Creative {
    /// From the key that a layout's items use to the image's host and path.
    using Assets = std::map<std::string, std::string>;

    std::optional<std::string> request_id;  ///< names this serving in the statistics
    std::string template_name;
    std::optional<double> tpl_version;
    std::optional<Assets> assets;
    std::string url;
    std::optional<std::string> sku;  ///< the advertised app's store identifier
    Rating rating;
};

/// The creative in a creative answer. A value of the wrong type counts as absent.
Creative read_creative(const engine::Json& answer);

/// Where the cache keeps the file `name`; nothing unless that is a plain file name.
std::optional<std::string> cache_file(std::string_view name);

/// An image to fetch.
struct AssetFile {
    std::string path;  ///< host and path
    std::string file;  ///< in the documents directory
};

/// The variant `suffix` ("" or "-hd") of an asset; nothing unless its path ends in the plain name of a ".png" file.
std::optional<AssetFile> asset_file(std::string_view path, std::string_view suffix = {});

}  // namespace lib_ads::house
