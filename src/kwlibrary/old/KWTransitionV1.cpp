#include "kwlibrary/old/KWTransitionV1.h"

#include "kwlibrary/core/KWConfig.h"

namespace kw::old {

int TransitionSlotsV1::startTransition(Transition handle) {
    std::erase_if(transitions_, [](const auto& slot) { return !slot.second.isActive(); });
    int position = 1;
    while (transitions_.contains(position))
        ++position;
    transitions_[position] = std::move(handle);
    return position;
}

SlotId TransitionSlotsV1::startTransition(SlotId id, Transition handle) {
    cancelTransition(id);
    transitions_[id] = std::move(handle);
    return id;
}

void TransitionSlotsV1::cancelTransition(const SlotId& id) {
    if (const auto slot = transitions_.extract(id)) slot.mapped().cancel();
}

void TransitionSlotsV1::cancelAllTransitions() {
    // A cancel callback may start another transition.
    for (const auto& slot : std::map(transitions_)) {
        slot.second.cancel();
    }
}

template <class Start>
auto KWTransitionV1::trackedIf(bool add, Start start) {
    auto started = start();
    if (!add) untrack(started);
    return started;
}

void KWTransitionV1::load() {
    modules().require(concat(configKW().libPath, "KWTable"));
    old_ = {
        .transitionTo = [this](Object& target,
                               TransitionParams params) { return to(target, params, false); },
        .transitionFrom = [this](Object& target,
                                 TransitionParams params) { return from(target, params, false); },
        .transitionDissolve =
            [this](Node& source, Node& destination, double duration, double delay) {
                return dissolve(source, destination, duration, delay, false);
            },
        .transitionCancel = &Transition::cancel};
    transitions().started.listen(*this, &KWTransitionV1::track);
}

void KWTransitionV1::track(const Transition& transition) {
    std::erase_if(tracked_, [](const Transition& earlier) { return !earlier.isActive(); });
    tracked_.push_back(transition);
}

void KWTransitionV1::untrack(const Transition& transition) {
    std::erase(tracked_, transition);
}

void KWTransitionV1::untrack(const CrossFade& crossFade) {
    untrack(crossFade.first);
    untrack(crossFade.second);
}

Transition KWTransitionV1::to(Object& target, TransitionParams params, bool add) {
    return trackedIf(add, [&] { return transitions().to(target, std::move(params)); });
}

Transition KWTransitionV1::from(Object& target, TransitionParams params, bool add) {
    return trackedIf(add, [&] { return transitions().from(target, std::move(params)); });
}

KWTransitionV1::CrossFade KWTransitionV1::dissolve(Node& source, Node& destination, double duration,
                                                   double delay, bool add) {
    return trackedIf(add,
                     [&] { return transitions().dissolve(source, destination, duration, delay); });
}

void KWTransitionV1::cancel(const std::optional<Transition>& handle) {
    if (handle) handle->cancel();
}

void KWTransitionV1::cancelAll() {
    // A cancel callback may start another transition, which goes on running.
    for (const Transition& transition : std::vector(tracked_)) {
        transition.cancel();
    }
}

TransitionSlotsV1& KWTransitionV1::addTransitionControlsToTable(Node& object) {
    if (auto* earlier = object.component<TransitionSlotsV1>()) earlier->detach();
    return object.addComponent(make<TransitionSlotsV1>());
}

}  // namespace kw::old
