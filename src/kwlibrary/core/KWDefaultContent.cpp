/*
 * Shows a labelled square that fades in when the content starts and fades out when it is touched.
 * Start and finish both go through fadeTo, which locks the stack's touches, runs the transition on
 * the stack and keeps its id in fade_. The end of a fade, completed or cancelled, unlocks the
 * touches again, so locks and releases stay in pairs.
 */
#include "kwlibrary/core/KWDefaultContent.h"

#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kSide = 100;
constexpr double kFontSize = 10;
constexpr Color kFill = {0.75, 0.25, 1, 0.75};

}  // namespace

KWDefaultContent::KWDefaultContent(KWContentStack& contentStack) : Content(contentStack) {
    add<Rect>({.x = centerX(), .y = centerY(), .width = kSide, .height = kSide, .fill = kFill});
    add<Text>({.text = "ContentStack\nDefault Content",
               .x = centerX(),
               .y = centerY(),
               .width = kSide,
               .font = "Helvetica",
               .fontSize = kFontSize,
               .align = TextAlign::Center});
    isVisible = false;
    alpha = 0;
}

void KWDefaultContent::onStart() {
    Content::onStart();
    isVisible = true;
    fadeTo(1);
    touches_ = touch.listen(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) finish();
        return false;
    });
}

void KWDefaultContent::finish(std::function<void()> callback) {
    deactivate();
    fadeTo(0, [this, callback = std::move(callback)] {
        isVisible = false;
        Content::finish(callback);
    });
}

void KWDefaultContent::onStop() {
    Content::onStop();
    // The fade is the stack's. Left to end with its target, it would never lift the lock.
    cancelFade();
}

void KWDefaultContent::onDeactivate() {
    touches_.remove();
}

void KWDefaultContent::fadeTo(double opacity, std::function<void()> whenOver) {
    // The earlier fade has to end first, since its end lifts its own lock before the new one is
    // taken.
    cancelFade();
    KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);
    const auto onEnd = whileAlive([this, whenOver = std::move(whenOver)] {
        // Cleared before whenOver runs, so a fade started or cancelled from there does not try to
        // cancel this one.
        fade_.reset();
        KWTouchLocker::unlockTouch(contentStack());
        if (whenOver) whenOver();
    });
    fade_ = contentStack().transitionTo(*this,
                                        {.alpha = opacity, .onComplete = onEnd, .onCancel = onEnd});
}

void KWDefaultContent::cancelFade() {
    // fade_ is already empty when the cancelling sets off onEnd.
    if (const auto fade = std::exchange(fade_, std::nullopt))
        contentStack().cancelTransition(*fade);
}

}  // namespace kw
