/*
 * Drives scene changes and writes down each phase as one word of a story, which is then compared
 * as a whole. The working scenes are all the same touch-catching floor and report into one shared
 * list, so touches are counted across changes. The first scene is entered, and given a moment to
 * settle, before the listener is attached, so a story begins with the test's own change.
 */
#include <stdexcept>

#include "engine/display/shapes.hpp"
#include "engine/kits/scenes.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SceneChanges : public test::EngineFixture {
protected:
    /// Fills the screen, and holds the focus of any touch.
    struct Holder : Scene {
        explicit Holder(std::vector<TouchPhase>& touches) : touches(touches) {}

        void create(Group& view) override {
            auto& floor = view.add<Rectangle>(Size{1000, 1000});
            floor.on_touch([this, &floor](const TouchEvent& event) {
                floor.stage().set_focus(floor);
                touches.push_back(event.phase);
                return true;
            });
        }

        std::vector<TouchPhase>& touches;
    };

    SceneChanges() {
        for (const char* name : {"a", "b", "c"}) {
            scenes.add(name, [this] { return std::make_unique<Holder>(touches); });
        }
        scenes.go_to("a");
        wait(1ms);
        watching = scenes.events.listen([this](const SceneEvent& event) {
            // Indexed by the phase's number, so it has to follow the order of ScenePhase.
            constexpr const char* phases[] = {"create", "will_enter", "enter", "exit", "did_exit", "destroy"};
            story += event.scene + "." + phases[static_cast<int>(event.phase)] + " ";
        });
    }

    Scenes scenes{engine.stage};
    std::vector<TouchPhase> touches;
    std::string story;
    Subscription watching;
};

TEST_F(SceneChanges, RunInOrderAndASecondOneWaits) {
    const Subscription removing = scenes.events.listen([this](const SceneEvent& event) {
        if (event.scene == "b" && event.phase == ScenePhase::did_exit) {
            // Taken out while its own exit is being told; b.destroy then follows, while a, which
            // was not removed, needs no second create.
            scenes.remove("b");
        }
    });
    scenes.go_to("b", SceneEffect::cross_fade, 200ms);
    wait(100ms);
    EXPECT_NEAR(scenes.current_view()->alpha(), 0.5, 0.01);
    // The change to b is half done. Both requests wait, and the second replaces the first: c
    // leaves no trace in the story.
    scenes.go_to("c");
    scenes.go_to("a");
    wait(101ms);

    EXPECT_EQ(story,
              "a.exit b.create b.will_enter a.did_exit b.enter b.exit a.will_enter b.did_exit b.destroy a.enter ");
    EXPECT_THAT(scenes.loaded_names(), testing::ElementsAre("a"));
    EXPECT_EQ(engine.stage.leaves().size(), 1U);
}

TEST_F(SceneChanges, CancelTheHeldTouchAndLetNoOtherThrough) {
    down({10, 10});
    scenes.go_to("b", SceneEffect::cross_fade, 200ms);
    up({10, 10});
    wait(100ms);
    // Falls within the fade, so no scene may hear it; the up before it belongs to a touch already
    // cancelled.
    tap({10, 10});
    wait(101ms);
    down({10, 10});
    EXPECT_THAT(touches, testing::ElementsAre(TouchPhase::began, TouchPhase::cancelled, TouchPhase::began));
}

TEST_F(SceneChanges, ASceneThatFailsToLoadLeavesThePreviousOneUsable) {
    scenes.add("broken", []() -> std::unique_ptr<Scene> { throw std::runtime_error("broken"); });
    EXPECT_THROW(scenes.go_to("broken", SceneEffect::cross_fade, 200ms), std::runtime_error);
    // Past the time the fade would have taken: touches must not stay blocked by a change that
    // failed.
    wait(201ms);
    down({10, 10});
    EXPECT_EQ(scenes.current_name(), "a");
    EXPECT_EQ(touches.size(), 1U);
}

}  // namespace
}  // namespace engine
