#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/files.hpp"
#include "shell/log.hpp"
#include "shell/scalar.hpp"

namespace shell {

/// The pieces of `text` between separators. An empty piece is kept unless it is the first or the last.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

/// What a key/value text file holds. The format has no escaping: no key or value may contain "~", ":" or "<=>".
struct KeyValues {
    using Key = std::variant<double, std::string>;
    using SubTable = std::map<Key, Scalar>;

    std::map<Key, std::variant<Scalar, SubTable>> entries;

    /// The plain value under `key`, when it is a number.
    [[nodiscard]] std::optional<double> number(const Key& key) const;
    void set(const Key& key, Scalar value) { entries[key] = std::move(value); }

    friend bool operator==(const KeyValues&, const KeyValues&) = default;
};

/// Key/value text files: records of the form "key<=>value~", or "key:inner<=>value~" for a sub-table.
class LoadSave {
public:
    LoadSave(engine::Files& files, const Log& log) : files_(files), log_(log) {}

    /// Writes into the documents directory. On failure it answers false and the old file stays.
    bool Save(const KeyValues& table, std::string_view filename);
    /// Nothing, and a line in the device log, when the file cannot be read. Broken records are skipped.
    [[nodiscard]] std::optional<KeyValues> Load(std::string_view filename,
                                                engine::Directory directory = engine::Directory::documents) const;

private:
    engine::Files& files_;
    const Log& log_;
};

}  // namespace shell
