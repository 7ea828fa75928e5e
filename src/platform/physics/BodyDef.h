#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

namespace kw {

/// Two parts meet when each one's mask holds the other's category. Parts of one positive group
/// always meet, and those of one negative group never do.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;

    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

inline constexpr double kDefaultDensity = 1;

/// One piece of a body, in the node's own coordinates and whatever its scale. With neither a shape
/// nor a radius it is the node's box.
struct BodyPart {
    /// A convex polygon of three to eight corners. One without area counts as a point.
    std::vector<Vec2> shape;
    /// A circle about the node's origin, for a part without a shape.
    std::optional<double> radius;
    double density = kDefaultDensity;  ///< Kilograms to a square metre.
    double friction = 0.3;
    double bounce = 0.2;  ///< The share of its speed that a rebound keeps.
    /// Reports contacts, but pushes nothing and is not pushed.
    bool isSensor = false;
    CollisionFilter filter;
};

/// Two bodies meet only when one of them is dynamic.
enum class BodyType {
    Static,     ///< Moves only when its node is moved.
    Kinematic,  ///< Keeps the velocity that it is given.
    Dynamic,    ///< Answers to gravity, forces and contacts.
};

/// What can be changed about a body once it is made.
struct BodyProperties {
    BodyType type = BodyType::Dynamic;
    double gravityScale = 1;
    double linearDamping = 0;
    double angularDamping = 0;
    bool isFixedRotation = false;
    /// Cannot tunnel through other moving bodies however fast it is, at a cost.
    bool isBullet = false;
    bool isSleepingAllowed = true;
    /// An inactive body stands still and meets nothing.
    bool isActive = true;
};

struct BodyDef {
    /// With none, the body has one default part.
    std::vector<BodyPart> parts;
    BodyProperties properties;
};

/// The area within a simple outline, whichever way it winds.
double polygonArea(const std::vector<Vec2>& outline);

}  // namespace kw
