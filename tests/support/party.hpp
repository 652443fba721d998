#pragma once

#include <functional>
#include <string>

#include "app/app.hpp"
#include "support/child.hpp"

namespace test {

/// The whole app, with the menu showing.
class Party : public Child {
public:
    explicit Party(std::string device, host::Renderer renderer = host::Renderer::gpu);

    /// One game, from Start to a solved puzzle and Home.
    void play();
    /// From the first step to the decorations, with a layer chosen at each.
    void choose_layers();
    /// A point given from the middle of the plate, wherever that is on this screen.
    [[nodiscard]] engine::Point on_cake(double x, double y) const;

    /// Told the name of each screen that `play` comes to, while it shows.
    std::function<void(const std::string&)> on_screen = [](const std::string&) {};

private:
    void expect_buttons_within_reach();
    void decorate();
    void celebrate();
    void puzzle();

    app::App app_;
};

}  // namespace test
