#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace kw {

/// How a bone or a picture lies in the coordinates of what it hangs on.
struct Placement {
    Vec2 position;
    double rotation = 0;  ///< Degrees, clockwise.
    Vec2 scale = {1, 1};

    /// The same placement seen from outside `parent`. Rotations add and scales multiply, so that
    /// nothing is sheared.
    Placement within(const Placement& parent) const {
        return {Transform::placing(parent.position, parent.rotation, parent.scale).apply(position),
                parent.rotation + rotation,
                {parent.scale.x * scale.x, parent.scale.y * scale.y}};
    }
};

struct SlotPose {
    Color color;
    /// The key of the attachment that the slot shows, if it shows one.
    std::optional<std::string> attachment;
};

/// All that an animation can change, in the order of the skeleton's bones and slots.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

}  // namespace kw
