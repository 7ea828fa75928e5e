/*
 * Computes easing curves and finds an easing by its name or its mirror. It does arithmetic on the
 * enum's values: from 1 on, each family takes three in a row, for in, out and inOut. Ease, Family,
 * Direction and the two name tables must therefore keep the same order. The curves are written as
 * "in" curves, and ease gets the other directions by reflecting them.
 */
#include "platform/time/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace kw {

namespace {

enum class Family { Quad, Cubic, Quart, Quint, Expo, Sine, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

constexpr std::array kFamilyNames = {"Quad", "Cubic", "Quart",   "Quint", "Expo",
                                     "Sine", "Circ",  "Elastic", "Back",  "Bounce"};
constexpr std::array kDirectionNames = {"in", "out", "inOut"};
constexpr int kDirectionCount = kDirectionNames.size();

// The value 5 gives (5 - 1) / 3 = 1, Cubic, and in directionOf (5 - 1) % 3 = 1, Out. Linear has no
// family, so callers deal with it first.
Family familyOf(Ease easing) {
    return static_cast<Family>((static_cast<int>(easing) - 1) / kDirectionCount);
}

Direction directionOf(Ease easing) {
    return static_cast<Direction>((static_cast<int>(easing) - 1) % kDirectionCount);
}

double bounceOut(double t) {
    const auto arc = [t](double middle, double floor) {
        return 7.5625 * (t - middle / 2.75) * (t - middle / 2.75) + floor;
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

/// A family's "in" curve, from which the other two follow. As one half of an "inOut" the elastic
/// and back curves swing wider.
double easeIn(Family family, double t, bool isHalf) {
    using std::numbers::pi;
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        // The lower limit keeps the root real when t lies beyond 1.
        case Family::Circ: return 1 - std::sqrt(std::fmax(0, 1 - t * t));
        case Family::Elastic: {
            const double period = isHalf ? 0.45 : 0.3;
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
        }
        case Family::Back: {
            const double overshoot = 1.70158 * (isHalf ? 1.525 : 1);
            // The bracket is negative until t reaches about 0.63, which makes the curve dip below
            // 0 before it rises.
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        // Bounce is defined by its "out" curve, so it is reflected here and reflected back by
        // ease.
        case Family::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

double ease(Ease easing, double progress) {
    // The ends are returned exactly, since the Expo curve gives 2 to the power -10 at 0 and not 0.
    if (easing == Ease::Linear || progress == 0 || progress == 1) return progress;
    const Family family = familyOf(easing);
    switch (directionOf(easing)) {
        case Direction::In: return easeIn(family, progress, false);
        case Direction::Out: return 1 - easeIn(family, 1 - progress, false);
        case Direction::InOut: break;
    }
    // Each half runs the "in" curve at double speed and half height: for Quad, 0.25 gives 0.5 *
    // 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return progress < 0.5 ? easeIn(family, 2 * progress, true) / 2
                          : 1 - easeIn(family, 2 - 2 * progress, true) / 2;
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    // Counts along with the enum, where 1 is the first family's "in", so "inOutQuad" is found at
    // 3.
    int index = 1;
    for (const char* family : kFamilyNames) {
        for (const char* direction : kDirectionNames) {
            if (name == std::string(direction) + family) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

Ease mirrorOf(Ease easing) {
    if (easing == Ease::Linear || directionOf(easing) == Direction::InOut) return easing;
    // In and out are neighbours, so one step swaps them: 1 becomes 2 and 2 becomes 1.
    const int step = directionOf(easing) == Direction::In ? 1 : -1;
    return static_cast<Ease>(static_cast<int>(easing) + step);
}

EasingFunction easingFunction(Ease easing) {
    return [easing](double time, double duration, double start, double change) {
        // A duration of 0 or less counts as finished and gives start + change instead of dividing
        // by zero. Progress is not clamped, so a time past the duration runs on beyond 1.
        return start + change * ease(easing, duration > 0 ? time / duration : 1);
    };
}

}  // namespace kw
