#pragma once

// Private to this folder: the one header that knows Box2D.

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace kw {

/// Throws for a number that is not finite, which would spread through the whole world.
float toFloat(double number);

inline b2Vec2 toVector(Vec2 vector) {
    return {toFloat(vector.x), toFloat(vector.y)};
}

inline b2Vec2 toMeters(Vec2 units) {
    return toVector(units * (1 / kUnitsPerMeter));
}

inline Vec2 toUnits(b2Vec2 meters) {
    return Vec2{meters.x, meters.y} * kUnitsPerMeter;
}

/// The Box2D world. Every body shares in it, so a node may outlive the engine.
class Simulation : private b2ContactListener {
public:
    struct Contact {
        struct Side {
            Weak<Node> node;
            int part = 1;
        };
        CollisionPhase phase = CollisionPhase::Began;
        Side first, second;
    };

    Simulation();

    b2World world;
    /// What a touch joint pulls against.
    b2Body* const ground;

    /// The living bodies, the newest first.
    std::vector<Body*> bodies();
    /// Whether a step would move or report anything.
    bool isBusy() const;
    /// Wakes whatever touches `body` or lies where it is.
    void wakeAround(b2Body& body);
    std::vector<Contact> takeContacts() { return std::exchange(contacts_, {}); }

private:
    void BeginContact(b2Contact* contact) override { record(CollisionPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { record(CollisionPhase::Ended, *contact); }
    void record(CollisionPhase phase, b2Contact& contact);

    std::vector<Contact> contacts_;
};

}  // namespace kw
