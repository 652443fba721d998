/*
 * Turns the server's answer into a Creative, and turns the names and paths in it into places in
 * the cache. Both path functions go through cache_file, so whatever is not a plain file name
 * yields nothing instead of a path, and callers have to handle that case.
 */
#include "lib_ads/house/creative.hpp"

#include <fmt/core.h>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/io/files.hpp"

namespace lib_ads::house {
namespace {

using namespace engine::json;
using engine::Json;

std::optional<Creative::Assets> read_assets(const Json& paths) {
    // Servers tend to write an empty map as an empty list.
    if (!paths.is_structured()) {
        return std::nullopt;
    }
    Creative::Assets assets;
    // A list gets keys counted from 1: ["a.png", "b.png"] becomes "1" and "2". An entry that gives
    // no text is kept as an empty path, which asset_file refuses later.
    for (const auto& [key, path] : paths.items()) {
        assets[paths.is_object() ? key : std::to_string(assets.size() + 1)] = as_text(path).value_or("");
    }
    return assets;
}

std::optional<double> shown_value(const Json& record, std::string_view show, std::string_view value) {
    return is_set(member(record, show)) ? as_number(member(record, value)) : std::nullopt;
}

}  // namespace

Creative read_creative(const Json& answer) {
    const Json& record = member(answer, "assets");
    return {.request_id = as_text(member(answer, "request_id")),
            .template_name = if_text(member(record, "template")).value_or(""),
            .tpl_version = as_number(member(record, "tpl_version")),
            .assets = read_assets(member(record, "assets")),
            .url = if_text(member(record, "url")).value_or(""),
            .sku = is_set(member(record, "sku")) ? as_text(member(record, "sku")) : std::nullopt,
            .rating = {shown_value(record, "rating_show", "rating_value"),
                       shown_value(record, "users_show", "users_value")}};
}

std::optional<std::string> cache_file(std::string_view name) {
    return engine::is_plain_file_name(name) ? std::optional(fmt::format("{}/{}", cache_folder, name)) : std::nullopt;
}

std::optional<AssetFile> asset_file(std::string_view path, std::string_view suffix) {
    constexpr std::string_view extension = ".png";
    if (!path.ends_with(extension)) {
        return std::nullopt;
    }
    std::string variant(path);
    // With "-hd", "host/ads/icon.png" becomes "host/ads/icon-hd.png". The cached file keeps only
    // the last component, so assets of the same name from different folders share one file.
    variant.insert(path.size() - extension.size(), suffix);
    auto file = cache_file(engine::last_path_component(variant));
    return file ? std::optional(AssetFile{std::move(variant), *std::move(file)}) : std::nullopt;
}

}  // namespace lib_ads::house
