/*
 * Wraps the Box2D world and queues its contact callbacks until `takeContacts` empties the queue.
 * The callbacks come while Box2D is at work, so they only record. Owners are found through each
 * body's user data, which the ground lacks.
 */
#include "platform/physics/Simulation.h"

#include <cmath>

namespace kw {

namespace {

b2Body* makeGround(b2World& world) {
    // The default definition is a static body, and without fixtures it touches nothing, so
    // `sideOf` never meets its null owner.
    const b2BodyDef def;
    return world.CreateBody(&def);
}

/// Null for the ground.
Body* ownerOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<Body*>(body.GetUserData().pointer);
}

Simulation::Contact::Side sideOf(b2Fixture& fixture) {
    return {ownerOf(*fixture.GetBody())->node(), static_cast<int>(fixture.GetUserData().pointer)};
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        // True goes on to the next fixture; false would end the query at the first.
        return true;
    }
};

}  // namespace

float toFloat(double number) {
    const auto narrowed = static_cast<float>(number);
    // Checked after narrowing, for a finite double such as 1e39 is beyond a float's range.
    check(std::isfinite(narrowed), "The physics world takes only finite numbers");
    return narrowed;
}

Simulation::Simulation() : world(toVector(kDefaultGravity)), ground(makeGround(world)) {
    world.SetContactListener(this);
    // A force lasts for a frame, however many steps that takes.
    world.SetAutoClearForces(false);
}

std::vector<Body*> Simulation::bodies() {
    std::vector<Body*> all;
    all.reserve(world.GetBodyCount());
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (Body* owner = ownerOf(*body)) all.push_back(owner);
    }
    return all;
}

bool Simulation::isBusy() const {
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && body->IsEnabled() && body->IsAwake()) return true;
    }
    // Queued contacts count as work even when every body sleeps, or they would wait undelivered.
    return !contacts_.empty();
}

void Simulation::wakeAround(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    // The contact list knows only pairs that Box2D has already found, so a box query finds the
    // rest.
    Waker waker;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        world.QueryAABB(&waker, box);
    }
}

void Simulation::record(CollisionPhase phase, b2Contact& contact) {
    contacts_.push_back({phase, sideOf(*contact.GetFixtureA()), sideOf(*contact.GetFixtureB())});
}

}  // namespace kw
