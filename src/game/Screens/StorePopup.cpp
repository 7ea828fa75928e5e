#include "game/Screens/StorePopup.h"

#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/scene/Stage.h"

namespace kw::game {

namespace {

constexpr double kFadeTime = 200;    // ms
constexpr double kGrowTime = 300;    // ms
constexpr double kShrinkTime = 150;  // ms
constexpr double kClosedScale = 0.001;

// Named, so that closing takes over from an opening that is still under way.
constexpr const char* kFadeSlot = "fade";
constexpr const char* kScaleSlot = "scale";

}  // namespace

StorePopup::StorePopup(KWContentStack& stack, const StyleRef<BackgroundStyle>& backdropStyle,
                       const StyleRef<BoxStyle>& boxStyle, Size boxSize, StrayTouches strayTouches)
    : Content(stack), backKey_(*this, [this] { close(); }) {
    // Beneath everything else of the popup, so that its own controls still answer.
    if (strayTouches == StrayTouches::Swallowed) {
        KWTouchLocker::lockGlobalTouch(*this, KWTouchLocker::kScreenMargin);
    }
    insert(KWStyle::newBackground({.style = backdropStyle}))->setPosition(centerX(), centerY());
    box_ = insert(
        KWStyle::newBox({.style = boxStyle, .width = boxSize.width, .height = boxSize.height}));

    isVisible = false;
    alpha = 0;
    box_->isVisible = false;
    box_->setScale(kClosedScale);
}

void StorePopup::onStart() {
    Content::onStart();
    setStackLocked(true);
    isVisible = true;
    box_->isVisible = true;
    transitionTo(*this, {.time = kFadeTime, .alpha = 1}, kFadeSlot);
    transitionTo(*box_,
                 {.time = kGrowTime,
                  .delay = kFadeTime,
                  .transition = Ease::OutBack,
                  .xScale = 1,
                  .yScale = 1,
                  .onComplete = [this] { setStackLocked(false); }},
                 kScaleSlot);
    KWBackKeyListeners::shared().insertBackKeyListener(backKey_);
}

void StorePopup::close() {
    playSound(kSFXButton1);
    finish();
}

void StorePopup::finish(std::function<void()> callback) {
    deactivate();
    setStackLocked(true);
    const auto leave = [this, callback = std::move(callback)] {
        isVisible = false;
        contentStack().popOrStopContent(*this);
        if (callback) callback();
    };
    transitionTo(*box_, {.time = kShrinkTime, .xScale = kClosedScale, .yScale = kClosedScale},
                 kScaleSlot);
    transitionTo(*this, {.time = kFadeTime, .delay = kShrinkTime, .alpha = 0, .onComplete = leave},
                 kFadeSlot);
}

void StorePopup::onStop() {
    Content::onStop();
    setStackLocked(false);
    // Stopped beneath another content it stays on the stack, where it must take no more touches.
    KWTouchLocker::unlockTouch(*this);
}

void StorePopup::onDeactivate() {
    KWBackKeyListeners::shared().removeBackKeyListener(backKey_);
}

void StorePopup::setStackLocked(bool isLocked) {
    if (isLocked) {
        stage().cancelTouches();
        KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);
    } else if (isLockingStack_) {
        KWTouchLocker::unlockTouch(contentStack());
    }
    isLockingStack_ = isLocked;
}

}  // namespace kw::game
