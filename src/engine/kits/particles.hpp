#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/kits/particle.hpp"

namespace engine {

class Particles;

/// How many particles of a type an emitter gives each time it is started.
struct Emission {
    int rate = 1;  ///< in each second. A shorter emission gives as many in its time, and one of no duration at once
    Duration duration{};
    Duration delay{};
};

/// Throws particles and paints them. It is unseen itself and takes no touches. Made by `Particles::create_emitter`.
class Emitter : public Object {
public:
    Emitter(Stage& stage, Particles& particles) : Object(stage), particles_(particles) {}

    /// Throws when one of the type's pictures is missing.
    void attach(ParticleType type, Emission emission);
    /// The colour that particles of the attached type of that name are born with from now on.
    void set_start_color(std::string_view type, Color color);
    /// Played at every start.
    void set_sound(Sound sound, int channel);
    /// Where new particles come from, in the parent's coordinates. Those in the air are left alone.
    void set_source(Point source) { source_ = source; }
    /// Their direction: degrees, clockwise from straight up.
    void set_aim(double degrees) { aim_ = degrees; }

    /// Runs every emission from its beginning.
    void start();

    [[nodiscard]] std::optional<Rect> extent() const override { return std::nullopt; }

    /// Hears where each particle has ended.
    std::function<void(Point)> on_particle_end;

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;
    void hit_test(Point /*point*/, std::vector<Object*>& /*hits*/) override {}
    [[nodiscard]] bool uses_anchor() const override { return false; }

private:
    friend class Particles;

    struct Flying {
        Particle particle;
        const Picture* picture;
    };
    struct Stream {
        ParticleType type;
        Emission emission;
        std::vector<Picture> pictures;
        int total = 0;    ///< of one emission
        int to_come = 0;  ///< of the present one
        std::vector<Flying> flying;
    };

    [[nodiscard]] bool busy() const;
    void update();
    void emit(Stream& stream);
    void move(Stream& stream);

    Particles& particles_;
    std::list<Stream> streams_;  // particles point into it
    std::vector<Point> ended_;
    Point source_{0, 0};
    double aim_ = 0;
    Duration started_{};
    Sound sound_;
    int channel_ = 0;
};

/// The particle effects of a scene: its emitters, and the winds that blow whatever has weight.
class Particles {
public:
    explicit Particles(Engine& engine) : engine_(engine) {}

    /// On top of `parent`. It lives until the clean-up.
    Emitter& create_emitter(Group& parent, Point source, double aim = 0);
    void create_field(const WindField& wind) { winds_.push_back(wind); }

    /// From now on particles move with every frame. Frames are asked for only while there is something to move.
    void start_auto_update();
    /// Removes every emitter, with its types and particles, and every field, and ends the automatic update.
    void clean_up();

private:
    friend class Emitter;

    void follow_frames();
    void update();

    Engine& engine_;
    std::vector<Owned<Emitter>> emitters_;
    std::vector<WindField> winds_;
    bool auto_update_ = false;
    Subscription frames_;
};

}  // namespace engine
