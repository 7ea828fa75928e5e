/*
 * Creates one particle and carries it through its frames. The constructor draws the particle's
 * values from the ranges of its type, places and turns the node, works out its speed and puts it
 * into a group; move, fade, changeColor and keepToDrawArea then each advance that state by one
 * step. An early end is only marked, by setting killTime to the current time. Once a particle has
 * a body, move skips the free motion and the growth.
 */
#include "kwlibrary/kits/particles/Particle.h"

#include "kwlibrary/kits/particles/Heading.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsWorld.h"

namespace kw {

namespace {

/// An opacity or a scale below this counts as nothing.
constexpr double kVanished = 0.01;
/// How much of the way to its new heading a smoothly wandering particle turns in a frame.
constexpr double kSmoothTurnShare = 1.0 / 8;
constexpr double kFullChannel = 255;

double varied(double value, double variation) {
    return value + rng().unit() * variation;
}

// Starts half a width below the middle, so that the draw is centred: around 90 with a width of 20,
// a random share of one half gives 80 + 10.
double spreadAround(double middle, double width) {
    return varied(middle - width / 2, width);
}

/// How an opacity or a scale comes in and goes out.
struct Envelope {
    double inRate;
    double outRate;
    double outDelay;
    double start;
    bool loops;

    /// False once the value has gone out for good.
    bool advance(double& value, double& outTime, const ParticleStep& step) const {
        // With an outRate of 0 the value keeps to its in rate even after outTime. Otherwise a
        // negative outRate brings it down: at -0.001 and a step of 16, 0.5 becomes 0.484.
        const bool isGoingOut = outRate != 0 && step.now >= outTime;
        value += step.length * (isGoingOut ? outRate : inRate);
        if (!isGoingOut) return true;
        if (!loops) return value >= kVanished;
        // A looping value that falls below its start is put back there, and outTime moves ahead,
        // so that the in rate applies again until the delay has passed.
        if (value < start) {
            value = start;
            outTime = step.now + outDelay;
        }
        return true;
    }
};

}  // namespace

Particle::Particle(Ref<ParticleType> type, Ref<Node> particleNode, const ParticleBirth& birth)
    : PType(std::move(type)),
      node(std::move(particleNode)),
      emitterAlpha(birth.emitterAlpha),
      emitterScale(birth.emitterScale) {
    const ParticleProperties& p = PType->properties;
    startTime = birth.now;
    killTime = birth.now + p.lifeTime;
    fadeOutTime = birth.now + p.fadeOutDelay;
    scaleOutTime = birth.now + p.scaleOutDelay;

    dress();
    // The place comes first, because turnToStart measures from it and insertInto converts it.
    // Offsets follow the emitter's scale: an xOffset of 10 at scale 2 becomes 20.
    node->setPosition(birth.point + PType->nextPlace(birth.baseRotation, emitterScale) +
                      Vec2{p.xOffset, p.yOffset} * emitterScale);
    drawOpacityAndScale();
    launch(turnToStart(birth), birth.gravity);
    nextRandomDir = currRandomDir = node->rotation;
    insertInto(birth.group);
    // Read after insertInto, which may have converted the position to another group's coordinates;
    // a bounce goes back to this point.
    lastPosition = node->position();
    if (p.PhysicsMaterial) addBody();
}

void Particle::dress() {
    const ParticleProperties& p = PType->properties;
    node->blendMode = p.blendMode;
    currColor = p.colorStart;
    node->setFillColor(currColor.toColor());
    if (p.TapListener) node->tap.listen(p.TapListener);
    if (p.TouchListener) node->touch.listen(p.TouchListener);
}

void Particle::drawOpacityAndScale() {
    const ParticleProperties& p = PType->properties;
    alfa = varied(p.alphaStart, p.alphaVariation);
    alphaMax = varied(p.alphaMax, p.alphaMaxVariation);
    alphaMin = varied(p.alphaMin, p.alphaMinVariation);
    scale = varied(p.scaleStart, p.scaleVariation);
}

/// Gives the direction that the type's own is measured from.
double Particle::turnToStart(const ParticleBirth& birth) {
    const ParticleProperties& p = PType->properties;
    if (p.faceEmitter) {
        const Vec2 outwards = node->position() - birth.point;
        node->rotation = *p.faceEmitter ? headingAgainst(outwards) : headingOf(outwards);
        return node->rotation;
    }
    // Only the random part is rounded up, so a draw of 2.3 adds 3 degrees. Without
    // useEmitterRotation the node ignores the emitter's rotation, but the launch still follows it.
    node->rotation = p.rotationStart + std::ceil(varied(0, p.rotationVariation)) +
                     (p.useEmitterRotation ? birth.baseRotation : 0);
    return birth.baseRotation;
}

void Particle::launch(double baseDirection, double gravity) {
    const ParticleProperties& p = PType->properties;
    const ParticleRates& rates = PType->rates();
    const Vec2 way =
        unitVectorOf(spreadAround(baseDirection + p.directionStart, p.directionVariation));
    // Each axis takes its own share of the variation, which makes a jet waver.
    speed = {way.x * varied(rates.vs, rates.vv), way.y * varied(rates.vs, rates.vv)};
    weight = varied(rates.we, rates.wv) * gravity;
}

void Particle::insertInto(Group& emitterGroup) {
    const auto& drawParent = PType->properties.DrawParent;
    Group& parent = drawParent ? **drawParent : emitterGroup;
    if (drawParent) {
        // The position is still in the emitter's group. Going through content coordinates keeps
        // the particle where it was on the screen.
        node->setPosition(parent.contentToLocal(emitterGroup.localToContent(node->position())));
    }
    parent.insert(node);
}

void Particle::addBody() {
    const ParticleProperties& p = PType->properties;
    BodyDef def = *p.PhysicsMaterial;
    def.properties.type = BodyType::Dynamic;
    body = &physics().addBody(*node, def);
    // The particle keeps its speed per millisecond and the body takes it per second, as
    // rotationChange already is.
    body->setLinearVelocity(speed * (1 / kPerSecond));
    body->setAngularVelocity(p.rotationChange);
    if (p.PhysicsProperties) body->setProperties(*p.PhysicsProperties);
}

void Particle::move(const ParticleStep& step) {
    if (!body) return moveFreely(step);
    // Smooth and abrupt wandering are alike for a body: it turns at once, and keeps the pace it
    // has in the physics world.
    if (PType->properties.randomMotionMode != RandomMotion::Off &&
        chooseHeading(nextRandomDir, step.now)) {
        body->setLinearVelocity(unitVectorOf(nextRandomDir) * body->linearVelocity().length());
    }
}

void Particle::moveFreely(const ParticleStep& step) {
    const ParticleRates& rates = PType->rates();
    lastPosition = node->position();
    // Uses the speed from before this frame's changes. At 0.2 units a millisecond, a step of 16
    // and an emitter scale of 2, the node moves 6.4 units.
    node->setPosition(lastPosition + speed * (step.length * emitterScale));
    speed = speed + speed * (step.length * rates.vc);
    wander(step.now);
    // Added after wander, so that this frame's pull is not turned along with the heading.
    speed.y += step.length * weight;
    grow(step);
    node->rotation = PType->properties.autoOrientation
                         ? headingAgainst(lastPosition - node->position())
                         : node->rotation + step.length * rates.rc;
}

void Particle::wander(double now) {
    switch (PType->properties.randomMotionMode) {
        case RandomMotion::Off: break;
        case RandomMotion::Abrupt:
            if (chooseHeading(nextRandomDir, now))
                speed = unitVectorOf(nextRandomDir) * speed.length();
            break;
        case RandomMotion::Smooth:
            chooseHeading(currRandomDir, now);
            // Closes an eighth of the gap in each frame, however long that is: from 0 towards 80
            // it reaches 10, then 18.75.
            currRandomDir += (nextRandomDir - currRandomDir) * kSmoothTurnShare;
            speed = unitVectorOf(currRandomDir) * speed.length();
            break;
    }
}

bool Particle::chooseHeading(double last, double now) {
    // lastRandomMotion starts at -1000, so with an interval below 1000 the first heading is due at
    // once.
    if (now - lastRandomMotion <= PType->properties.randomMotionInterval) return false;
    lastRandomMotion = now;
    nextRandomDir = spreadAround(last, PType->properties.randomMotionAmount);
    return true;
}

void Particle::grow(const ParticleStep& step) {
    const ParticleProperties& p = PType->properties;
    const Envelope envelope = {PType->rates().si, PType->rates().so, p.scaleOutDelay, p.scaleStart,
                               p.scaleLoop.value_or(false)};
    if (!envelope.advance(scale, scaleOutTime, step)) killTime = step.now;
    if (p.scaleMax > 0) scale = std::min(scale, p.scaleMax);
    node->setScale(emitterScale * scale);
}

void Particle::fade(const ParticleStep& step) {
    const ParticleProperties& p = PType->properties;
    const Envelope envelope = {PType->rates().fi, PType->rates().fo, p.fadeOutDelay, p.alphaStart,
                               p.fadeLoop.value_or(false)};
    // Checked before the bounds lift the value again. With an alphaMin of 0.2 and a loss of 0.016
    // a frame, the value stays above kVanished, and the fading does not end the particle.
    if (!envelope.advance(alfa, fadeOutTime, step)) killTime = step.now;
    // The two bounds are drawn apart, and may cross.
    alfa = std::max(std::min(alfa, alphaMax), alphaMin);
    const double shown = emitterAlpha * alfa;
    node->alpha = shown > kVanished ? shown : 0;
}

void Particle::changeColor(const ParticleStep& step) {
    if (PType->properties.colorChange == Rgb255{}) return;
    const auto changed = [&](double channel, double rate) {
        return std::clamp(channel + step.length * rate, 0.0, kFullChannel);
    };
    const ParticleRates& rates = PType->rates();
    currColor = {changed(currColor.r, rates.ccR), changed(currColor.g, rates.ccG),
                 changed(currColor.b, rates.ccB)};
    node->setFillColor(currColor.toColor());
}

void Particle::keepToDrawArea(const Transform& toContent, double now) {
    const ParticleProperties& p = PType->properties;
    if (!p.drawArea) return;
    const Vec2 at = toContent.apply(node->position());
    if (at.x < p.drawArea->xMin || at.x > p.drawArea->xMax) {
        leaveArea(&Vec2::x, p.bounceX, now);
    } else if (at.y < p.drawArea->yMin || at.y > p.drawArea->yMax) {
        leaveArea(&Vec2::y, p.bounceY, now);
    }
}

void Particle::leaveArea(double Vec2::*axis, bool bounces, double now) {
    // A bounce takes precedence over killOutsideScreen, but not for a body. Only the crossed axis
    // goes back, so motion along the edge goes on; with a bounciness of 0.5, a speed of 0.3
    // becomes -0.15.
    if (bounces && !body) {
        Vec2 back = node->position();
        back.*axis = lastPosition.*axis;
        node->setPosition(back);
        speed.*axis *= -PType->properties.bounciness;
    } else if (PType->properties.killOutsideScreen) {
        killTime = now;
    }
}

}  // namespace kw
