/*
 * Reads and writes files by names relative to one of three base directories. Every name is turned
 * into a path by `path`, which refuses those that are absolute or contain ".."; calls that change
 * something go through writable_path, which also refuses resources. Content passes through
 * Descriptor, so that write can flush a draft to the disk before renaming it into place. Failures
 * come back as false or an empty optional.
 */
#include "engine/io/files.hpp"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/text.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file. The standard streams cannot flush to the disk, so this goes to the system directly.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later, and the mode counts only when
    // O_CREAT makes a new file. A failed open leaves -1, which the other methods detect through
    // is_open.
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, owner_only)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (is_open()) {
            ::close(number_);
        }
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    bool flush() { return is_open() && ::fsync(number_) == 0; }

    // The system may take fewer bytes than offered, so the loop drops what was written and offers
    // the rest; EINTR only means trying again. Empty content succeeds if the file is open.
    [[nodiscard]] bool write_all(std::string_view bytes) {
        while (is_open() && !bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
            } else if (errno != EINTR) {
                return false;
            }
        }
        return is_open();
    }

    // Content is returned only once end of file is reached, so an error partway gives nullopt and
    // not a shortened text. An empty file gives an empty string.
    std::optional<std::string> read_all() {
        std::string content;
        std::array<char, 16384> buffer;
        while (is_open()) {
            const ssize_t got = ::read(number_, buffer.data(), buffer.size());
            if (got == 0) {
                return content;
            }
            if (got > 0) {
                content.append(buffer.data(), static_cast<std::size_t>(got));
            } else if (errno != EINTR) {
                break;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr mode_t owner_only = 0600;

    int number_;
};

// Tests each component between slashes: "a/b.png" passes, while "/a", "a//b" and "a/" fail because
// one component is empty.
bool stays_inside(std::string_view name) {
    for (auto slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/')) {
        if (!is_plain_file_name(name.substr(0, slash))) {
            return false;
        }
        name.remove_prefix(slash + 1);
    }
    return is_plain_file_name(name);
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           !has_control_characters(name);
}

std::string_view last_path_component(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Files::Files(Directories directories) : directories_(std::move(directories)) {
    std::error_code ignored;  // without them every write fails, and says so
    fs::create_directories(directories_.documents, ignored);
    fs::create_directories(directories_.temporary, ignored);
}

std::optional<fs::path> Files::path(std::string_view name, Directory directory) const {
    // Must come before the joins below, because joining an absolute name with `/` would replace
    // the base directory.
    if (!stays_inside(name)) {
        return std::nullopt;
    }
    switch (directory) {
        case Directory::documents: return directories_.documents / name;
        case Directory::temporary: return directories_.temporary / name;
        case Directory::resources: break;
    }
    return directories_.resources / name;
}

std::optional<fs::path> Files::writable_path(std::string_view name, Directory directory) const {
    return directory == Directory::resources ? std::nullopt : path(name, directory);
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto file = path(name, directory);
    std::error_code error;
    // The error_code overload answers false for a missing file instead of throwing.
    return file && fs::is_regular_file(*file, error) && ::access(file->c_str(), R_OK) == 0;
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    if (!exists(name, directory)) {
        return std::nullopt;
    }
    // The file may vanish after the check; the open then fails and read_all gives nullopt. The
    // temporary closes the descriptor at the end of the statement.
    return Descriptor(*path(name, directory), O_RDONLY).read_all();
}

bool Files::write(std::string_view name, std::string_view content, Directory directory) {
    const auto file = writable_path(name, directory);
    if (!file) {
        return false;
    }
    // The draft shares the target's folder because rename cannot cross file systems: "saves/a.txt"
    // is drafted as "saves/.a.txt.draft". O_TRUNC empties a draft left by an earlier crash.
    const fs::path draft = file->parent_path() / ("." + file->filename().string() + ".draft");
    Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The content must be on the disk before the rename, or a power cut could leave the final name
    // on incomplete data.
    if (!out.write_all(content) || !out.flush() || ::rename(draft.c_str(), file->c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself last. The result is ignored, since the new
    // content is already in place.
    Descriptor(file->parent_path(), O_RDONLY | O_DIRECTORY).flush();
    return true;
}

bool Files::can_write(std::string_view name, Directory directory) const {
    const auto file = writable_path(name, directory);
    std::error_code error;
    // Making the draft and renaming it need write and search permission on the folder, not on an
    // existing file.
    return file && fs::is_directory(file->parent_path(), error) &&
           ::access(file->parent_path().c_str(), W_OK | X_OK) == 0;
}

bool Files::remove(std::string_view name, Directory directory) {
    const auto file = writable_path(name, directory);
    return file && ::unlink(file->c_str()) == 0;
}

bool Files::make_directory(std::string_view name, Directory directory) {
    // One trailing slash is dropped, since stays_inside would refuse the empty last component:
    // "cache/" becomes "cache".
    if (name.ends_with('/')) {
        name.remove_suffix(1);
    }
    const auto folder = writable_path(name, directory);
    if (!folder) {
        return false;
    }
    std::error_code error;
    // The outcome is judged by the state afterwards, so a folder that already existed counts as
    // success.
    fs::create_directories(*folder, error);
    return fs::is_directory(*folder, error) && ::access(folder->c_str(), X_OK) == 0;
}

}  // namespace engine
