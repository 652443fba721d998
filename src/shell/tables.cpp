/*
 * Reads and writes whole JSON values as files, passing the text between the file store and the
 * JSON coder.
 */
#include "shell/tables.hpp"

#include <stdexcept>

#include "engine/core/json.hpp"

namespace shell {

engine::Json copy_table(const engine::Json& table) {
    return table;
}

bool Tables::fileExists(std::string_view name, engine::Directory directory) const {
    if (name.empty()) {
        throw std::invalid_argument("fileName is missing");
    }
    return files_.exists(name, directory);
}

bool Tables::saveTable(const engine::Json& table, std::string_view name) {
    return files_.write(name, engine::json::encode(table));
}

std::optional<engine::Json> Tables::loadTable(std::string_view name, engine::Directory directory) const {
    const auto text = files_.read(name, directory);
    auto table = text ? engine::json::decode(*text) : std::nullopt;
    // A file that holds just null decodes well but counts as no table, so callers have a single
    // empty case to handle.
    if (table && table->is_null()) {
        table.reset();
    }
    return table;
}

}  // namespace shell
