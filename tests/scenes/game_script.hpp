#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenes {

/// A moment of a game whose screen is compared with a stored picture.
struct Check {
    std::string name;
    std::filesystem::path shot;  ///< the screen at full size
    /// Left, top, width and height in pixels of the part compared, for a small thing looked at closely; empty for all.
    std::vector<int> part;
};

/// What a game script brought about.
struct Played {
    std::vector<Check> checks;
    /// One line for each sound, audio call, plug-in call, request, link, alert and system call, with its virtual time.
    std::string transcript;
    /// Refused commands, unhandled errors and a halted engine, each with the line of the script.
    std::vector<std::string> faults;
};

/// Plays a game script through `quendalo-drive`, writing its shots into `work`.
///
/// A script is the driver's commands, one a line, and these of its own:
///
///     options ARGUMENTS            the driver's options, as the shell reads them (first, and once)
///     serve TEXT STATUS FILE [TYPE]
///                                  from now on, answers each request whose URL holds TEXT with FILE, which lies
///                                  beside the script; of the lines whose TEXT a URL holds, the latest answers
///     serve TEXT fail              the same, with a network error
///     touch FILE[@FRAME] [DX DY]   taps the middle of the frontmost picture of that file, moved by DX, DY
///     touch-text TEXT              taps the middle of the frontmost text that reads TEXT
///     check NAME                   compares the screen with the stored picture NAME
///     check NAME LEFT TOP W H      compares only that part of it, in pixels, more closely
///     frames MS N NAME [LEFT TOP W H]
///                                  N checks MS apart, NAME_1 to NAME_N: every frame of an animation
///
/// Blank lines and those that start with "#" are skipped.
Played play(const std::filesystem::path& script, const std::filesystem::path& work);

}  // namespace scenes
