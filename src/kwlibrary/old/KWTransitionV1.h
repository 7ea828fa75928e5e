#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/TransitionSlots.h"
#include "platform/scene/Transition.h"

namespace kw::old {

/// One object's transitions, by name or by position. It can be a member, or hang on a node.
class TransitionSlotsV1 : public Component {
public:
    /// Stores the handle at the first position from 1 that no running transition has.
    int startTransition(Transition handle);
    /// Cancels what was stored under `id`, and stores the handle there.
    SlotId startTransition(SlotId id, Transition handle);
    /// Harmless for an id under which nothing is stored.
    void cancelTransition(const SlotId& id);
    void cancelAllTransitions();

private:
    std::map<SlotId, Transition> transitions_;
};

/// The first version of the transition module. From the moment it loads it tracks every transition
/// that anybody starts, so that one call can cancel them all.
class KWTransitionV1 : public Service<KWTransitionV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWTransition-v1";

    /// The transitions of the outgoing and of the incoming node.
    using CrossFade = std::pair<Transition, Transition>;

    /// The platform's operations as they were before the patch: what they start is not tracked.
    struct Unpatched {
        std::function<Transition(Object& target, TransitionParams params)> transitionTo;
        std::function<Transition(Object& target, TransitionParams params)> transitionFrom;
        std::function<CrossFade(Node& source, Node& destination, double duration, double delay)>
            transitionDissolve;
        std::function<void(const Transition& handle)> transitionCancel;
    };
    const Unpatched& old() const { return old_; }

    // The platform's operations. Without `add` a transition stays out of the reach of `cancelAll`.
    Transition to(Object& target, TransitionParams params, bool add = true);
    Transition from(Object& target, TransitionParams params, bool add = true);
    CrossFade dissolve(Node& source, Node& destination, double duration, double delay = 0,
                       bool add = true);
    /// Ignores an absent handle.
    static void cancel(const std::optional<Transition>& handle);
    void cancelAll();

    /// Gives the node new slots, in place of any that it had.
    static TransitionSlotsV1& addTransitionControlsToTable(Node& object);

private:
    void load() override;
    void track(const Transition& transition);
    void untrack(const Transition& transition);
    void untrack(const CrossFade& crossFade);
    /// Runs `start`, and without `add` takes what it started off the list again. Whatever else
    /// started meanwhile, as from a listener of `transitions().started`, stays on it.
    template <class Start>
    auto trackedIf(bool add, Start start);

    Unpatched old_;
    std::vector<Transition> tracked_;
};

}  // namespace kw::old
