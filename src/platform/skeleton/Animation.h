#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/Pose.h"

namespace kw {

/// The way from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    /// The control points of a cubic curve from (0, 0) to (1, 1).
    Vec2 first, second;

    /// The share of the change that is done after a share of the time.
    double at(double progress) const;
};

template <class T>
struct Key {
    double time = 0;  ///< Seconds.
    T value;
    Curve curve;
};

/// Keys in ascending time. The values are final: the setup pose is already worked into them.
template <class T>
using Timeline = std::vector<Key<T>>;

struct BoneTimelines {
    std::size_t bone = 0;
    Timeline<Vec2> position;
    Timeline<double> rotation;
    Timeline<Vec2> scale;
};

struct SlotTimelines {
    std::size_t slot = 0;
    Timeline<Color> color;
    Timeline<std::optional<std::string>> attachment;
};

/// A named moment of an animation, with its payload.
struct AnimationEvent {
    std::string name;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct Animation {
    std::string name;
    double duration = 0;  ///< Seconds.
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    Timeline<AnimationEvent> events;

    /// Writes the values at `time` into the pose. What the animation has not keyed by then stays.
    void apply(Pose& pose, double time) const { mix(pose, time, pose, 1); }
    /// The same, but each value goes only `weight` of the way from its value in `from`.
    void mix(Pose& pose, double time, const Pose& from, double weight) const;
};

}  // namespace kw
