#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/device.hpp"

namespace engine {

enum class Directory { resources, documents, temporary };

/// One path component that stays where it is put: not empty, "." or "..", and free of "/", "\" and control characters.
bool is_plain_file_name(std::string_view name);
/// What follows the last "/".
std::string_view last_path_component(std::string_view path);

/// The app's three directories. A name may hold folders ("xpcache/a.png"); one that would lead out of its directory
/// names no file. Resources cannot be written. Nothing here throws.
class Files {
public:
    explicit Files(Directories directories);

    /// A file, not a folder, that can be opened for reading.
    [[nodiscard]] bool exists(std::string_view name, Directory directory = Directory::documents) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name,
                                                  Directory directory = Directory::documents) const;
    /// All or nothing: after a failure, a crash or a power cut the file holds its old content or the new.
    [[nodiscard]] bool write(std::string_view name, std::string_view content,
                             Directory directory = Directory::documents);
    /// Whether `write` could make the file now: its folder is there and takes files.
    [[nodiscard]] bool can_write(std::string_view name, Directory directory = Directory::documents) const;
    /// Answers whether a file was removed.
    bool remove(std::string_view name, Directory directory = Directory::documents);
    /// True when the folder is there afterwards and can be entered.
    [[nodiscard]] bool make_directory(std::string_view name, Directory directory = Directory::documents);

    [[nodiscard]] std::optional<std::filesystem::path> path(std::string_view name, Directory directory) const;

private:
    [[nodiscard]] std::optional<std::filesystem::path> writable_path(std::string_view name, Directory directory) const;

    Directories directories_;
};

}  // namespace engine
