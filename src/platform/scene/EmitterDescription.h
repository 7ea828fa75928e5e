#pragma once

#include <optional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

namespace kw {

/// What an `Emitter` emits. The keys of its JSON form are the names of these members; see
/// docs/particles.md. Times are in milliseconds, and rates are per second.
struct EmitterDescription {
    /// Each particle draws a number of its own from it.
    struct Range {
        double from = 0;
        double to = 0;
    };

    static constexpr int kMostParticles = 100'000;

    std::string configName;
    std::string textureFileName;  ///< A picture among the resources.
    BlendMode blendMode = BlendMode::Normal;

    double emissionRate = 30;
    int maxParticles = 1000;
    std::optional<double> duration;  ///< Absent: until it is stopped.
    Range lifeTime = {1000, 1000};

    /// Where a particle is born, from the emitter's origin.
    Range x, y;
    Range direction = {0, 360};  ///< Degrees, clockwise from straight up.
    Range speed = {50, 50};
    Vec2 gravity;
    Range outwardAcceleration;    ///< Away from the origin.
    Range clockwiseAcceleration;  ///< Around it.

    Range startSize = {16, 16};    ///< The picture's width.
    std::optional<Range> endSize;  ///< Absent: the size stays.
    Range rotation;
    Range spin;
    Color startColor;
    std::optional<Color> endColor;  ///< Absent: the colour stays.
};

/// Keys that are unknown are ignored, and one that is missing or of the wrong form keeps its
/// default.
EmitterDescription parseEmitterDescription(const Value& data);

}  // namespace kw
