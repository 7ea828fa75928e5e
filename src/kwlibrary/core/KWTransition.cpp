/*
 * Starts transitions and stores their handles in slots by id. Both starting methods run prepare
 * first, which cancels what the given id holds and wraps the callbacks, and then pass the new
 * handle to addTransitionHandle. The order matters, since prepare must work on params and id
 * before they are moved away.
 */
#include "kwlibrary/core/KWTransition.h"

namespace kw {

SlotId TransitionControls::transitionTo(Object& target, TransitionParams params,
                                        std::optional<SlotId> id) {
    prepare(params, id);
    return addTransitionHandle(transitions().to(target, std::move(params)), std::move(id));
}

SlotId TransitionControls::transitionFrom(Object& target, TransitionParams params,
                                          std::optional<SlotId> id) {
    prepare(params, id);
    return addTransitionHandle(transitions().from(target, std::move(params)), std::move(id));
}

SlotId TransitionControls::addTransitionHandle(Transition handle, std::optional<SlotId> id) {
    return transitions_.store(std::move(id), std::move(handle));
}

void TransitionControls::prepare(TransitionParams& params, const std::optional<SlotId>& id) {
    if (id) transitions_.apply(SlotSet::Action::Cancel, *id);
    for (auto* callback :
         {&params.onStart, &params.onRepeat, &params.onComplete, &params.onCancel}) {
        // Unset callbacks stay unset instead of being wrapped around nothing.
        if (*callback) *callback = whileAlive(std::move(*callback));
    }
}

}  // namespace kw
