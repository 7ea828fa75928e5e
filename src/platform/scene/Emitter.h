#pragma once

#include <vector>

#include "platform/scene/EmitterDescription.h"
#include "platform/scene/Node.h"

namespace kw {

class Texture;

/// The built-in particle emitter: one node that runs and draws all of its particles, which move,
/// turn and scale with it. It has no size and takes no touches.
class Emitter : public Node {
public:
    enum class State { Playing, Paused, Stopped };

    /// It is playing from the start. Null, with a warning, when the picture cannot be read.
    static Ref<Emitter> fromDescription(EmitterDescription description);

    Emitter(EmitterDescription description, Ref<Texture> texture);

    const EmitterDescription& description() const { return description_; }
    /// Stopped also once its duration is over.
    State state() const { return state_; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    /// Goes on after a pause; otherwise starts its duration afresh.
    void start();
    /// Emits no more. The particles live out their lives.
    void stop();
    /// Holds everything still.
    void pause();

    double width() const override { return 0; }
    double height() const override { return 0; }
    void setWidth(double /*width*/) override {}
    void setHeight(double /*height*/) override {}
    bool contains(Vec2 /*point*/) const override { return false; }
    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        double age = 0;
        double lifeTime = 0;
        Vec2 position;
        Vec2 velocity;
        double outwardAcceleration = 0;
        double clockwiseAcceleration = 0;
        double startSize = 0;
        double endSize = 0;
        double rotation = 0;
        double spin = 0;
    };

    void wake();
    void step(double now);
    void emit(double elapsed);
    Particle newParticle() const;
    void advance(Particle& particle, double elapsed) const;

    const EmitterDescription description_;
    const Ref<Texture> texture_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    /// What a pause interrupted.
    State stateBeforePause_ = State::Stopped;
    double playedTime_ = 0;
    double particlesOwed_ = 0;
    double lastTime_ = 0;
    Listener frames_;
};

}  // namespace kw
