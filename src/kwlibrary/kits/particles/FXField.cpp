/*
 * Tests a particle against a circle, reports when it enters or leaves, and changes its motion
 * according to the field's mode. `visit` is the way in and does these steps in that order. A
 * particle with a body gets a force or velocity through `actOnBody`; one without gets a new speed
 * from `changedSpeed` and is placed accordingly. Events depend on the particle's `currFXField`,
 * which all fields share and where 0 means none, so a field's `uniqueID` must not be 0.
 */
#include "kwlibrary/kits/particles/FXField.h"

#include "kwlibrary/kits/particles/Heading.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

constexpr double kMarkerOpacity = 0.25;
constexpr double kRimStrokeWidth = 2;
constexpr double kArrowStrokeWidth = 3;
/// In radii.
constexpr Vec2 kArrow[] = {{-0.2, 0},   {-0.2, -0.5}, {-0.5, -0.5}, {0, -1},
                           {0.5, -0.5}, {0.2, -0.5},  {0.2, 0},     {-0.2, 0}};

/// Within this many units of its centre a field does not attract, so that nothing is flung out.
constexpr double kCalmRadius = 16;
/// Turns power into a change of speed in one frame, for a particle without a body.
constexpr double kPowerToSpeed = 1.0 / 1500;

}  // namespace

FXField::FXField(std::string_view fieldName, int id, const FXFieldDef& def, Color markerColor)
    : name(fieldName),
      uniqueID(id),
      mode(def.mode),
      strength(def.strength),
      radius(def.radius),
      fxID(def.fxID) {
    setPosition(def.x, def.y);
    isVisible = def.visible;
    addMarker(markerColor);
}

void FXField::addMarker(Color color) {
    const auto disc = add<Circle>({.radius = radius, .fill = color.withAlpha(kMarkerOpacity)});
    disc->strokeColor = color;
    disc->strokeWidth = kRimStrokeWidth;
    // Only these two modes use the field's rotation, so only they get an arrow. Unrotated, it
    // points up, like heading 0.
    if (mode != FXMode::Push && mode != FXMode::SetVelocity) return;

    LineDef arrow = {.strokeColor = color, .strokeWidth = kArrowStrokeWidth};
    for (const Vec2 point : kArrow) {
        arrow.points.push_back(point * radius);
    }
    add<Line>(arrow);
}

void FXField::releaseReferences() {
    Group::releaseReferences();
    event.clear();
}

void FXField::visit(Particle& particle, const ParticleStep& step) {
    if (isRemoved() || !enabled || fxID != particle.PType->properties.fxID) return;
    Node& node = *particle.node;
    const Vec2 apart = node.position() - position();
    if (apart.x * apart.x + apart.y * apart.y > radius * radius) {
        // Only the field that marked the particle last reports the exit. If 2 has overwritten the
        // mark of 1, leaving 1 sends nothing and leaving 2 sends the event.
        if (particle.currFXField != uniqueID || !listener_.isActive()) return;
        particle.currFXField = 0;
        return send(FXPhase::Leave, particle);
    }

    // The mark is overwritten even when another field had set it, but only a change from 0 counts
    // as entering.
    if (listener_.isActive() && std::exchange(particle.currFXField, uniqueID) == 0) {
        send(FXPhase::Enter, particle);
        // A listener may have removed the field or the particle.
        if (isRemoved() || node.isRemoved()) return;
    }
    if (mode == FXMode::Kill) particle.killTime = step.now;
    if (particle.body) return actOnBody(*particle.body, node.position(), apart.length());
    particle.speed = changedSpeed(particle, apart.length());
    // Starts from `lastPosition`, not from where the node is now, so a second field replaces the
    // first one's move instead of adding to it; the changes of speed do add up.
    node.setPosition(particle.lastPosition + particle.speed * step.length);
}

void FXField::send(FXPhase phase, Particle& particle) {
    event.emitGuarded(
        {name, phase, *this, particle, particle.node->x, particle.node->y, particle.typeName()});
}

double FXField::powerAt(double distance) const {
    // With radius 100 and strength 10, a distance of 25 gives 7.5. The comparison also keeps a
    // radius of 0 from being divided by.
    return distance < radius ? (1 - distance / radius) * strength : 0;
}

void FXField::actOnBody(Body& body, Vec2 at, double distance) const {
    const double power = powerAt(distance);
    switch (mode) {
        case FXMode::Attract:
            // The vector is not normalised, so the force also grows with distance: with radius 100
            // and strength 1 it is 16 at 20, 25 at 50 and 9 at 90.
            if (distance > kCalmRadius) body.applyForce((position() - at) * power, at);
            break;
        case FXMode::Repel: body.applyForce((at - position()) * power, at); break;
        case FXMode::Kill: break;
        case FXMode::Push: body.applyForce(unitVectorOf(rotation) * power, at); break;
        case FXMode::SetVelocity: body.setLinearVelocity(unitVectorOf(rotation) * strength); break;
    }
}

Vec2 FXField::changedSpeed(const Particle& particle, double distance) const {
    const Vec2 speed = particle.speed;
    const Vec2 outwards = particle.node->position() - position();
    const double share = powerAt(distance) * kPowerToSpeed;
    switch (mode) {
        // With power 15 the share is 0.01, so a particle 50 units out gains 0.5 towards the
        // centre.
        case FXMode::Attract: return distance > kCalmRadius ? speed - outwards * share : speed;
        case FXMode::Repel: {
            const Vec2 away =
                unitVectorOf(headingOf(outwards)) * particle.PType->properties.bounciness;
            // Strength plays no part here. A speed of (-0.3, 0.4) directly right of the centre,
            // with bounciness 0.5, becomes (0.15, 0).
            return {away.x * std::abs(speed.x), away.y * std::abs(speed.y)};
        }
        case FXMode::Kill: break;
        // Moves the speed part of the way towards a unit vector, so a faster particle is slowed.
        case FXMode::Push: return speed + (unitVectorOf(rotation) - speed) * share;
        case FXMode::SetVelocity: return unitVectorOf(rotation) * (strength * kPerSecond);
    }
    return speed;
}

}  // namespace kw
