/*
 * Starts emitters inside a running engine, lets time pass and checks what flew, where it ended and
 * what was left behind. The fixture's helper gives all particle types the same picture and size,
 * so living particles are counted as leaves showing that picture, while finished ones report their
 * last position into a shared list. An emitter does nothing until the test starts it, and the
 * checks by index rely on particles ending in the order in which they were emitted.
 */
#include <glm/geometric.hpp>

#include "engine/display/shapes.hpp"
#include "engine/kits/particles.hpp"
#include "support/rig.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Emitter;
using engine::ParticleType;
using engine::Point;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* dot = "colored_dot_1.png";
constexpr Point middle{160, 240};

class ParticleKit : public test::EngineFixture {
protected:
    ParticleKit() { particles.start_auto_update(); }

    // Overrides the picture and size of the type passed in; the other settings stay the caller's.
    // The emitter comes back unstarted, so a test can still change it or replace its callback.
    Emitter& emitter_of(ParticleType type, engine::Emission emission, Point source = middle, double aim = 0) {
        type.pictures = {dot};
        type.size = {10, 10};
        Emitter& emitter = particles.create_emitter(engine.stage.root(), source, aim);
        emitter.attach(std::move(type), emission);
        emitter.on_particle_end = [this](Point where) { ends.push_back(where); };
        return emitter;
    }
    [[nodiscard]] bool wants_frames() const { return engine.bus.has_listeners<engine::FrameEvent>(); }

    engine::Particles particles{engine};
    std::vector<Point> ends;
};

TEST_F(ParticleKit, AnEmissionIsSpreadOverItsTimeAndAShortOneStillGivesItsRate) {
    struct Case {
        engine::Emission emission;
        // With 20 over 200 ms one leaves every 10 ms, so those at 0, 10 and on to 90 ms make 10.
        // With 24 over 3 s the number is a rate per second: one each 42 ms gives 3 by 95 ms, and
        // 24 * 3 = 72 in all.
        std::size_t after_95ms;
        std::size_t in_all;
    };
    for (const auto& [emission, after_95ms, in_all] :
         {Case{{25}, 25, 25}, {{20, 200ms}, 10, 20}, {{24, 3s}, 3, 72}, {{5, 0ms, 100ms}, 0, 5}}) {
        Emitter& emitter = emitter_of({.life = 10s}, emission);
        emitter.start();
        wait(95ms);
        EXPECT_THAT(leaves(dot), SizeIs(after_95ms));
        wait(4s);
        EXPECT_THAT(leaves(dot), SizeIs(in_all));
        emitter.remove();
    }
}

TEST_F(ParticleKit, AParticleEndsWithItsLifeWhenItHasFadedOrOffTheScreen) {
    const std::pair<ParticleType, engine::Duration> cases[] = {
        {{.life = 300ms}, 300ms},
        {{.fade_out_speed = -4, .fade_out_delay = 100ms, .life = 9s}, 600ms},
        {{.speed = {250}, .life = 9s, .removed_off_screen = true}, 950ms},
        {{.speed = {250}, .life = 3s}, 3s}};
    for (const auto& [type, time] : cases) {
        ends.clear();
        emitter_of(type, {1}).start();
        // Looks 50 ms before and 50 ms after the expected end, so the case of 600 ms must still
        // fly at 550 and be gone by 650.
        wait(time - 50ms);
        EXPECT_THAT(ends, SizeIs(0));
        wait(100ms);
        EXPECT_THAT(ends, SizeIs(1));
    }
}

TEST_F(ParticleKit, ALoneParticleFliesWhereItWasAimedWhateverTheEmitterDoesNext) {
    Emitter& emitter = emitter_of({.speed = {50}, .direction_spread = 90, .life = 1s}, {1}, middle, 90);
    emitter.start();
    wait(500ms);
    emitter.set_source({0, 0});
    emitter.set_aim(180);
    wait(600ms);
    ASSERT_THAT(ends, SizeIs(1));
    EXPECT_GT(ends[0].x, middle.x + 50);
    // A spread of 90 would show in y; one particle alone keeps to the aim.
    EXPECT_NEAR(ends[0].y, middle.y, 0.01);
}

TEST_F(ParticleKit, ABurstOpensIntoTwoRoundRings) {
    emitter_of({.speed = {65, 65}, .direction_spread = 330, .emission_radius = 30, .life = 1s}, {25}).start();
    wait(1100ms);
    ASSERT_THAT(ends, SizeIs(25));
    const double radius = glm::distance(ends[0], middle);
    for (std::size_t i = 2; i < ends.size(); i += 2) {
        EXPECT_NEAR(glm::distance(ends[i], middle), radius, 0.1 * radius);
        // Twelve gaps between the 13 even ones share 330 degrees, 27.5 each, and such a chord is
        // 0.475 of the radius.
        EXPECT_NEAR(glm::distance(ends[i], ends[i - 2]), radius / 2, 0.1 * radius);
        EXPECT_LT(glm::distance(ends[i - 1], middle), 0.7 * radius);
    }
}

TEST_F(ParticleKit, WindMovesOnlyWhatHasWeightAndIsInItsLane) {
    particles.create_field({.position = {-40, 240}, .rotation = 90, .strength = 2, .radius = 60});
    emitter_of({.weight = 0.01, .life = 1s}, {1}).start();
    emitter_of({.weight = 0, .life = 1s}, {1}).start();
    emitter_of({.weight = 0.01, .life = 1s}, {1}, {160, 100}).start();
    wait(1100ms);
    ASSERT_THAT(ends, SizeIs(3));
    EXPECT_GT(ends[0].x, 170);
    EXPECT_EQ(ends[1], middle);
    EXPECT_EQ(ends[2].x, 160);
}

TEST_F(ParticleKit, AShiningParticleShowsOnWhiteAndOnBlack) {
    auto& ground = engine.stage.root().add_at<engine::Rectangle>(middle, engine::Size{100, 100});
    emitter_of({.scale = {9}, .life = 9s, .additive = true, .color = {0, 0, 0.5}}, {1}).start();
    wait(2s);
    // Pure addition would leave white at 255, so a darker red shows that the particle also covers
    // what lies under it.
    EXPECT_LT(pixel_at(middle + Point{20, 0})[0], 200);
    ground.set_color(engine::black);
    EXPECT_GT(pixel_at(middle)[2], 128);
}

TEST_F(ParticleKit, FramesAreAskedForOnlyWhileSomethingFliesAndTheCleanUpTakesEverything) {
    const auto objects = engine.stats().objects;
    Emitter& emitter = emitter_of({.life = 100ms}, {3});
    emitter.set_sound(engine.audio.load("blow.ogg"), 10);
    EXPECT_FALSE(wants_frames());
    emitter.start();
    EXPECT_TRUE(wants_frames());
    EXPECT_THAT(sounds(), ElementsAre("blow.ogg"));
    wait(200ms);
    EXPECT_FALSE(wants_frames());

    int heard = 0;
    emitter.on_particle_end = [&](Point) {
        ++heard;
        particles.clean_up();
    };
    emitter.start();
    emitter_of({.life = 9s}, {1}).start();
    wait(200ms);
    // Three particles are due together; the clean-up inside the first one's callback must keep the
    // other two from reporting.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(wants_frames());
    EXPECT_EQ(engine.stats().objects, objects);
}

}  // namespace
