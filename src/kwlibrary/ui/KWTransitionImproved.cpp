/*
 * Keeps the list of unfinished tweens and steps them on each frame. Adding a tween leads to
 * onTweensChanged, which also serves as the callback given to each tween; it drops ended tweens
 * and turns the frame listener on or off. Loops that call into tweens go over a copy of the list,
 * since such calls can change it.
 */
#include "kwlibrary/ui/KWTransitionImproved.h"

#include <algorithm>

#include "kwlibrary/ui/RunningTween.h"
#include "platform/time/EventLoop.h"

namespace kw {
namespace {

std::vector<Ref<RunningTween>> newestFirst(const std::vector<Ref<RunningTween>>& tweens) {
    return {tweens.rbegin(), tweens.rend()};
}

}  // namespace

Tween KWTransitionImproved::to(Object& target, TweenParams params) {
    transitionStack_.push_back(make<RunningTween>(
        target, std::move(params), whileAlive(&KWTransitionImproved::onTweensChanged)));
    Tween handle;
    handle.tween_ = transitionStack_.back();
    onTweensChanged();
    return handle;
}

Tween KWTransitionImproved::from(Object& target, TweenParams params) {
    // Leaves the target's earlier values in params for the tween below. A node at x = 10 with a
    // given x of 40 jumps to 40 and moves back to 10.
    jumpToTweenValues(target, params);
    return to(target, std::move(params));
}

void KWTransitionImproved::pauseAll() {
    for (const auto& tween : newestFirst(transitionStack_)) {
        tween->pause();
    }
}

void KWTransitionImproved::resumeAll() {
    for (const auto& tween : newestFirst(transitionStack_)) {
        tween->resume();
    }
}

void KWTransitionImproved::cancelAll() {
    for (const auto& tween : newestFirst(transitionStack_)) {
        tween->cancel(false);
    }
}

void KWTransitionImproved::step(double time) {
    // The copy also holds references, so a tween that is dropped from the list meanwhile stays
    // valid. One that is started during this pass gets its first step on a later frame.
    for (const auto& tween : std::vector(transitionStack_)) {
        guarded([&] { tween->enterFrame(time); });
    }
}

void KWTransitionImproved::onTweensChanged() {
    std::erase_if(transitionStack_, [](const auto& tween) { return tween->hasEnded(); });
    // Also true for an empty list, so the listener goes when the last tween ends or is paused.
    const bool isAtRest = std::all_of(transitionStack_.begin(), transitionStack_.end(),
                                      [](const auto& tween) { return tween->isPaused(); });
    if (isAtRest) {
        frames_.remove();
    } else if (!frames_.isActive()) {
        frames_ = eventLoop().enterFrame.listen(
            *this, [this](const FrameEvent& frame) { step(frame.time); });
    }
}

SlotId TweenControls::startTransition(std::string_view name, Tween tween) {
    return kwtransitions_.store(std::string(name), adopt(std::move(tween)));
}

SlotId TweenControls::startTransition(Tween tween) {
    return kwtransitions_.store(std::nullopt, adopt(std::move(tween)));
}

Tween TweenControls::adopt(Tween tween) {
    // An empty handle, or one whose tween is gone, passes through untied and is stored as it is.
    if (const auto running = tween.tween_.lock()) running->tieTo(*this);
    return tween;
}

}  // namespace kw
