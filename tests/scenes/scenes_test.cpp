#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

#include "scenes/game_script.hpp"
#include "scenes/pictures.hpp"

namespace {

namespace fs = std::filesystem;

/// Each stored pixel is the mean of a square this many pixels a side, for about this many pixels across.
constexpr int stored_width = 48;
/// A part of the screen is looked at more closely.
constexpr int part_factor = 6;
/// The processor draws the same pixels on every machine; this only absorbs rounding in the filters of other builds.
constexpr int tolerance = 2;
constexpr int context_lines = 3;
constexpr int shown_larger = 6;

const fs::path source = QUENDALO_SCENES_SOURCE;
const fs::path output = QUENDALO_SCENES_OUTPUT;

bool remaking() {
    const char* remake = std::getenv("QUENDALO_REMAKE_SCENES");
    return remake && *remake && std::string(remake) != "0";
}

std::vector<std::string> games() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(source / "games")) {
        if (entry.path().extension() == ".game") {
            names.push_back(entry.path().stem());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::string& text, const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The first line where the two differ, with a few before it, as `diff` would mark them.
std::string first_difference(const std::string& expected, const std::string& actual) {
    const auto old_lines = lines_of(expected);
    const auto new_lines = lines_of(actual);
    std::size_t at = 0;
    while (at < old_lines.size() && at < new_lines.size() && old_lines[at] == new_lines[at]) {
        ++at;
    }
    std::string shown;
    for (std::size_t i = at > context_lines ? at - context_lines : 0; i < at; ++i) {
        shown += "  " + old_lines[i] + '\n';
    }
    for (std::size_t i = at; i < std::min(old_lines.size(), at + context_lines); ++i) {
        shown += "- " + old_lines[i] + '\n';
    }
    for (std::size_t i = at; i < std::min(new_lines.size(), at + context_lines); ++i) {
        shown += "+ " + new_lines[i] + '\n';
    }
    return fmt::format("from line {}:\n{}", at + 1, shown);
}

/// The screen of a check, as it is stored.
engine::Bitmap stored_form(const scenes::Check& check) {
    const engine::Bitmap screen = scenes::read_png(check.shot);
    if (check.part.empty()) {
        return scenes::reduced(screen, std::max(1, (screen.size.width + stored_width / 2) / stored_width));
    }
    const auto& part = check.part;
    return scenes::reduced(scenes::cropped(screen, part[0], part[1], part[2], part[3]), part_factor);
}

/// Compares a check with its stored picture, or stores it when remaking. A picture that changed is written, larger,
/// beside the stored one and the difference between them.
void look_at(const scenes::Check& check, const fs::path& expected_file, const fs::path& written) {
    const engine::Bitmap actual = stored_form(check);
    const bool exists = fs::exists(expected_file);
    const scenes::Difference difference =
        scenes::compare(exists ? scenes::read_png(expected_file) : engine::Bitmap{}, actual, tolerance);
    if (difference.over == 0) {
        return;
    }
    const std::string base = (written / check.name).string();
    if (exists) {
        scenes::write_png(scenes::enlarged(scenes::read_png(expected_file), shown_larger), base + ".expected.png");
        scenes::write_png(scenes::enlarged(difference.picture, shown_larger), base + ".difference.png");
    }
    scenes::write_png(scenes::enlarged(actual, shown_larger), base + ".actual.png");
    if (remaking()) {
        scenes::write_png(actual, expected_file);
        std::cout << (exists ? "changed " : "new ") << expected_file.string() << "; see " << base << ".*.png\n";
    } else if (!exists) {
        ADD_FAILURE() << "there is no stored picture " << expected_file.string() << "\n  actual: " << base
                      << ".actual.png";
    } else {
        ADD_FAILURE() << fmt::format(
            "{} of {} pixels differ by more than {} (at most {})\n  expected:   {}.expected.png\n  actual:     "
            "{}.actual.png\n  difference: {}.difference.png",
            difference.over, actual.pixels.size(), tolerance, difference.largest, base, base, base);
    }
}

/// Compares what was played with the stored transcript, or stores it when remaking, with only the pictures `kept`.
void listen_to(const std::string& played, const fs::path& stored, const fs::path& written,
               const std::vector<fs::path>& kept) {
    const fs::path transcript = stored / "transcript.txt";
    const std::string expected = read_text(transcript);
    write_text(played, written / "transcript.txt");
    if (!remaking()) {
        EXPECT_TRUE(expected == played) << "what was played differs " << first_difference(expected, played)
                                        << fmt::format("  diff -u {} {}", transcript.string(),
                                                       (written / "transcript.txt").string());
        return;
    }
    fs::create_directories(stored);
    for (const auto& entry : fs::directory_iterator(stored)) {
        if (entry.path().extension() == ".png" && std::ranges::find(kept, entry.path()) == kept.end()) {
            std::cout << "removed " << entry.path().string() << '\n';
            fs::remove(entry.path());
        }
    }
    if (expected != played) {
        write_text(played, transcript);
        std::cout << "changed " << transcript.string() << '\n';
    }
}

class Games : public testing::TestWithParam<std::string> {};

/// Plays the game and compares each of its checks, and what it played, with what is stored; or, with
/// QUENDALO_REMAKE_SCENES=1, stores them anew.
TEST_P(Games, LookAndSoundAsStored) {
    const std::string& game = GetParam();
    const fs::path stored = source / "stored" / game;
    const fs::path written = output / game;
    fs::remove_all(written);
    const scenes::Played played = scenes::play(source / "games" / (game + ".game"), written / "screens");
    for (const std::string& fault : played.faults) {
        ADD_FAILURE() << game << ".game " << fault;
    }
    std::vector<fs::path> kept;
    for (const scenes::Check& check : played.checks) {
        SCOPED_TRACE(check.name);
        kept.push_back(stored / (check.name + ".png"));
        look_at(check, kept.back(), written);
    }
    listen_to(played.transcript, stored, written, kept);
}

INSTANTIATE_TEST_SUITE_P(, Games, testing::ValuesIn(games()), [](const auto& info) { return info.param; });

}  // namespace
