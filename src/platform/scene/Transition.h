#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/scene/Node.h"
#include "platform/time/Easing.h"

namespace kw {

/// A number that is no property of a node, to be animated all the same.
struct AnimatedNumber {
    std::function<double()> get;
    std::function<void(double)> set;
    double value = 0;  ///< Used like the value of any other property.
};

struct TransitionParams {
    double time = 500;  ///< Milliseconds of one play.
    double delay = 0;
    std::variant<Ease, EasingFunction> transition = Ease::Linear;
    /// How often it plays; 0 or less is without end.
    int iterations = 1;
    /// The values below are offsets from the present ones.
    bool delta = false;

    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    std::vector<AnimatedNumber> numbers;

    std::function<void()> onStart;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
    /// Called by `cancel`, but not when the transition ends because its target is gone.
    std::function<void()> onCancel;
};

/// A handle to a running transition. Letting go of it does not cancel, and every operation is
/// harmless once the transition has ended.
class Transition {
public:
    Transition() = default;

    /// True from its start, through pauses, until it completes or is cancelled.
    bool isActive() const;
    void pause() const;
    void resume() const;
    void cancel() const;

    /// Whether two handles are to the same transition, ended or not.
    friend bool operator==(const Transition& a, const Transition& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class Transitions;
    struct State;

    explicit Transition(const Ref<State>& state) : state_(state) {}

    std::weak_ptr<State> state_;
};

/// Animates properties from frame to frame. Start values are read when the delay is over, and the
/// last value written is the easing's own at the full time.
class Transitions : public virtual Object {
public:
    /// Moves the properties to the given values. For a target that is no node only `numbers`
    /// applies. The transition ends silently when its target is gone.
    Transition to(Object& target, TransitionParams params);
    /// Jumps to the given values and moves back to the present ones.
    Transition from(Object& target, TransitionParams params);
    /// Fades one node out while the other fades in, and gives the two transitions in that order.
    std::pair<Transition, Transition> dissolve(Node& outgoing, Node& incoming, double time = 500,
                                               double delay = 0);

    /// Cancels every transition of `target`.
    void cancel(const Object& target);
    int activeCount() const;

    /// Tells of every transition that anybody starts.
    Signal<const Transition&> started;

private:
    friend class Transition;

    Transition run(Object& target, TransitionParams params, std::vector<AnimatedNumber> numbers);
    /// Listens to frames, until one finds nothing that moves.
    void wake();
    void step(double time);

    std::vector<Ref<Transition::State>> running_;
    Listener frames_;
};

inline Transitions& transitions() {
    return facility<Transitions>();
}

}  // namespace kw
