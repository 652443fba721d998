// Apart from the tests, whose names X11's macros would clash with.

#include "x_screen.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdexcept>
#include <utility>

namespace test {

struct XScreen::Connection {
    Display* display = nullptr;
    Window cover = 0;
};

XScreen::XScreen() : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(nullptr);
    if (connection_->display == nullptr) {
        throw std::runtime_error("no X display");
    }
}

XScreen::~XScreen() {
    uncover();
    XCloseDisplay(connection_->display);
}

XScreen::Shown XScreen::shown(const std::string& window) {
    Display* display = connection_->display;
    const Window id = std::stoul(window);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, id, &attributes) == 0) {
        return {};
    }
    XImage* image = XGetImage(display, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    Shown shown{.width = attributes.width};
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            shown.pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
        }
    }
    XDestroyImage(image);
    return shown;
}

void XScreen::cover(int x, int y, int width, int height, std::uint32_t color) {
    uncover();
    Display* display = connection_->display;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = color;
    connection_->cover = XCreateWindow(display, DefaultRootWindow(display), x, y, width, height, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, connection_->cover);
    XSync(display, False);
}

void XScreen::uncover() {
    if (connection_->cover != 0) {
        XDestroyWindow(connection_->display, std::exchange(connection_->cover, 0));
        XSync(connection_->display, False);
    }
}

}  // namespace test
