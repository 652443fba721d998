// Apart from the tests, whose names X11's macros would clash with.

#include "shown_pixels.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {

// Copies the window's pixels out of an X image, dropping the bits above the 24 of colour.
std::vector<std::uint32_t> shown_pixels(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    Display* display = system.info.x11.display;
    // Waits until the server has handled the requests already sent on this connection, so that the
    // image includes them.
    XSync(display, False);
    XImage* image = XGetImage(display, system.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
        }
    }
    // The pixels have been copied, so the image, which belongs to the caller, can go.
    XDestroyImage(image);
    return pixels;
}

}  // namespace test
