/*
 * Passes calls on to the running tween through a weak pointer, so holding a handle does not keep a
 * tween alive. The pointer locked for a call holds it until that call returns.
 */
#include "kwlibrary/ui/Tween.h"

#include "kwlibrary/ui/RunningTween.h"

namespace kw {

bool Tween::isActive() const {
    const auto tween = tween_.lock();
    return tween && !tween->hasEnded();
}

bool Tween::isPaused() const {
    return isActive() && tween_.lock()->isPaused();
}

void Tween::pause() const {
    if (const auto tween = tween_.lock()) tween->pause();
}

void Tween::resume() const {
    if (const auto tween = tween_.lock()) tween->resume();
}

void Tween::cancel(bool completed) const {
    if (const auto tween = tween_.lock()) tween->cancel(completed);
}

void Tween::setTimeScale(double timeScale) const {
    if (const auto tween = tween_.lock()) tween->timeScale = timeScale;
}

}  // namespace kw
