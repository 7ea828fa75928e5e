/*
 * Builds an animated skeleton from configuration and drives it from the frame event. The
 * constructor creates one animation state per configured group and maps each listed animation to
 * its state, so the play calls need only an animation's name. Those calls, a start and a resume
 * all end in `wake`, which subscribes to frames; `onFrame` turns the time between frames into a
 * step for `update` and unsubscribes once nothing is left to play. `isStarted_` and `isPaused_`
 * gate that subscription, so new code that gives a state something to play must call `wake` too.
 */
#include "kwlibrary/ui/KWSkeleton.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw {
namespace {

constexpr std::string_view kModule = "KWSkeleton";
/// Skeleton files are written in pixels of the largest pictures.
constexpr double kFileScale = 0.25;
constexpr double kSecondsPerMillisecond = 0.001;

// Splits at the first slash only: "game/ui/arrow" gives the image "ui/arrow" of the sheet
// "Game-sheet". The suffix is appended before the first letter is raised, so `sheetName[0]` exists
// even when nothing precedes the slash.
AttachmentNames defaultNames(const std::string& attachmentName) {
    const auto slash = attachmentName.find('/');
    checkIn(slash != std::string::npos, kModule, "namesFromDataPath",
            concat("The attachment ", attachmentName, " names no sheet."));
    std::string sheetName = attachmentName.substr(0, slash) + "-sheet";
    sheetName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sheetName[0])));
    return {attachmentName.substr(slash + 1), sheetName};
}

// The returned factory holds copies of the settings it needs, so it does not depend on the
// lifetime of `config`.
Skeleton::ImageFactory atlasImages(const SkeletonConfig& config) {
    return [namesOf = config.namesFromDataPath ? config.namesFromDataPath : defaultNames,
            folder = config.baseImageSheetFolder,
            infoPath = config.baseSheetInfoPath](const Attachment& attachment) {
        const AttachmentNames names = namesOf(attachment.name);
        return KWStyle::newImage({.name = names.imageName,
                                  .imageSheet = folder + names.sheetName + ".png",
                                  .sheetInfo = infoPath + names.sheetName});
    };
}

}  // namespace

// The map holds weak references, so an expired entry is read again. `data` takes the new skeleton
// before the map does; without that strong reference it would be gone at once.
Ref<const SkeletonData> SkeletonCache::dataFor(const std::string& file) {
    auto data = files_[file].lock();
    if (!data) files_[file] = data = SkeletonData::read(file, kFileScale);
    return data;
}

KWSkeleton::KWSkeleton(const Def& config)
    : Skeleton(SkeletonCache::shared().dataFor(config.json), atlasImages(config)),
      KWGameObject(config.gameObject.notifications),
      callbacks_(config.gameObject.callbacks),
      enterFrameCallback_(config.enterFrameCallback),
      stateData_(make<MixTable>(data())) {
    for (const auto& [from, mixes] : config.mixes) {
        for (const auto& [to, seconds] : mixes) {
            stateData_->setMix(from, to, seconds);
        }
    }

    // A working copy, since `extract` takes out each state that `zIndex` names. A name that is
    // unknown or repeated extracts nothing and is skipped.
    auto remaining = config.animationStates;
    for (const std::string& name : config.zIndex) {
        if (const auto state = remaining.extract(name)) addState(name, state.mapped());
    }
    // States applied later override earlier ones, so the named ones are reversed and the rest
    // appended in name order. With `zIndex` {a, b} and states a, b, c, the result is b, a, c: a
    // prevails over b, and c over both.
    std::reverse(states_.begin(), states_.end());
    for (const auto& [name, params] : remaining) {
        addState(name, params);
    }
}

void KWSkeleton::addState(const std::string& name, const SkeletonStateParams& params) {
    const auto state = make<AnimationState>(stateData_);
    // Puts the skeleton in front of the signal's own arguments. The callback is copied into the
    // listener, and an empty one gets no listener.
    const auto forward = [this](auto& signal, const auto& callback) {
        if (callback)
            signal.listen([this, callback](const auto&... args) { callback(*this, args...); });
    };
    forward(state->started, params.onStart);
    forward(state->ended, params.onEnd);
    forward(state->completed, params.onComplete);
    forward(state->eventPassed, params.onEvent);

    states_.push_back({name, state});
    for (const std::string& animation : params.animations) {
        // An animation listed by two states belongs to the one added last.
        stateForAnimation_[animation] = state;
    }
}

// Animations

