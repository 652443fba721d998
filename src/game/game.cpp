/*
 * Wraps the workshop in a scene: it is built in create and lives until destroy, while each visit
 * only begins and resets it.
 */
#include "game/game.hpp"

#include <optional>

#include "game/workshop.hpp"

namespace game {
namespace {

class GameScene : public engine::Scene {
public:
    explicit GameScene(Context context)
        : context_(std::move(context)),
          catalogue_(Catalogue::parse(
              context_.shell.engine.files.read(catalogue_file, engine::Directory::resources).value_or(""))) {}

    void create(engine::Group& view) override {
        workshop_.emplace(context_, catalogue_, view);
        onBackButtonPressed = [this] { workshop_->press_back_key(); };
    }
    void enter() override {
        workshop_->begin();
        context_.shell.analytics.logScreen(context_.scenes.current_name());
    }
    void exit() override { workshop_->reset(); }
    void destroy() override { workshop_.reset(); }

private:
    // Must stay declared before catalogue_, whose initialiser reads the file through this member
    // because the constructor's parameter has already been moved from.
    Context context_;
    Catalogue catalogue_;
    std::optional<Workshop> workshop_;
};

}  // namespace

std::unique_ptr<engine::Scene> make_game_scene(Context context) {
    return std::make_unique<GameScene>(std::move(context));
}

}  // namespace game
