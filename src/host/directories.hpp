#pragma once

#include <filesystem>
#include <string_view>

#include "engine/ports/device.hpp"

namespace host {

/// The folder "resources" beside the running executable's folder, whatever the working directory.
std::filesystem::path resource_directory();
/// Where an edition keeps its data for this user. Throws when the user has no home.
std::filesystem::path user_data_directory(std::string_view edition);
/// Makes "documents" and "temporary" in `data_dir`. Throws when that fails or `resources` is not a folder.
engine::Directories prepare_directories(const std::filesystem::path& resources, const std::filesystem::path& data_dir);

/// A fresh, private folder that is deleted with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace host
