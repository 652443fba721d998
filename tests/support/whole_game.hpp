#pragma once

#include <vector>

#include "engine/display/leaf.hpp"

namespace test {

/// An app that runs on its own, in another process or thread: it can only be watched and touched.
class RemoteScreen {
public:
    virtual ~RemoteScreen() = default;

    /// Lets a moment pass, and answers what is drawn then.
    virtual std::vector<engine::Leaf> look() = 0;
    virtual void tap(engine::Point position) = 0;
};

/// Plays from the menu through all seven steps, the candles, a bite and the puzzle, and home again. Each move waits
/// for what the last one should bring, however slow the machine is, and throws when that never shows.
void play_whole_game(RemoteScreen& screen, bool has_puzzle);

}  // namespace test
