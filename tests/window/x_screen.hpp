#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The X server as the user's side of a test sees it, through a connection of its own, so that it may look and act
/// while the window's thread draws.
class XScreen {
public:
    /// Throws when there is no display.
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    /// What `window` (an id as xdotool prints it) shows, row by row, as 0xRRGGBB, and its width.
    struct Shown {
        std::vector<std::uint32_t> pixels;
        int width = 0;
    };
    Shown shown(const std::string& window);
    /// Lays a window of one colour over a box of the screen, until it is taken away.
    void cover(int x, int y, int width, int height, std::uint32_t color);
    void uncover();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace test
