/*
 * Turns keyed timelines into pose values at a given moment. For each bone and slot,
 * `Animation::mix` finds the last key passed, lets that key's `Curve` turn elapsed time into a
 * share of the change, interpolates toward the next key, and blends the result with a starting
 * pose by weight. Keys must ascend in time, since they are found by binary search.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

/// Halvings in the search along a curve: finds the moment to a millionth of the time between keys.
constexpr int kCurveSearchSteps = 20;

/// One coordinate of a cubic curve from 0 to 1.
double bezier(double first, double second, double t) {
    const double u = 1 - t;
    return 3 * u * t * (u * first + t * second) + t * t * t;
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Color between(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
            std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

/// Angles, which turn the shorter way.
double between(double from, double to, double share) {
    // From 350 to 10 the remainder is 20, not -340, so halfway gives 360. The result is not
    // wrapped back.
    return from + std::remainder(to - from, 360) * share;
}

template <class T>
auto firstKeyAfter(const Timeline<T>& keys, double time) {
    // A key exactly at `time` counts as passed, so the next key is strictly later and `mixValue`
    // never divides by zero.
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](double moment, const Key<T>& key) { return moment < key.time; });
}

template <class T>
void mixValue(T& value, const Timeline<T>& keys, double time, const T& from, double weight) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return;

    const Key<T>& key = *(next - 1);
    T keyed = key.value;
    if (next != keys.end()) {
        const double progress = (time - key.time) / (next->time - key.time);
        keyed = between(key.value, next->value, key.curve.at(progress));
    }
    value = weight < 1 ? between(from, keyed, weight) : keyed;
}

}  // namespace

double Curve::at(double progress) const {
    if (kind == Kind::Linear) return progress;
    // A stepped key holds its value until the next one takes over.
    if (kind == Kind::Stepped || progress <= 0) return 0;

    // With both control points between 0 and 1 in x, x never falls along the curve.
    double low = 0;
    // The curve gives x and y through a parameter, so the parameter whose x equals `progress` is
    // sought first, and y is read there.
    double high = 1;
    for (int step = 0; step < kCurveSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < progress ? low : high) = middle;
    }
    return bezier(first.y, second.y, (low + high) / 2);
}

void Animation::mix(Pose& pose, double time, const Pose& from, double weight) const {
    for (const BoneTimelines& timelines : bones) {
        Placement& bone = pose.bones[timelines.bone];
        const Placement& origin = from.bones[timelines.bone];
        mixValue(bone.position, timelines.position, time, origin.position, weight);
        mixValue(bone.rotation, timelines.rotation, time, origin.rotation, weight);
        mixValue(bone.scale, timelines.scale, time, origin.scale, weight);
    }
    for (const SlotTimelines& timelines : slots) {
        SlotPose& slot = pose.slots[timelines.slot];
        mixValue(slot.color, timelines.color, time, from.slots[timelines.slot].color, weight);
        // Attachments cannot be blended: the last key passed applies whole, whatever the weight.
        const auto next = firstKeyAfter(timelines.attachment, time);
        if (next != timelines.attachment.begin()) slot.attachment = (next - 1)->value;
    }
}

}  // namespace kw
