#pragma once

#include <string>

#include "kwlibrary/kits/particles/ParticleType.h"

namespace kw {

/// One frame of the particle system, in milliseconds.
struct ParticleStep {
    double now = 0;     ///< System time.
    double length = 0;  ///< Since the last frame, times the time scale.
};

/// Where and when a particle is emitted.
struct ParticleBirth {
    Group& group;  ///< The emitter's.
    Vec2 point;    ///< In that group.
    double baseRotation = 0;
    double emitterScale = 1;
    double emitterAlpha = 1;
    double gravity = 0;
    double now = 0;
};

/// A live particle: a node, and what it takes to move it. Speeds are in units a millisecond, and
/// times are system times.
class Particle {
public:
    /// Places `particleNode`, inserts it and, if the type says so, gives it a body.
    Particle(Ref<ParticleType> type, Ref<Node> particleNode, const ParticleBirth& birth);

    const Ref<ParticleType> PType;
    /// Holds the position and the rotation. Removing it ends the particle, without an event.
    const Ref<Node> node;
    /// Empty unless it is a physics particle.
    Weak<Body> body;

    Vec2 lastPosition;  ///< Before this frame's move.
    Vec2 speed;         ///< For a physics particle, the one that it started with.
    double weight = 0;

    /// Its own opacity and scale, which are shown multiplied by those that its emitter had.
    double alfa = 1, alphaMin = 0, alphaMax = 1, scale = 1;
    double emitterAlpha = 1, emitterScale = 1;
    Rgb255 currColor;

    double startTime = 0, killTime = 0, fadeOutTime = 0, scaleOutTime = 0;
    double lastRandomMotion = -1000, nextRandomDir = 0, currRandomDir = 0;

    int currFXField = 0;  ///< The `uniqueID` of the field that it is in, or 0.
    /// Its emitter had a kill listener at its birth.
    bool hasListener = false;
    std::string emitterName;

    const std::string& typeName() const { return PType->properties.name; }
    bool isPhysicsParticle() const { return static_cast<bool>(body); }

    // The parts of one frame, in their order. Fields act between the second and the third.

    void move(const ParticleStep& step);
    void fade(const ParticleStep& step);
    void changeColor(const ParticleStep& step);
    /// Bounces or ends it beyond the draw area. `toContent` is the transform of its group.
    void keepToDrawArea(const Transform& toContent, double now);

private:
    void dress();
    void drawOpacityAndScale();
    double turnToStart(const ParticleBirth& birth);
    void launch(double baseDirection, double gravity);
    void insertInto(Group& emitterGroup);
    void addBody();

    void moveFreely(const ParticleStep& step);
    void wander(double now);
    /// Takes a new heading around `last` when one is due, and tells whether it did.
    bool chooseHeading(double last, double now);
    void grow(const ParticleStep& step);
    void leaveArea(double Vec2::*axis, bool bounces, double now);
};

}  // namespace kw
