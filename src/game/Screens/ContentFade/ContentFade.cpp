/*
 * Runs a black sheet through two phases, in and out, each a tween or a bare zero timer that ends
 * in one callback. The end of the first phase calls `finish` by itself, and a sooner call replaces
 * the pending phase, because `runPhase` stops timers and transitions first. Each phase locks the
 * stack's touches, and `isLockingStack_` records that a release is owed.
 */
#include "game/Screens/ContentFade/ContentFade.h"

#include "game/Screens/ContentFade/ContentFadeStylesheet.h"
#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/scene/Stage.h"

namespace kw::game {

namespace {

// Without a time the second phase is a zero timer at alpha 1, so the sheet stays black to its end.
ContentFadeParams endingOpaque(ContentFadeParams params) {
    params.fadeOutTime.reset();
    params.fadeOutAlpha = 1;
    return params;
}

ContentFadeParams startingOpaque(ContentFadeParams params) {
    params.initialAlpha = 1;
    params.fadeInTime.reset();
    params.fadeInAlpha = 1;
    return params;
}

}  // namespace

ContentFade::ContentFade(KWContentStack& stack, Params params)
    : Content(stack), params_(std::move(params)) {
    insert(KWStyle::newBackground({.style = ContentFadeStylesheet::FadeOverlay}))
        ->setPosition(centerX(), centerY());
    alpha = params_.initialAlpha;
}

void ContentFade::onStart() {
    Content::onStart();
    // The lock stops new touches, but not a finger that already holds a button.
    stage().cancelTouches();
    runPhase(params_.fadeInTime, params_.fadeInAlpha, [this] {
        unlockStack();
        // A screen that fails here must not leave the player in the dark.
        if (params_.onFadeIn) guarded(params_.onFadeIn);
        // `onFadeIn` may have ended this content, and a dead one must not start another phase.
        if (gameObject_state() != GameObjectState::kStateDead) finish();
    });
}

void ContentFade::finish(std::function<void()> callback) {
    deactivate();
    runPhase(params_.fadeOutTime, params_.fadeOutAlpha, [this, callback = std::move(callback)] {
        // Asks for the removal before the callbacks run; with `keepAlive` the sheet stays at its
        // last alpha.
        if (!params_.keepAlive) contentStack().popOrStopContent(*this);
        unlockStack();
        if (params_.onFadeOut) params_.onFadeOut();
        if (callback) callback();
    });
}

void ContentFade::onStop() {
    Content::onStop();
    unlockStack();
}

void ContentFade::runPhase(std::optional<double> time, double targetAlpha,
                           std::function<void()> onEnd) {
    stopAllTimers();
    cancelAllTransitions();
    KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);
    isLockingStack_ = true;

    const auto endPhase = [this, targetAlpha, onEnd = std::move(onEnd)] {
        // In a phase without a time no tween has touched the alpha, so it is set here.
        alpha = targetAlpha;
        onEnd();
    };
    if (time) {
        transitionTo(*this, {.time = *time, .alpha = targetAlpha, .onComplete = endPhase});
    } else {
        startTimer(0, endPhase);
    }
}

void ContentFade::unlockStack() {
    // The flag is cleared as it is read, so the end of a phase and `onStop` together release the
    // lock once.
    if (std::exchange(isLockingStack_, false)) KWTouchLocker::unlockTouch(contentStack());
}

ContentFadeToBlack::ContentFadeToBlack(KWContentStack& stack, Params params)
    : ContentFade(stack, endingOpaque(std::move(params))) {}

ContentFadeFromBlack::ContentFadeFromBlack(KWContentStack& stack, Params params)
    : ContentFade(stack, startingOpaque(std::move(params))) {}

}  // namespace kw::game
