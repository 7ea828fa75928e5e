#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Random.h"

namespace kw {

class Node;

inline constexpr double kRadiansToDegrees = toDegrees(1);
inline constexpr double kDegreesToRadians = toRadians(1);

// Plane geometry

double distanceBetweenTwoPoints(Vec2 p1, Vec2 p2);

/// Edges and corners count as inside. A triangle without area contains nothing.
bool pPointInTriangle(Vec2 p, Vec2 t1, Vec2 t2, Vec2 t3);
/// The corners may be given along the outline or row by row.
bool pPointInRect(Vec2 p, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4);
/// A point on the circle is outside.
bool pPointInCircle(Vec2 p, Vec2 c, double r);

/// Where on the line the point nearest to `p` lies: 0 at `p1`, 1 at `p2`.
double closestPointOnLineU(Vec2 p, Vec2 p1, Vec2 p2);
Vec2 closestPointOnLineSegment(Vec2 p, Vec2 p1, Vec2 p2);
double distanceToLineSegment(Vec2 p, Vec2 p1, Vec2 p2);
/// The distance to the nearest side of a box whose corners are given row by row.
double distanceToBox(Vec2 p, Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// The distance to the nearest side, also from inside.
double distanceToRect(Vec2 p, const Bounds& r);

/// Rectangles that only touch intersect.
bool rectIntersectsRect(const Bounds& r1, const Bounds& r2);
/// A rectangle of the object's size on the screen, centred on its origin there.
Bounds getObjectRect(const Node& obj);

double vectorNorm(Vec2 vector);
void normalizeVector(Vec2& vector);
/// Turns the vector in place by `angle` radians, and returns it.
Vec2& rotateVector(Vec2& vector, double angle);

// Random draws

template <class T>
struct Weighted {
    T number;
    double freq = 0;
};

/// One entry's `number`, as likely as its share of the weights. Absent when none is positive.
template <class T>
std::optional<T> drawNumberFromDistribution(const std::vector<Weighted<T>>& distribution) {
    double total = 0;
    for (const auto& entry : distribution) {
        total += entry.freq;
    }
    double remaining = total * rng().unit();
    for (const auto& entry : distribution) {
        if (entry.freq > 0 && entry.freq >= remaining) return entry.number;
        remaining -= entry.freq;
    }
    return std::nullopt;
}

/// The mean of `count` uniform draws, which clusters about the middle of the range.
double normalRandom(double initial, double final, int count = 25);

/// A point on an ellipse with half-axes `a` and `b` that is turned by `fi`, at an angle drawn from
/// `angleStart` up to `angleStart + angleVar`. Angles are radians, anticlockwise on the screen.
Vec2 drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double fi);

/// The smallest prime above `n`, for `n` from 0 to 112.
std::optional<int> nextPrime(int n);

// Bits, numbered from 1 at the lowest

using Bits = std::uint64_t;

Bits bitMask(std::initializer_list<bool> values);
bool getBit(Bits bits, int i);
/// Replaces bit `i` by `f(the bit, val)`.
Bits modifyBit(const std::function<bool(bool, bool)>& f, Bits bits, int i, bool val);
Bits setBit(Bits bits, int i, bool val);
Bits andBit(Bits bits, int i, bool val);
Bits orBit(Bits bits, int i, bool val);
Bits xandBit(Bits bits, int i, bool val);
Bits xorBit(Bits bits, int i, bool val);

/// Each bit number of the interval with its bit. Throws when the interval is empty.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int firstIndex, int lastIndex);
/// The same for bits 1 to `count`.
std::vector<std::pair<int, bool>> bitRange(Bits bits, int count);

}  // namespace kw
