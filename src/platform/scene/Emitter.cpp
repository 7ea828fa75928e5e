/*
 * Simulates and draws a stream of particles around the emitter's own origin. An emitter plays from
 * its construction on, and listens for frames while there is something to move. Each frame ages
 * and moves the living particles, removes the dead, and then, while playing, adds new ones.
 * Stopping ends only the supply, and listening ends once the last particle is gone; pausing
 * freezes everything where it is. Times are in milliseconds, but speeds, accelerations and rates
 * are per second.
 */
#include "platform/scene/Emitter.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/render/Canvas.h"
#include "platform/render/Texture.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr Bounds kWholePicture = {0, 0, 1, 1};

// A range whose ends are equal gives a fixed value.
double drawFrom(const EmitterDescription::Range& range) {
    return std::lerp(range.from, range.to, rng().unit());
}

Color mix(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
            std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

}  // namespace

Ref<Emitter> Emitter::fromDescription(EmitterDescription description) {
    auto texture = textures().open(description.textureFileName, Directory::Resource);
    return texture ? make<Emitter>(std::move(description), std::move(texture)) : nullptr;
}

Emitter::Emitter(EmitterDescription description, Ref<Texture> texture)
    : description_(std::move(description)), texture_(std::move(texture)) {
    blendMode = description_.blendMode;
    start();
}

void Emitter::start() {
    // Only a pause in the middle of playing is resumed. In every other case the duration begins
    // anew, while particles that are still alive stay.
    if (state_ != State::Paused || stateBeforePause_ != State::Playing) {
        playedTime_ = 0;
        particlesOwed_ = 0;
    }
    state_ = State::Playing;
    wake();
}

void Emitter::stop() {
    state_ = State::Stopped;
    // After a pause nobody listens for frames, and the remaining particles would never die out.
    wake();
}

void Emitter::pause() {
    // A second pause must not overwrite the saved state with `Paused`, or `start` would begin anew
    // instead of resuming.
    if (state_ != State::Paused) stateBeforePause_ = std::exchange(state_, State::Paused);
    frames_.remove();
}

void Emitter::wake() {
    // While frames are coming in, `lastTime_` must stay, or the time since the last step would be
    // lost. When listening begins again it is set to now, so that a pause does not count as
    // elapsed time.
    if (frames_.isActive()) return;
    lastTime_ = eventLoop().now();
    frames_ = eventLoop().enterFrame.listen(*this, [this](FrameEvent frame) { step(frame.time); });
}

void Emitter::step(double now) {
    const double elapsed = now - std::exchange(lastTime_, now);
    for (Particle& particle : particles_) {
        advance(particle, elapsed);
    }
    // The dead go before `emit` counts how much room is left.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifeTime; });
    if (state_ == State::Playing) emit(elapsed);
    if (state_ == State::Stopped && particles_.empty()) frames_.remove();
}

void Emitter::emit(double elapsed) {
    double emitting = elapsed;
    // The last frame emits only for what is left of the duration: with 1000 in all, 990 played and
    // 16 elapsed, that is 10.
    if (description_.duration && playedTime_ + elapsed >= *description_.duration) {
        emitting = *description_.duration - playedTime_;
        state_ = State::Stopped;
    }
    playedTime_ += elapsed;

    // What there is no room for is not made up later.
    const int room = std::clamp(description_.maxParticles, 0, EmitterDescription::kMostParticles) -
                     numParticles();
    const double owed =
        particlesOwed_ + emitting * description_.emissionRate / kMillisecondsPerSecond;
    // The fraction is carried over: at 100 per second, a frame of 16 ms owes 1.6, so one is born
    // and 0.6 stays for the next. `std::clamp` needs `room` not to be negative.
    particlesOwed_ = std::clamp(owed, 0.0, static_cast<double>(room));
    for (; particlesOwed_ >= 1; --particlesOwed_) {
        Particle particle = newParticle();
        // Born somewhere within the frame, so that a stream does not come in clumps.
        advance(particle, rng().unit() * elapsed);
        // A short life may be over already. This also keeps out a life time of 0, by which `draw`
        // would divide.
        if (particle.age < particle.lifeTime) particles_.push_back(particle);
    }
}

Emitter::Particle Emitter::newParticle() const {
    const EmitterDescription& d = description_;
    // With y pointing down, 0 degrees is up and 90 is to the right.
    const double direction = toRadians(drawFrom(d.direction));
    const double size = drawFrom(d.startSize);
    return {.lifeTime = drawFrom(d.lifeTime),
            .position = {drawFrom(d.x), drawFrom(d.y)},
            .velocity = Vec2{std::sin(direction), -std::cos(direction)} * drawFrom(d.speed),
            .outwardAcceleration = drawFrom(d.outwardAcceleration),
            .clockwiseAcceleration = drawFrom(d.clockwiseAcceleration),
            .startSize = size,
            .endSize = d.endSize ? drawFrom(*d.endSize) : size,
            .rotation = drawFrom(d.rotation),
            .spin = drawFrom(d.spin)};
}

void Emitter::advance(Particle& particle, double elapsed) const {
    const double seconds = elapsed / kMillisecondsPerSecond;
    const double distance = particle.position.length();
    // At the origin there is no outward direction, so only gravity acts there, and a division by
    // zero is avoided.
    const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
    const Vec2 acceleration = description_.gravity + outward * particle.outwardAcceleration +
                              Vec2{-outward.y, outward.x} * particle.clockwiseAcceleration;
    // The position uses the velocity just updated: from rest, an acceleration of 100 over 0.1 s
    // gives a velocity of 10 and a move of 1.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += elapsed;
}

void Emitter::draw(Canvas& canvas) const {
    // The picture is made one unit wide with its proportions kept, so a particle's size is its
    // width: a 40 by 20 picture at size 10 is drawn 10 by 5.
    const double halfHeight = texture_->size().height / texture_->size().width / 2;
    const Bounds oneUnitWide = {-0.5, -halfHeight, 0.5, halfHeight};
    const Color endColor = description_.endColor.value_or(description_.startColor);
    const Transform own = canvas.state.transform;
    for (const Particle& particle : particles_) {
        const double progress = particle.age / particle.lifeTime;
        const double size = std::lerp(particle.startSize, particle.endSize, progress);
        canvas.state.transform =
            own * Transform::placing(particle.position, particle.rotation, {size, size});
        canvas.drawImage(*texture_, oneUnitWide, kWholePicture,
                         mix(description_.startColor, endColor, progress));
    }
    // The canvas goes on to be used by others, who must not inherit the last particle's transform.
    canvas.state.transform = own;
}

}  // namespace kw
