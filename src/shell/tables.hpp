#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "engine/io/files.hpp"

namespace shell {

/// A copy that shares nothing with `table`, at any depth.
engine::Json copy_table(const engine::Json& table);

/// JSON table files: one value to a file, written whole.
class Tables {
public:
    explicit Tables(engine::Files& files) : files_(files) {}

    /// Throws `std::invalid_argument` for an empty name.
    [[nodiscard]] bool fileExists(std::string_view name,
                                  engine::Directory directory = engine::Directory::documents) const;
    /// Writes into the documents directory. On failure it answers false and the old file stays.
    bool saveTable(const engine::Json& table, std::string_view name);
    /// Nothing when the file cannot be read or decoded.
    [[nodiscard]] std::optional<engine::Json> loadTable(
        std::string_view name, engine::Directory directory = engine::Directory::documents) const;

private:
    engine::Files& files_;
};

}  // namespace shell
