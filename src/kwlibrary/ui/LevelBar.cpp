/*
 * Shows a percentage by sliding a fill between two x positions behind a mask, one fill at a time.
 * setPercentComplete marks the bar busy and either starts a slide or goes straight to
 * completeFill, which places the fill, frees the bar and hands control to the fill's callback or
 * else to the oldest queued call. A level-up is two fills chained by such a callback, one to 100
 * and one back to 0.
 */
#include "kwlibrary/ui/LevelBar.h"

#include "kwlibrary/ui/KWAudio.h"
#include "platform/base/Format.h"

namespace kw {
namespace {

constexpr std::string_view kFillTransition = "kFillTransition";

/// Measures as the bar does, so that the hidden part of a sliding fill cannot shift the whole.
class FillWindow : public Group {
public:
    explicit FillWindow(Size size) : size_(size) {}

    std::optional<Bounds> localBounds() const override {
        return Bounds{-size_.width / 2, -size_.height / 2, size_.width / 2, size_.height / 2};
    }

private:
    Size size_;
};

}  // namespace

LevelBar::LevelBar(const Def& def)
    : levelStringFormat(def.levelStringFormat),
      levelTextLabel_(insert(def.label)),
      fill_(def.fill),
      minX_(def.minX),
      maxX_(def.maxX) {
    anchorChildren = true;
    levelTextLabel_->setAnchor(ReferencePoint::CenterRight);

    const Size size = {def.background->width(), def.background->height()};
    // barOffset leads to the middle of the left side, so half the width is added to reach the
    // centre: an offset of 10 and a width of 200 give 110.
    const Vec2 center = def.barOffset + Vec2{size.width / 2, 0};
    insert(def.background)->setPosition(center);

    const auto window = add<FillWindow>(size);
    window->setPosition(center);
    window->mask = def.mask;
    window->insert(fill_)->setPosition(minX_, 0);
}

std::string LevelBar::levelString(int level) const {
    return format(levelStringFormat, level);
}

void LevelBar::setPercentComplete(const Fill& params) {
    if (isBusy_) return addCallbackToActionBuffer([this, params] { setPercentComplete(params); });

    // Set before onStart runs, so that a fill requested from there is queued instead of starting
    // inside this one.
    isBusy_ = true;
    if (params.onStart) params.onStart();
    cancelAllTransitions();
    stopAllTimers();
    // The first fill has no earlier percentage and so a gain of 0. Later, going from 40 to 65 at
    // the default factor takes 12 * 25 = 300 ms.
    const double gain = params.percent - currentPercent_.value_or(params.percent);
    currentPercent_ = params.percent;

    if (params.notAnimated) {
        completeFill(params);
    } else {
        const TweenParams slide = {.time = params.timeFactor * gain,
                                   .x = fillXAt(params.percent),
                                   .onComplete = [this, params] { completeFill(params); }};
        startTransition(kFillTransition, KWTransitionImproved::shared().to(*fill_, slide));
    }
    if (params.sound) {
        sounds_.push_back(params.sound);
        KWAudio::shared().playSound(params.sound, params.soundVolume);
    }
}

void LevelBar::setPercentComplete(double percent, std::function<void()> callback) {
    setPercentComplete({.percent = percent, .callback = std::move(callback)});
}

void LevelBar::completeFill(const Fill& params) {
    // Puts the fill exactly in place, and is the only move that an unanimated fill makes. With
    // minX -200 and maxX 0, 25 percent gives -150.
    fill_->x = fillXAt(params.percent);
    // Cleared before the next call runs, or that call would only be queued again.
    isBusy_ = false;
    // Before the next fill starts, since that may play the same sound.
    if (params.sound) KWAudio::shared().stopSound(params.sound);
    const auto next = params.callback ? params.callback : getCallbackFromActionBuffer();
    if (next) next();
}

void LevelBar::levelUp(const LevelUp& params) {
    if (isBusy_) return addCallbackToActionBuffer([this, params] { levelUp(params); });

    if (params.onStart) params.onStart();
    // Runs once the bar is free again, so the emptying starts at once. The caller's callback comes
    // after that start, and fills it requests while the bar empties are queued.
    const auto onFull = [this, params] {
        if (params.sound) KWAudio::shared().playSound(params.sound, params.soundVolume);
        setLevelString(params.level);
        setPercentComplete(0);
        if (params.callback) params.callback();
    };
    setPercentComplete({.percent = 100,
                        .sound = params.barSound,
                        .soundVolume = params.barSoundVolume,
                        .callback = onFull});
}

void LevelBar::levelUp(int level, std::function<void()> callback) {
    levelUp({.level = level, .callback = std::move(callback)});
}

void LevelBar::addCallbackToActionBuffer(std::function<void()> callback) {
    actionBuffer_.push_back(std::move(callback));
}

std::function<void()> LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty()) return {};
    auto callback = std::move(actionBuffer_.front());
    actionBuffer_.erase(actionBuffer_.begin());
    return callback;
}

void LevelBar::pause() {
    pauseAllTimers();
    pauseAllTransitions();
    for (const Playable& sound : sounds_) {
        KWAudio::shared().pauseSound(sound);
    }
}

void LevelBar::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    for (const Playable& sound : sounds_) {
        KWAudio::shared().resumeSound(sound);
    }
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
}

void LevelBar::stopAllSounds() {
    for (const Playable& sound : sounds_) {
        KWAudio::shared().stopSound(sound);
    }
}

}  // namespace kw
