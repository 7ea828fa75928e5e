/*
 * Ties a node to a Box2D body, converting between content units with degrees and meters with
 * radians. `position_` and `rotation_` hold the place on which the two last agreed: `followNode`
 * compares the node with it to carry outside moves into the body, and `moveNode` brings the body's
 * own motion back to the node. The constructor prepares the parts before it creates the body, and
 * `destroy` ends the body before or together with this object. From then on `body_` is null, so
 * getters answer zero or false and setters do nothing.
 */
#include "platform/physics/Body.h"

#include <cmath>
#include <variant>

#include "platform/physics/Simulation.h"
#include "platform/physics/TouchJoint.h"

namespace kw {

namespace {

constexpr std::size_t kFewestCorners = 3;
/// Content units. Box2D would merge the corners of anything thinner.
constexpr double kThinnestPolygon = b2_linearSlop * kUnitsPerMeter;
constexpr float kMassOfWeightless = 1;

using PartShape = std::variant<b2CircleShape, b2PolygonShape>;

b2CircleShape circleAt(Vec2 center, double radius) {
    b2CircleShape circle;
    circle.m_p = toMeters(center);
    circle.m_radius = toFloat(std::max(radius, kThinnestPolygon) / kUnitsPerMeter);
    return circle;
}

PartShape polygonOf(const std::vector<Vec2>& outline) {
    // Has to come before `outline[0]` is read, since an outline may be empty.
    check(outline.size() >= kFewestCorners && outline.size() <= b2_maxPolygonVertices,
          "A body part's shape needs three to eight corners");
    std::vector<b2Vec2> corners;
    Bounds box = {outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (const Vec2 corner : outline) {
        corners.push_back(toMeters(corner));
        box = box.unitedWith({corner.x, corner.y, corner.x, corner.y});
    }
    // A strip's area is about its length times its thickness, so dividing by the box's diagonal
    // would give the thickness. Multiplying instead avoids a division by zero when all corners
    // coincide: 0 <= 0 then picks the small circle.
    if (polygonArea(outline) <= kThinnestPolygon * std::hypot(box.width(), box.height())) {
        return circleAt(box.center(), 0);
    }
    b2PolygonShape polygon;
    // Box2D takes the convex hull of the corners, so a dent in the outline is filled.
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

// An outline goes before a radius, and a radius before the node's own bounds.
PartShape shapeOf(const BodyPart& part, const Node& node) {
    if (!part.shape.empty()) return polygonOf(part.shape);
    if (part.radius) return circleAt({}, *part.radius);
    const Bounds box = node.localBounds().value_or(Bounds{});
    return polygonOf(
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
}

/// A part that has been checked, so that nothing can fail once the body exists.
struct PreparedPart {
    PartShape shape;
    b2FixtureDef fixture;
};

std::vector<PreparedPart> prepare(std::vector<BodyPart> parts, const Node& node) {
    // A body without parts gets one default part.
    if (parts.empty()) parts.emplace_back();
    std::vector<PreparedPart> prepared;
    for (const BodyPart& part : parts) {
        check(part.density >= 0, "A body part's density cannot be negative");
        b2FixtureDef fixture;
        fixture.density = toFloat(part.density);
        fixture.friction = toFloat(part.friction);
        fixture.restitution = toFloat(part.bounce);
        fixture.isSensor = part.isSensor;
        fixture.filter.categoryBits = part.filter.categoryBits;
        fixture.filter.maskBits = part.filter.maskBits;
        fixture.filter.groupIndex = part.filter.groupIndex;
        // Numbers the parts from 1, since 0 is what Box2D gives a fixture without user data.
        fixture.userData.pointer = prepared.size() + 1;
        prepared.push_back({shapeOf(part, node), fixture});
    }
    return prepared;
}

b2BodyDef definitionOf(const BodyProperties& properties) {
    b2BodyDef def;
    def.type = properties.type == BodyType::Dynamic     ? b2_dynamicBody
               : properties.type == BodyType::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody;
    def.gravityScale = toFloat(properties.gravityScale);
    // Negative damping would speed the body up, so it counts as 0.
    def.linearDamping = toFloat(std::max(properties.linearDamping, 0.0));
    def.angularDamping = toFloat(std::max(properties.angularDamping, 0.0));
    def.fixedRotation = properties.isFixedRotation;
    def.bullet = properties.isBullet;
    def.allowSleep = properties.isSleepingAllowed;
    def.enabled = properties.isActive;
    return def;
}

/// Without mass a dynamic body would answer to nothing.
void ensureMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
    // The inertia of 0 means that torque does not turn such a body, though forces move it.
    const b2MassData mass = {kMassOfWeightless, {0, 0}, 0};
    body.SetMassData(&mass);
}

}  // namespace

Body::Body(Ref<Simulation> simulation, Node& node, const BodyDef& def)
    : simulation_(std::move(simulation)),
      node_(&node),
      properties_(def.properties),
      position_(node.position()),
      rotation_(node.rotation) {
    auto parts = prepare(def.parts, node);
    b2BodyDef bodyDef = definitionOf(properties_);
    bodyDef.position = toMeters(position_);
    bodyDef.angle = toFloat(toRadians(rotation_));
    // Leads from the Box2D body back to this object, which therefore has to stay at its address.
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    body_ = simulation_->world.CreateBody(&bodyDef);
    for (PreparedPart& part : parts) {
        // Set only now, because the shapes may have moved in memory while the vector grew.
        // `CreateFixture` copies the shape, so `parts` may go afterwards.
        std::visit([&](const b2Shape& shape) { part.fixture.shape = &shape; }, part.shape);
        body_->CreateFixture(&part.fixture);
    }
    ensureMass(*body_);
    // A body that moves finds its own contacts.
    if (properties_.type == BodyType::Static) simulation_->wakeAround(*body_);
}

Body::~Body() {
    destroy();
}

void Body::setProperties(const BodyProperties& properties) {
    if (!body_) return;
    const b2BodyDef def = definitionOf(properties);
    properties_ = properties;
    body_->SetType(def.type);
    body_->SetGravityScale(def.gravityScale);
    body_->SetLinearDamping(def.linearDamping);
    body_->SetAngularDamping(def.angularDamping);
    body_->SetFixedRotation(def.fixedRotation);
    body_->SetBullet(def.bullet);
    body_->SetSleepingAllowed(def.allowSleep);
    body_->SetEnabled(def.enabled);
    // Has to follow `SetType` and `SetFixedRotation`, both of which compute the mass afresh from
    // the fixtures and so discard the substitute.
    ensureMass(*body_);
    simulation_->wakeAround(*body_);
}

void Body::setSensor(bool isSensor) {
    if (!body_) return;
    // Covers every fixture, whatever its part's own `isSensor` said at the start.
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(isSensor);
    }
    simulation_->wakeAround(*body_);
}

double Body::mass() const {
    return body_ ? body_->GetMass() : 0;
}

bool Body::isAwake() const {
    return body_ && body_->IsAwake();
}

Vec2 Body::linearVelocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

// Box2D ignores this for a static body, and wakes a sleeping one unless the velocity is zero.
void Body::setLinearVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(toMeters(velocity));
}

double Body::angularVelocity() const {
    return body_ ? toDegrees(body_->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(double velocity) {
    if (body_) body_->SetAngularVelocity(toFloat(toRadians(velocity)));
}

void Body::applyForce(Vec2 force, Vec2 point) {
    // The node may have been moved since the last step. The body must be there first, as the
    // turning effect depends on the distance from its center to `point`.
    followNode();
    if (body_) body_->ApplyForce(toVector(force), toMeters(point), true);
}

// Changes the velocity at once, whereas a force acts over the next step.
void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    followNode();
    if (body_) body_->ApplyLinearImpulse(toVector(impulse), toMeters(point), true);
}

void Body::applyTorque(double torque) {
    if (body_) body_->ApplyTorque(toFloat(torque), true);
}

Ref<TouchJoint> Body::newTouchJoint(Vec2 point) {
    check(body_ != nullptr, "A touch joint needs a body");
    followNode();
    // Drops the joints that have ended, so that the list does not grow with each touch.
    std::erase_if(joints_, [](const auto& joint) { return joint->isRemoved(); });
    return joints_.emplace_back(make<TouchJoint>(*simulation_->ground, *body_, point));
}

void Body::detach() {
    // The destructor calls this again and then finds no body.
    destroy();
    Component::detach();
}

void Body::followNode() {
    if (!body_ || !node_) return;
    // Without an outside move the body keeps its transform. A node at NaN gets past this line, as
    // NaN equals nothing, and is caught by the next test.
    if (node_->position() == position_ && node_->rotation == rotation_) return;
    // A node that is nowhere is put back by the next step.
    if (!std::isfinite(node_->x + node_->y + node_->rotation)) return;
    position_ = node_->position();
    rotation_ = node_->rotation;
    // Moves the body without changing its velocity.
    body_->SetTransform(toMeters(position_), toFloat(toRadians(rotation_)));
    simulation_->wakeAround(*body_);
}

// Needs a live body. Writing the agreed place to the node also means that the next `followNode`
// does not mistake this motion for an outside one.
void Body::moveNode() {
    if (!node_) return;
    // What has not moved keeps its exact place, which single precision would blur.
    if (body_->GetPosition() != toMeters(position_)) position_ = toUnits(body_->GetPosition());
    if (body_->GetAngle() != toFloat(toRadians(rotation_)))
        rotation_ = toDegrees(body_->GetAngle());
    node_->setPosition(position_);
    node_->rotation = rotation_;
}

void Body::destroy() {
    if (!body_) return;
    // The joints go first, because `DestroyBody` frees those still attached and would leave the
    // `TouchJoint` objects with dead pointers. The list is emptied before the loop, so nothing
    // called from it sees a joint twice.
    for (const auto& joint : std::exchange(joints_, {})) {
        joint->removeSelf();
    }
    // `body_` is null before the call, so a contact that ends during it finds this object already
    // without a body.
    simulation_->world.DestroyBody(std::exchange(body_, nullptr));
}

}  // namespace kw