AnimationState& KWSkeleton::stateFor(std::string_view animationName) const {
    const auto found = stateForAnimation_.find(animationName);
    checkIn(found != stateForAnimation_.end(), kModule, "stateForAnimation",
            concat("No state lists the animation ", animationName, "."));
    return *found->second;
}

void KWSkeleton::setAnimationByName(std::string_view name, bool loop, int track) {
    // Before the start or during a pause the track is filled but `wake` does nothing; `onStart` or
    // `resumeAllAnimations` subscribes later.
    stateFor(name).setAnimationByName(track, name, loop);
    wake();
}

void KWSkeleton::addAnimationByName(std::string_view name, bool loop, int track) {
    stateFor(name).addAnimationByName(track, name, loop);
    wake();
}

void KWSkeleton::stopAllAnimations() {
    for (const State& state : states_) {
        state.animationState->clearTracks();
    }
}

void KWSkeleton::pauseAllAnimations() {
    isPaused_ = true;
    frames_.remove();
}

void KWSkeleton::resumeAllAnimations() {
    if (!std::exchange(isPaused_, false)) return;
    // `wake` writes the current time into `previousTime_`, so the reset has to come after it. The
    // first frame after a pause then takes a step of 0.
    wake();
    previousTime_.reset();
}

void KWSkeleton::changeSkin(std::string_view skinName) {
    setSkin(skinName);
    setToSetupPose();
}

const TrackEntry* KWSkeleton::getCurrentAnimationData(std::string_view stateName,
                                                      int trackIndex) const {
    for (const State& state : states_) {
        if (state.name == stateName) return state.animationState->getCurrent(trackIndex);
    }
    // An unknown state name gives null, just as an empty track does, rather than throwing.
    return nullptr;
}

// Frames

void KWSkeleton::update(double seconds) {
    // Callbacks run by the states may release the last reference to the skeleton; this one holds
    // it until the pose is finished.
    const auto keep = keepAlive();
    for (const State& state : states_) {
        state.animationState->update(seconds);
        state.animationState->apply(*this);
    }
    updateWorldTransform();
}

void KWSkeleton::wake() {
    // While already listening, `previousTime_` must stay as it is, or the time since the last
    // frame would be lost.
    if (!isStarted_ || isPaused_ || frames_.isActive()) return;
    previousTime_ = eventLoop().now();
    frames_ = eventLoop().enterFrame.listen(*this, &KWSkeleton::onFrame);
}

void KWSkeleton::onFrame(const FrameEvent& event) {
    // Times are in milliseconds: from 1000 to 1016 at a `timeScale` of 0.5 gives 16 * 0.001 * 0.5
    // = 0.008 seconds. Without a previous time the step is 0.
    const double elapsed = event.time - previousTime_.value_or(event.time);
    previousTime_ = event.time;
    if (enterFrameCallback_) enterFrameCallback_(*this, event);
    update(elapsed * kSecondsPerMillisecond * timeScale);
    // Checked after the update, so a pose reset with no animation playing still gets one frame to
    // be shown.
    if (isAtRest()) frames_.remove();
}

bool KWSkeleton::isAtRest() const {
    const auto isEmpty = [](const State& state) { return state.animationState->isEmpty(); };
    // A frame callback keeps the skeleton listening even when all tracks are empty.
    return !enterFrameCallback_ && std::all_of(states_.begin(), states_.end(), isEmpty);
}

// The life cycle

void KWSkeleton::onStart() {
    const Arguments& arguments = gameObject_arguments();
    if (arguments.empty() || !arguments.front()["doNotSetToSetupPose"].isSet()) setToSetupPose();
    // Must be set before `wake`, which refuses to subscribe otherwise. A pause left from before
    // the start is dropped as well.
    isStarted_ = true;
    isPaused_ = false;
    wake();
    previousTime_.reset();
    if (callbacks_.onStart) callbacks_.onStart(*this);
}

void KWSkeleton::onStop() {
    // Cleared first, so that an animation set by a callback during the stop cannot subscribe to
    // frames again.
    isStarted_ = false;
    frames_.remove();
    stopAllAnimations();
    if (callbacks_.onStop) callbacks_.onStop(*this);
}

void KWSkeleton::onPause() {
    pauseAllAnimations();
    if (callbacks_.onPause) callbacks_.onPause(*this);
}

void KWSkeleton::onResume() {
    resumeAllAnimations();
    if (callbacks_.onResume) callbacks_.onResume(*this);
}

void KWSkeleton::onRemove() {
    gameObject_stop();
}

}  // namespace kw
