#pragma once

#include <string>
#include <vector>

#include "services/services.hpp"
#include "shell/shell.hpp"
#include "support/child.hpp"

namespace test {

struct GameOptions {
    shell::Edition edition = shell::Edition::velmaranto;
    std::string device = "android-small";  ///< on this one, design positions are stage positions
    std::function<void(shell::Settings&)> adjust;
};

/// The two scenes without the ad library, with the menu showing.
class GameRig : public Child {
public:
    explicit GameRig(const GameOptions& options = {});
    ~GameRig() { engine.stage.clear(); }

    /// Starts a game and goes on to the decorations with the default dough.
    void go_to_decorations();
    /// Starts a game and goes on to the celebration, with a candle at each of these points.
    void celebrate(const std::vector<engine::Point>& candles = {});
    void back_key() { scenes.current()->onBackButtonPressed(); }
    /// How often the sound of that base name has been played.
    [[nodiscard]] int played(const std::string& sound) const;

    shell::Shell shell;
    services::Services services{shell};
    engine::Scenes scenes{engine.stage};
    std::vector<std::string> hooks;
    bool ad_is_ready = false;
};

class GameFixture : public testing::Test, public GameRig {};

MATCHER_P2(IsCentredOn, x, y, "") {
    const engine::Point centre = arg.box.centre();
    *result_listener << "whose centre is " << centre.x << ", " << centre.y;
    return std::abs(centre.x - x) < 0.01 && std::abs(centre.y - y) < 0.01;
}

}  // namespace test
