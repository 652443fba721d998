/*
 * Launches, moves and paints the particles of a scene. `start` sets how many each stream owes,
 * `emit` launches those that are due, and `move` advances them and drops those that have ended.
 * Frames drive this through `Particles::update`, which is subscribed only while the automatic
 * update is on and an emitter is busy. Particles point to their stream's type and pictures, so a
 * stream must keep its address while they fly.
 */
#include "engine/kits/particles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A shining particle's body is this many units larger than its picture, and the light in it this share smaller.
constexpr double body_growth = 10;
constexpr double core_shrink = 0.5;

// The two rings of a burst.
constexpr std::array ring_paces{-0.15, -0.6};
constexpr double ring_roughness = 0.08;

struct Course {
    double angle;  ///< from the emitter's aim
    double pace;
};

/// Particles that leave together fill the fan at equal angles, in an outer and an inner ring by turns.
Course course_in_burst(double spread, int number, int total, Random& random) {
    // The first and last sit on the fan's edges unless a full circle would bring them together.
    // Four particles in 90 degrees fly at -45, -15, 15 and 45; in 360 degrees the step is 90, not
    // 120. The total must be at least 2.
    const double step = std::min(spread / (total - 1), 360.0 / total);
    return {step * (number - (total - 1) / 2.0),
            ring_paces[static_cast<std::size_t>(number) % ring_paces.size()] + ring_roughness * random.fraction()};
}

/// The first flies as aimed, and however many follow, they leave neither gaps nor clumps. A middling pace is likeliest.
Course course_in_stream(double spread, int number, Random& random) {
    // Drawn in a statement of its own, because C++ leaves the order of two calls within one
    // subtraction open.
    const double first = random.fraction();
    // The remainder lies between -0.5 and 0.5. In a fan of 60 degrees, number 0 flies at 0, number
    // 1 at about -23 and number 2 at about 14.
    return {spread * std::remainder(number * std::numbers::phi, 1.0), first - random.fraction()};
}

}  // namespace

void Emitter::attach(ParticleType type, Emission emission) {
    Stream stream{.type = std::move(type), .emission = emission};
    for (const std::string& file : stream.type.pictures) {
        stream.pictures.push_back(stage().textures().require(file));
    }
    // A type without pictures gets no stream, as `emit` must have one to pick.
    if (!stream.pictures.empty()) {
        // A rate of 20 gives 50 particles over 2.5 seconds, but 20 over half a second or at once.
        stream.total = static_cast<int>(std::lround(emission.rate * std::max(emission.duration / 1s, 1.0)));
        streams_.push_back(std::move(stream));
    }
}

void Emitter::set_start_color(std::string_view type, Color color) {
    for (Stream& stream : streams_) {
        if (stream.type.name == type) {
            // Particles in the air keep their colour, which they copied at birth.
            stream.type.color = color;
        }
    }
}

void Emitter::set_sound(Sound sound, int channel) {
    sound_ = std::move(sound);
    channel_ = channel;
}

void Emitter::start() {
    started_ = stage().scheduler().now();
    for (Stream& stream : streams_) {
        // A restart drops what the last run still owed; particles already flying stay.
        stream.to_come = stream.total;
        // All the room is made here, so that frames allocate nothing.
        stream.flying.reserve(stream.flying.size() + static_cast<std::size_t>(stream.total));
        // Room for every particle of every stream to end in the same frame.
        ended_.reserve(std::max(ended_.capacity(), stream.flying.capacity() * streams_.size()));
        emit(stream);
    }
    if (sound_) {
        particles_.engine_.audio.play(sound_, {.channel = channel_});
    }
    changed();
    // Comes after the streams are filled, since it looks at whether any emitter is busy.
    particles_.follow_frames();
}

bool Emitter::busy() const {
    return std::ranges::any_of(streams_, [](const Stream& s) { return s.to_come > 0 || !s.flying.empty(); });
}

void Emitter::update() {
    // Kept until all streams have moved, so that a listener never runs while `flying` is being
    // changed.
    ended_.clear();
    for (Stream& stream : streams_) {
        emit(stream);
        move(stream);
    }
    changed();
    // By number, since the listener may start this emitter again.
    for (std::size_t i = 0; on_particle_end && i < ended_.size() && !removed(); ++i) {
        // The conditions are tested anew each time, as the listener may remove the emitter or
        // clear itself.
        on_particle_end(ended_[i]);
    }
}

