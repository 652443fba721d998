/*
 * Turns a table into one flat text and back. Saving writes a record for each plain value, and for
 * each entry of a sub-table one that repeats the outer key. Loading cuts the text at the record
 * ends and each piece at its marks. The format stores no types, so they are worked out from the
 * text: a string "12" or "true" comes back as a number or a bool.
 */
#include "shell/load_save.hpp"

#include <algorithm>

#include "engine/core/text.hpp"

namespace shell {
namespace {

constexpr std::string_view record_end = "~";
constexpr std::string_view sub_key_mark = ":";
constexpr std::string_view value_mark = "<=>";

std::string key_text(const KeyValues::Key& key) {
    // Both alternatives convert to `Scalar`, which gives keys the same text form as values.
    return std::visit([](const auto& alternative) { return text_of(alternative); }, key);
}

std::string record(const KeyValues::Key& key, const Scalar& value) {
    return fmt::format("{}{}{}{}", key_text(key), value_mark, text_of(value), record_end);
}

KeyValues::Key restore_key(const std::string& text) {
    if (const auto number = engine::parse_number(text)) {
        return *number;
    }
    return text;
}

Scalar restore_value(const std::string& text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    return std::visit([](const auto& alternative) { return Scalar(alternative); }, restore_key(text));
}

template <class Map>
void read_record(std::string_view text, Map& into) {
    if (const auto parts = split(text, value_mark); parts.size() >= 2) {
        into[restore_key(parts[0])] = restore_value(parts[1]);
    }
}

void read_sub_record(std::string_view text, KeyValues& into) {
    const auto parts = split(text, sub_key_mark);
    if (parts.size() < 2) {
        return;
    }
    auto& entry = into.entries[restore_key(parts[0])];
    // A plain value under the same key gives way to the sub-table, while a sub-table from an
    // earlier record is added to: "a:x<=>1~a:y<=>2~" fills one table with x and y.
    if (!std::holds_alternative<KeyValues::SubTable>(entry)) {
        entry.emplace<KeyValues::SubTable>();
    }
    read_record(parts[1], std::get<KeyValues::SubTable>(entry));
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        // An empty separator makes the whole text one piece. When no separator is left, `find`
        // answers npos, which `min` turns into the end of the text.
        const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        // `end` is 0 only for a separator at the very start. With "," the text ",a,,b," gives "a",
        // "" and "b"; the loop ends before an empty last piece.
        if (end > 0) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + separator.size();
    }
    return pieces;
}

std::optional<double> KeyValues::number(const Key& key) const {
    const auto found = entries.find(key);
    const Scalar* value = found == entries.end() ? nullptr : std::get_if<Scalar>(&found->second);
    // `get_if` answers null for a null pointer, so a missing key and a sub-table need no check of
    // their own.
    const double* number = std::get_if<double>(value);
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

bool LoadSave::Save(const KeyValues& table, std::string_view filename) {
    std::string text;
    for (const auto& [key, entry] : table.entries) {
        if (const Scalar* value = std::get_if<Scalar>(&entry)) {
            text += record(key, *value);
            continue;
        }
        for (const auto& [inner_key, value] : std::get<KeyValues::SubTable>(entry)) {
            text += fmt::format("{}{}{}", key_text(key), sub_key_mark, record(inner_key, value));
        }
    }
    return files_.write(filename, text);
}

std::optional<KeyValues> LoadSave::Load(std::string_view filename, engine::Directory directory) const {
    const auto text = files_.read(filename, directory);
    if (!text) {
        log_.print("No data to load yet.");
        return std::nullopt;
    }
    KeyValues table;
    for (const std::string& piece : split(*text, record_end)) {
        if (piece.find(sub_key_mark) == std::string::npos) {
            read_record(piece, table.entries);
        } else {
            read_sub_record(piece, table);
        }
    }
    return table;
}

}  // namespace shell
