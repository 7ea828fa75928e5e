#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/TransitionSlots.h"
#include "kwlibrary/ui/Tween.h"
#include "platform/base/Signal.h"

namespace kw {

/// The library's own tween engine: loops, bounces, curves and calls along the way. It listens to
/// frames only while some tween is running unpaused.
///
///     disc->startTransition("moveCard", KWTransitionImproved::shared().to(*disc, {.x = 40}));
class KWTransitionImproved : public Service<KWTransitionImproved> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTransitionImproved";

    /// Moves a node, a body or a joint to the given values. The start values are read now, and
    /// nothing is written before the next frame. A target that is gone cancels the tween, with a
    /// warning.
    Tween to(Object& target, TweenParams params);
    /// Jumps to the given values and moves back to the present ones.
    Tween from(Object& target, TweenParams params);

    // These act on every tween, the newest first.
    void pauseAll();
    void resumeAll();
    /// A tween that a callback starts meanwhile goes on running.
    void cancelAll();

    /// The tweens that have not ended, paused ones included.
    int activeCount() const { return static_cast<int>(transitionStack_.size()); }

private:
    void step(double time);
    void onTweensChanged();

    /// Oldest first, which is the order in which they are stepped.
    std::vector<Ref<RunningTween>> transitionStack_;
    Listener frames_;
};

/// Lets an object own its tweens, by slot. Once a tween is stored here its callbacks run only
/// while this object is alive, so they may capture `this`.
///
/// For a game object's life cycle to reach the tweens, name this base class after the game object.
class TweenControls : public virtual SlotControls {
public:
    TweenControls() { installSlots(kwtransitions_); }

    /// Cancels what the slot held. Without a tween the slot is left empty.
    SlotId startTransition(std::string_view name, Tween tween = {});
    /// Stores the tween in a new numbered slot.
    SlotId startTransition(Tween tween);

private:
    Tween adopt(Tween tween);

    Slots<Tween> kwtransitions_;
};

}  // namespace kw
