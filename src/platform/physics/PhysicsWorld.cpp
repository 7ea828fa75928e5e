/*
 * Runs the physics world from the event loop and carries the results to nodes and listeners. At
 * the end of each turn it lets bodies follow their nodes, then starts or drops the frame listener,
 * depending on whether the simulation is busy. Each frame steps the world, moves the nodes and
 * only then delivers the contacts queued meanwhile.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/physics/Simulation.h"
#include "platform/time/EventLoop.h"
#include "platform/time/Turns.h"

namespace kw {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// After a longer stall the world runs late instead of making the next frame slow too.
constexpr double kMostStepsInFrame = 4;
constexpr double kMillisecondsPerSecond = 1000;

struct Collisions : Component {
    CollisionSignal signal;
};

using Side = Simulation::Contact::Side;

void report(CollisionSignal& signal, CollisionPhase phase, const Side& own, const Side& other) {
    if (!own.node || !other.node) return;
    // Contacts hold nodes weakly, so both are kept alive while listeners run, even if one of them
    // removes a node.
    const auto keepOwn = own.node->keepAlive();
    const auto keepOther = other.node->keepAlive();
    signal.emitGuarded({phase, own.node.get(), other.node.get(), own.part, other.part});
}

void reportToNode(CollisionPhase phase, const Side& own, const Side& other) {
    auto* collisions = own.node ? own.node->component<Collisions>() : nullptr;
    if (collisions) report(collisions->signal, phase, own, other);
}

}  // namespace

CollisionSignal& collisionsOf(Node& node) {
    auto* collisions = node.component<Collisions>();
    return (collisions ? *collisions : node.addComponent(make<Collisions>())).signal;
}

PhysicsWorld::PhysicsWorld() : simulation_(make<Simulation>()) {
    turns().ended.listen(*this, &PhysicsWorld::listenWhileBusy);
}

void PhysicsWorld::pause() {
    isRunning_ = false;
    frames_.remove();
}

void PhysicsWorld::stop() {
    pause();
    for (Body* body : simulation_->bodies()) {
        body->detach();
    }
    // Drops what is still queued, so a later start delivers no contact from before the stop.
    simulation_->takeContacts();
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 gravity = simulation_->world.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    simulation_->world.SetGravity(toVector(gravity));
    for (Body* body : simulation_->bodies()) {
        // A sleeping body is not moved by gravity, so it would ignore the new value.
        body->body_->SetAwake(true);
    }
}

Body& PhysicsWorld::addBody(Node& node, const BodyDef& def) {
    check(!node.isRemoved(), "A removed node cannot have a body");
    auto body = make<Body>(simulation_, node, def);
    // The old body goes only after the new one is built, so a constructor that throws leaves the
    // node with its old body.
    if (Body* previous = node.component<Body>()) previous->detach();
    return node.addComponent(std::move(body));
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(simulation_->bodies().size());
}

void PhysicsWorld::followNodes() {
    for (Body* body : simulation_->bodies()) {
        body->followNode();
    }
}

void PhysicsWorld::listenWhileBusy() {
    if (!isRunning_) return;
    followNodes();
    if (!simulation_->isBusy()) return frames_.remove();
    if (frames_.isActive()) return;
    // Counting restarts here, so time spent paused or asleep is not made up in steps.
    simulatedTime_ = eventLoop().now();
    frames_ = eventLoop().enterFrame.listen(
        *this, [this](const FrameEvent& frame) { advance(frame.time); });
}

void PhysicsWorld::advance(double time) {
    // Steps of one length keep stacks and springs steady, whatever the frame rate does.
    const double interval = eventLoop().frameInterval();
    // With an interval of 20 ms, 47 ms makes 2 steps, 5 ms rounds to 0 but still makes 1, and 200
    // ms is cut from 10 to 4. The remainder is dropped, for `simulatedTime_` moves on to `time` in
    // full.
    const double due = std::round((time - std::exchange(simulatedTime_, time)) / interval);
    const auto steps = static_cast<int>(std::clamp(due, 1.0, kMostStepsInFrame));

    followNodes();
    for (int i = 0; i < steps; ++i) {
        simulation_->world.Step(toFloat(interval / kMillisecondsPerSecond), kVelocityIterations,
                                kPositionIterations);
    }
    simulation_->world.ClearForces();
    for (Body* body : simulation_->bodies()) {
        body->moveNode();
    }
    deliverContacts();
}

void PhysicsWorld::deliverContacts() {
    // Taking the queue empties it first, so contacts that listeners cause wait for a later
    // delivery.
    for (const auto& contact : simulation_->takeContacts()) {
        reportToNode(contact.phase, contact.first, contact.second);
        reportToNode(contact.phase, contact.second, contact.first);
        report(collision, contact.phase, contact.first, contact.second);
    }
}

}  // namespace kw
