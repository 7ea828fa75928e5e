/*
 * Places the dots once, then at each frame derives their opacity and size from the event loop's
 * clock alone, so there is no phase to store or to drift.
 */
#include "platform/native/Spinner.h"

#include <cmath>

#include "platform/native/Palette.h"
#include "platform/scene/Shapes.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr int kDotCount = 9;
constexpr double kRingRadius = 15;
constexpr double kDotRadius = 3.6;
constexpr double kTurnMilliseconds = 1100;
constexpr double kFaintestOpacity = 0.18;
constexpr double kSmallestScale = 0.6;

}  // namespace

Spinner::Spinner() {
    for (int dot = 0; dot < kDotCount; ++dot) {
        const double angle = toRadians(360.0 * dot / kDotCount);
        add<Circle>({.x = kRingRadius * std::sin(angle),
                     .y = -kRingRadius * std::cos(angle),
                     .radius = kDotRadius,
                     .fill = palette::kAccent});
    }
    showPhase();
    eventLoop().enterFrame.listen(*this, &Spinner::showPhase);
}

// Each dot runs a ninth of a turn behind the one before it. At 2.25 turns the first has a
// freshness of 0.75, hence a scale of 0.9 and an opacity of about 0.64. Taking the floor also
// works for the later dots when turns falls below 0.
void Spinner::showPhase() {
    double turns = eventLoop().now() / kTurnMilliseconds;
    for (const auto& dot : children()) {
        const double freshness = 1 - (turns - std::floor(turns));
        dot->alpha = std::lerp(kFaintestOpacity, 1, freshness * freshness);
        dot->setScale(std::lerp(kSmallestScale, 1, freshness));
        turns -= 1.0 / kDotCount;
    }
}

}  // namespace kw
