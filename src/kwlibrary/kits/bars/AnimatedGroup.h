#pragma once

#include <functional>
#include <optional>

#include "kwlibrary/ui/KWTransitionImproved.h"
#include "kwlibrary/ui/Styles.h"
#include "platform/scene/Group.h"

namespace kw {

/// The straight way of a position, or of a pair of scales, from an empty bar to a full one.
struct Travel {
    Vec2 initial;
    Vec2 final;

    /// A fraction beyond 0 to 1 lies beyond the ends.
    constexpr Vec2 at(double fraction) const { return initial + (final - initial) * fraction; }
};

/// What the bars and the animated label share: a group that owns its tweens, and can pause or stop
/// them without touching anybody else's.
class AnimatedGroup : public Group, public TweenControls {
public:
    using Completion = std::function<void()>;

    /// Leaves everything where it is. What was waiting for the tweens to end is not called.
    virtual void stop() { cancelAllTransitions(); }
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }

protected:
    AnimatedGroup() = default;

    /// Starts a tween of the group or of a node in it.
    void animate(Node& target, TweenParams params);
    /// Adds the picture at the origin, if there is one.
    Ref<Node> addImage(const std::optional<ImageSpec>& spec);

    void onRemove() override { cancelAllTransitions(); }
};

/// How far from its place a fill of that size lies when it has slid out of a bar that fills in the
/// direction of `orientation`.
Vec2 emptyOffset(Vec2 orientation, Size fillSize);

}  // namespace kw
