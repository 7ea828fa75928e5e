/*
 * Scales, measures and weighs body parts, with the work on a whole body done part by part. A part
 * with corners is treated as a polygon, and one without them as a circle that needs a radius. Mass
 * builds on area, and `setBodyMass` reaches its target by scaling densities, so sizes stay as they
 * are.
 */
#include "kwlibrary/kits/physics/KWGeometryAndPhysics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Error.h"

namespace kw::KWGeometryAndPhysics {

namespace {

double radiusOf(const BodyPart& part) {
    check(part.radius.has_value(), "A body part needs a shape or a radius");
    return *part.radius;
}

double sumOver(const BodyParts& parts, double (*measure)(const BodyPart&)) {
    double sum = 0;
    for (const BodyPart& part : parts) {
        sum += measure(part);
    }
    return sum;
}

}  // namespace

void scaleShapeDimensions(std::vector<Vec2>& shape, double scaleX, double scaleY) {
    for (Vec2& corner : shape) {
        corner = {corner.x * scaleX, corner.y * scaleY};
    }
    // Mirroring along one axis turns the winding round, and reversing the corners turns it back.
    // Factors of -1 and -1 make a half turn, which keeps the winding, and their product of 1 skips
    // this.
    if (scaleX * scaleY < 0) std::reverse(shape.begin(), shape.end());
}

void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR) {
    if (part.shape.empty()) {
        // A circle ignores `scaleX` and `scaleY`, just as a polygon ignores `scaleR`.
        part.radius = radiusOf(part) * std::abs(scaleR);
    } else {
        scaleShapeDimensions(part.shape, scaleX, scaleY);
    }
}

BodyParts scaleBodyDimensions(double scaleX, double scaleY, double scaleR, BodyParts parts) {
    for (BodyPart& part : parts) {
        scalePartDimensions(part, scaleX, scaleY, scaleR);
    }
    return parts;
}

double getShapeArea(const std::vector<Vec2>& shape) {
    return polygonArea(shape);
}

double getPartArea(const BodyPart& part) {
    if (!part.shape.empty()) return getShapeArea(part.shape);
    return std::numbers::pi * radiusOf(part) * radiusOf(part);
}

double getBodyArea(const BodyParts& parts) {
    return sumOver(parts, getPartArea);
}

void scalePartDensity(BodyPart& part, double densityScale) {
    part.density *= densityScale;
}

BodyParts scaleBodyDensity(double densityScale, BodyParts parts) {
    for (BodyPart& part : parts) {
        scalePartDensity(part, densityScale);
    }
    return parts;
}

double getPartMass(const BodyPart& part) {
    return getPartArea(part) * part.density;
}

double getBodyMass(const BodyParts& parts) {
    return sumOver(parts, getPartMass);
}

BodyParts setBodyMass(double mass, BodyParts parts) {
    const double present = getBodyMass(parts);
    check(present != 0, "Parts that weigh nothing cannot be given a mass");
    // Parts of mass 2 and 6 that are to weigh 4 get a factor of 0.5, and end at 1 and 3.
    return scaleBodyDensity(mass / present, std::move(parts));
}

}  // namespace kw::KWGeometryAndPhysics
