#pragma once

#include <string_view>
#include <vector>

#include "platform/physics/BodyDef.h"

/// Scales and weighs the parts of a body before it is made. Areas are in square content units, and
/// a mass is such an area times a density. Throws for a part with neither a shape nor a radius.
namespace kw::KWGeometryAndPhysics {

inline constexpr std::string_view kModulePath = "kwlibrary.KWGeometryAndPhysics";

using BodyParts = std::vector<BodyPart>;

/// A mirrored shape has its corners reversed, and so winds as it did.
void scaleShapeDimensions(std::vector<Vec2>& shape, double scaleX, double scaleY);
/// `scaleR`, whatever its sign, is for a circle.
void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR);
[[nodiscard]] BodyParts scaleBodyDimensions(double scaleX, double scaleY, double scaleR,
                                            BodyParts parts);

double getShapeArea(const std::vector<Vec2>& shape);
double getPartArea(const BodyPart& part);
double getBodyArea(const BodyParts& parts);

void scalePartDensity(BodyPart& part, double densityScale);
[[nodiscard]] BodyParts scaleBodyDensity(double densityScale, BodyParts parts);

double getPartMass(const BodyPart& part);
double getBodyMass(const BodyParts& parts);
/// Copies that weigh `mass` together, each keeping its share. Throws when they weigh nothing.
[[nodiscard]] BodyParts setBodyMass(double mass, BodyParts parts);

}  // namespace kw::KWGeometryAndPhysics