void Emitter::emit(Stream& stream) {
    Random& random = particles_.engine_.random;
    const double spread = stream.type.direction_spread;
    // A single particle is no burst, because the burst's step divides by the total less one.
    const bool is_burst = stream.total > 1 && stream.emission.duration == Duration{};
    for (; stream.to_come > 0; --stream.to_come) {
        const int number = stream.total - stream.to_come;
        // Births are spaced evenly: four in 2 seconds come at 0, 0.5, 1 and 1.5. A particle gets
        // its due time, not the frame's, so a late frame does not make it younger.
        const Duration birth = started_ + stream.emission.delay + stream.emission.duration * number / stream.total;
        if (birth > stage().scheduler().now()) {
            // Later numbers are due no earlier, so the rest wait for another frame with `to_come`
            // unchanged.
            return;
        }
        const auto [angle, pace] =
            is_burst ? course_in_burst(spread, number, stream.total, random) : course_in_stream(spread, number, random);
        const int picture = random.integer(0, static_cast<int>(stream.pictures.size()) - 1);
        stream.flying.push_back({Particle(stream.type, {source_, aim_, aim_ + angle, pace, birth}, random),
                                 &stream.pictures[static_cast<std::size_t>(picture)]});
    }
}

void Emitter::move(Stream& stream) {
    const Rect screen = stage().screen().visible();
    const Transform on_stage = to_stage();
    for (Flying& each : stream.flying) {
        each.particle.move_to(stage().scheduler().now(), particles_.winds_);
    }
    std::erase_if(stream.flying, [&](const Flying& each) {
        // The box has the type's plain size; the particle's own scale and rotation are left out.
        const Rect box = Rect::centred(stream.type.size, apply(on_stage, each.particle.position()));
        const bool off_screen = box.intersected(screen).empty();
        const bool ends = each.particle.spent() || (stream.type.removed_off_screen && off_screen);
        if (ends) {
            // The test also records the end, which works because it runs once for each particle.
            // The position is in the emitter's coordinates, not the stage's.
            ended_.push_back(each.particle.position());
        }
        return ends;
    });
}

void Emitter::paint(const Painter& painter) {
    for (const Stream& stream : streams_) {
        const Size size = stream.type.size;
        const auto paint_all = [&](double growth, Color (Particle::*color)() const, Blend blend) {
            const Rect box = Rect::centred({size.width + growth, size.height + growth});
            for (const auto& [particle, picture] : stream.flying) {
                painter.within(particle.placement())
                    .picture(*picture->texture, box, Painter::whole_texture, (particle.*color)(), blend);
            }
        };
        if (stream.type.additive) {
            // All bodies come before all lights, so no body covers a neighbour's light. A 40 by 30
            // picture gets a body of 50 by 40 and a light of 25 by 15.
            paint_all(body_growth, &Particle::body_color, blend::normal);
            paint_all(-core_shrink * std::min(size.width, size.height), &Particle::light, blend::add);
        } else {
            paint_all(0, &Particle::color, blend::normal);
        }
    }
}

void Emitter::describe(const Describer& describer) const {
    for (const Stream& stream : streams_) {
        for (const auto& [particle, picture] : stream.flying) {
            // An invisible particle may still be flying, for instance before it fades in.
            if (particle.alpha() > 0) {
                describer.within(particle.placement(), particle.alpha())
                    .add({.kind = Leaf::Kind::particle, .file = picture->file, .box = Rect::centred(stream.type.size)});
            }
        }
    }
}

Emitter& Particles::create_emitter(Group& parent, Point source, double aim) {
    auto& emitter = parent.add<Emitter>(*this);
    emitter.set_source(source);
    emitter.set_aim(aim);
    emitters_.emplace_back(emitter);
    return emitter;
}

void Particles::start_auto_update() {
    auto_update_ = true;
    follow_frames();
}

void Particles::clean_up() {
    emitters_.clear();
    winds_.clear();
    auto_update_ = false;
    frames_.cancel();
}

// The one place that subscribes to frames. Calling it again is harmless: a running subscription is
// kept.
void Particles::follow_frames() {
    if (!auto_update_ || std::ranges::none_of(emitters_, [](const auto& each) { return each && each->busy(); })) {
        frames_.cancel();
    } else if (!frames_.active()) {
        frames_ = engine_.bus.listen<FrameEvent>([this](const FrameEvent&) { update(); });
    }
}

void Particles::update() {
    // By number, since an emitter's listener may add emitters or clean up.
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        // Looked up afresh on each pass, and skipped when the emitter is gone.
        if (Emitter* emitter = emitters_[i].get(); emitter && emitter->busy()) {
            emitter->update();
        }
    }
    // Ends the subscription once the last particle has landed, or after a listener's clean-up.
    follow_frames();
}

}  // namespace engine
