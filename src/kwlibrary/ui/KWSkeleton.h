#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/time/EventLoop.h"

namespace kw {

class KWSkeleton;

/// Where the picture of an attachment is found.
struct AttachmentNames {
    std::string imageName;
    std::string sheetName;
};

/// A set of animations that play on tracks of their own, beside those of the other states.
struct SkeletonStateParams {
    std::vector<std::string> animations;
    std::function<void(KWSkeleton&, const TrackEntry&, int track)> onStart;
    std::function<void(KWSkeleton&, const TrackEntry&, int track)> onEnd;
    std::function<void(KWSkeleton&, const TrackEntry&, int track, int plays)> onComplete;
    std::function<void(KWSkeleton&, const TrackEntry&, int track, const AnimationEvent&)> onEvent;
};

/// Each is called after the skeleton has done its own part of the change.
struct SkeletonCallbacks {
    std::function<void(KWSkeleton&)> onStart, onStop, onPause, onResume;
};

struct SkeletonLifeCycle {
    SkeletonCallbacks callbacks;
    GameObjectNotifications notifications;
};

struct SkeletonConfig {
    std::string json;  ///< The skeleton file, among the resources.
    /// Without it, "game/arrow" is the image "arrow" of the sheet "Game-sheet".
    std::function<AttachmentNames(const std::string& attachmentName)> namesFromDataPath;
    /// What precedes a sheet's name in the path of its image, and in that of its descriptor.
    std::string baseImageSheetFolder;
    std::string baseSheetInfoPath;
    /// Seconds over which the first animation gives way to the second.
    std::map<std::string, std::map<std::string, double>> mixes;
    std::map<std::string, SkeletonStateParams> animationStates;
    /// Where states move the same bones, the first named here prevails over the later ones, and a
    /// state that is not named prevails over them all.
    std::vector<std::string> zIndex;
    SkeletonLifeCycle gameObject;
    /// Called at every frame, before the animations advance.
    std::function<void(KWSkeleton&, const FrameEvent&)> enterFrameCallback;
};

/// A skeleton drawn from the game's atlases, which animates while it is a running game object and
/// stops when it is removed. It shows nothing before its first update, and listens to frames only
/// while it has something to play.
///
/// Starting resets the pose, unless the first argument is a record with `doNotSetToSetupPose`.
class KWSkeleton : public Skeleton, public KWGameObject {
public:
    using Def = SkeletonConfig;
    /// Throws when the file is missing or refused.
    explicit KWSkeleton(const Def& config);

    /// 0.5 plays at half speed.
    double timeScale = 1;

    /// Starts the animation on a track of the state that lists it. Throws when no state does.
    void setAnimationByName(std::string_view name, bool loop = false, int track = 0);
    /// The same, once what the track holds has played.
    void addAnimationByName(std::string_view name, bool loop = false, int track = 0);
    /// Clears every track, leaving the pose as it is.
    void stopAllAnimations();
    void pauseAllAnimations();
    void resumeAllAnimations();

    /// Also resets the pose.
    void changeSkin(std::string_view skinName);
    /// Null when the track is empty.
    const TrackEntry* getCurrentAnimationData(std::string_view stateName, int trackIndex = 0) const;

    /// Advances every state and shows the new pose. For a holder that keeps the time itself.
    void update(double seconds);

private:
    struct State {
        std::string name;
        Ref<AnimationState> animationState;
    };

    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;
    void onRemove() override;
    void onPoseReset() override { wake(); }

    void addState(const std::string& name, const SkeletonStateParams& params);
    AnimationState& stateFor(std::string_view animationName) const;
    void wake();
    void onFrame(const FrameEvent& event);
    bool isAtRest() const;

    SkeletonCallbacks callbacks_;
    std::function<void(KWSkeleton&, const FrameEvent&)> enterFrameCallback_;
    Ref<MixTable> stateData_;
    /// In the order in which they are applied.
    std::vector<State> states_;
    std::map<std::string, Ref<AnimationState>, std::less<>> stateForAnimation_;

    bool isStarted_ = false;
    bool isPaused_ = false;
    Listener frames_;
    /// Milliseconds; absent when the next frame is to take a step of 0.
    std::optional<double> previousTime_;
};

/// Parses each skeleton file once, for as long as a skeleton made from it exists.
class SkeletonCache : public Service<SkeletonCache> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWSkeleton";

    Ref<const SkeletonData> dataFor(const std::string& file);

private:
    std::map<std::string, std::weak_ptr<const SkeletonData>> files_;
};

}  // namespace kw
