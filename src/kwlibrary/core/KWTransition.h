#pragma once

#include <optional>

#include "kwlibrary/core/TransitionSlots.h"
#include "platform/scene/Transition.h"

namespace kw {

/// Lets an object own the platform transitions that it starts. A start in an occupied slot cancels
/// what was there. The callbacks run only while this object is alive, so they may capture `this`.
class TransitionControls : public virtual SlotControls {
public:
    TransitionControls() { installSlots(transitions_); }

    SlotId transitionTo(Object& target, TransitionParams params, std::optional<SlotId> id = {});
    SlotId transitionFrom(Object& target, TransitionParams params, std::optional<SlotId> id = {});
    /// Takes over a transition that was started elsewhere.
    SlotId addTransitionHandle(Transition handle, std::optional<SlotId> id = {});

private:
    /// Frees the slot and ties the callbacks to this object.
    void prepare(TransitionParams& params, const std::optional<SlotId>& id);

    Slots<Transition> transitions_;
};

}  // namespace kw
