/*
 * Gathers small helpers for plane geometry, random draws, primes and numbered bits. The distance
 * functions build on one another, from a point on a line to a segment, then to a box and a
 * rectangle. The bit functions all go through getBit() and setBit(), which share one rule for bit
 * numbers out of range. Apart from the random draws, results depend on the arguments alone.
 */
#include "kwlibrary/core/KWMath.h"

#include <cmath>
#include <limits>

#include "platform/base/Format.h"
#include "platform/scene/Node.h"

namespace kw {

namespace {

constexpr int kLargestNextPrimeIndex = 112;

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

bool isPrime(int n) {
    // Trying divisors up to the square root is enough, because a composite number has a factor no
    // larger than that. For 49 the last one tried is 7.
    for (int divisor = 2; divisor * divisor <= n; ++divisor) {
        if (n % divisor == 0) return false;
    }
    return n > 1;
}

/// 0 for a bit number that does not exist.
Bits bitValue(int i) {
    // Shifting by the width of the type or more is undefined, hence the range check. Bit 1 gives 1
    // and bit 3 gives 4. The 0 makes getBit() answer false and setBit() change nothing.
    return i >= 1 && i <= std::numeric_limits<Bits>::digits ? Bits{1} << (i - 1) : 0;
}

}  // namespace

double distanceBetweenTwoPoints(Vec2 p1, Vec2 p2) {
    return (p2 - p1).length();
}

bool pPointInTriangle(Vec2 p, Vec2 t1, Vec2 t2, Vec2 t3) {
    // Barycentric coordinates, left multiplied by the area so that edges are exact.
    const Vec2 e0 = t3 - t1;
    const Vec2 e1 = t2 - t1;
    const Vec2 e2 = p - t1;
    // For corners (0,0), (4,0), (0,4) and the point (1,1), area is 16 * 16 = 256 and u and w are
    // both 16 * 4 = 64. Their sum of 128 is within 256, so the point is inside.
    const double area = dot(e0, e0) * dot(e1, e1) - dot(e0, e1) * dot(e0, e1);
    const double u = dot(e1, e1) * dot(e0, e2) - dot(e0, e1) * dot(e1, e2);
    const double w = dot(e0, e0) * dot(e1, e2) - dot(e0, e1) * dot(e0, e2);
    return area > 0 && u >= 0 && w >= 0 && u + w <= area;
}

bool pPointInRect(Vec2 p, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4) {
    // The first two triangles cover corners given along the outline. Given row by row, r2 to r3 is
    // a diagonal, and the first and third triangles cover the two halves.
    return pPointInTriangle(p, r1, r2, r3) || pPointInTriangle(p, r1, r3, r4) ||
           pPointInTriangle(p, r2, r3, r4);
}

bool pPointInCircle(Vec2 p, Vec2 c, double r) {
    return dot(p - c, p - c) < r * r;
}

double closestPointOnLineU(Vec2 p, Vec2 p1, Vec2 p2) {
    return dot(p - p1, p2 - p1) / dot(p2 - p1, p2 - p1);
}

Vec2 closestPointOnLineSegment(Vec2 p, Vec2 p1, Vec2 p2) {
    // Equal ends would make closestPointOnLineU() divide zero by zero.
    if (p1 == p2) return p2;
    // The clamp keeps the result between the ends. For p (5,3) on the segment from (0,0) to (4,0),
    // u is 20 / 16 = 1.25, which becomes 1 and gives p2.
    return p1 + (p2 - p1) * std::clamp(closestPointOnLineU(p, p1, p2), 0.0, 1.0);
}

double distanceToLineSegment(Vec2 p, Vec2 p1, Vec2 p2) {
    return distanceBetweenTwoPoints(p, closestPointOnLineSegment(p, p1, p2));
}

double distanceToBox(Vec2 p, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // With corners row by row the sides are ab, cd, ac and bd; ad and bc would be the diagonals.
    return std::min({distanceToLineSegment(p, a, b), distanceToLineSegment(p, c, d),
                     distanceToLineSegment(p, a, c), distanceToLineSegment(p, b, d)});
}

double distanceToRect(Vec2 p, const Bounds& r) {
    return distanceToBox(p, {r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMin, r.yMax}, {r.xMax, r.yMax});
}

bool rectIntersectsRect(const Bounds& r1, const Bounds& r2) {
    return r1.intersects(r2);
}

Bounds getObjectRect(const Node& obj) {
    const Vec2 origin = obj.localToContent({});
    const Bounds bounds = obj.contentBounds();
    const Vec2 half = {bounds.width() / 2, bounds.height() / 2};
    return {origin.x - half.x, origin.y - half.y, origin.x + half.x, origin.y + half.y};
}

double vectorNorm(Vec2 vector) {
    return vector.length();
}

void normalizeVector(Vec2& vector) {
    const double length = vector.length();
    vector = {vector.x / length, vector.y / length};
}

Vec2& rotateVector(Vec2& vector, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // The new vector is built in full before it is assigned, so the second part still uses the old
    // x.
    return vector = {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

double normalRandom(double initial, double final, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += initial + (final - initial) * rng().unit();
    }
    return sum / count;
}

Vec2 drawPointOnElipsis(double a, double b, double angleStart, double angleVar, double fi) {
    const double angle = angleStart + angleVar * rng().unit();
    Vec2 point = {a * std::cos(angle), b * std::sin(angle)};
    rotateVector(point, fi);
    // The y axis points down the screen, so y is negated to make angles run anticlockwise.
    return {point.x, -point.y};
}

std::optional<int> nextPrime(int n) {
    if (n < 0 || n > kLargestNextPrimeIndex) return std::nullopt;
    // Starts above n, so a prime does not answer itself: 7 gives 11, and 112 gives 113.
    int candidate = n + 1;
    while (!isPrime(candidate)) {
        ++candidate;
    }
    return candidate;
}

Bits bitMask(std::initializer_list<bool> values) {
    Bits bits = 0;
    int i = 0;
    for (const bool value : values) {
        // The first value lands in bit 1, so {true, false, true} gives 1 + 4 = 5.
        bits = setBit(bits, ++i, value);
    }
    return bits;
}

bool getBit(Bits bits, int i) {
    return (bits & bitValue(i)) != 0;
}

Bits modifyBit(const std::function<bool(bool, bool)>& f, Bits bits, int i, bool val) {
    return setBit(bits, i, f(getBit(bits, i), val));
}

Bits setBit(Bits bits, int i, bool val) {
    return val ? bits | bitValue(i) : bits & ~bitValue(i);
}

Bits andBit(Bits bits, int i, bool val) {
    return modifyBit(std::logical_and(), bits, i, val);
}

Bits orBit(Bits bits, int i, bool val) {
    return modifyBit(std::logical_or(), bits, i, val);
}

Bits xandBit(Bits bits, int i, bool val) {
    // Sets the bit when it equals val and clears it otherwise. With bits 5, bit 2 and false, the
    // two agree, so the result is 7.
    return modifyBit(std::equal_to(), bits, i, val);
}

Bits xorBit(Bits bits, int i, bool val) {
    return modifyBit(std::not_equal_to(), bits, i, val);
}

std::vector<std::pair<int, bool>> bitRange(Bits bits, int firstIndex, int lastIndex) {
    if (firstIndex > lastIndex) {
        fail(format("KWMath : bitRange : ERROR : index interval [%d,%d] is empty.", firstIndex,
                    lastIndex));
    }
    std::vector<std::pair<int, bool>> range;
    for (int i = firstIndex; i <= lastIndex; ++i) {
        range.emplace_back(i, getBit(bits, i));
    }
    return range;
}

std::vector<std::pair<int, bool>> bitRange(Bits bits, int count) {
    // A count below 1 is answered with an empty list here, where the interval form would throw.
    if (count < 1) return {};
    return bitRange(bits, 1, count);
}

}  // namespace kw
