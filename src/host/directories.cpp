/*
 * Works out where resources and user data lie, and makes the folders that are written to. Asking
 * for a path creates nothing; only prepare_directories and TemporaryDirectory do.
 */
#include "host/directories.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

fs::path make_directory(const fs::path& path) {
    std::error_code error;
    // A folder that already exists is no error, so later runs pass.
    fs::create_directories(path, error);
    if (error) {
        throw std::system_error(error, "cannot make the folder " + path.string());
    }
    return fs::absolute(path);
}

fs::path data_home() {
    // An empty or relative value is passed over in favour of HOME.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && fs::path(home).is_absolute()) {
        return home;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share";
    }
    throw std::runtime_error("there is no home folder to keep the game's data in; name one with --data-dir");
}

}  // namespace

fs::path resource_directory() {
    // The first parent drops the file name, the second its folder: /opt/game/bin/run gives
    // /opt/game/resources.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

fs::path user_data_directory(std::string_view edition) {
    return data_home() / "quendalo" / edition;
}

engine::Directories prepare_directories(const fs::path& resources, const fs::path& data_dir) {
    // Checked first, so that missing resources leave no new folders behind.
    if (!fs::is_directory(resources)) {
        throw std::runtime_error("the pictures and sounds are missing: there is no folder " + resources.string());
    }
    return {resources, make_directory(data_dir / "documents"), make_directory(data_dir / "temporary")};
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "quendalo-XXXXXX";
    // Writes the chosen name over the six X's in place.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is dropped.
    fs::remove_all(path_, ignored);
}

}  // namespace host
