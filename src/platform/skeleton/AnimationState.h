#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/skeleton/SkeletonData.h"

namespace kw {

class Skeleton;

/// How long one animation takes to give way to another.
class MixTable {
public:
    explicit MixTable(Ref<const SkeletonData> data) : data_(std::move(data)) {}

    const SkeletonData& data() const { return *data_; }
    /// Throws when an animation does not exist.
    void setMix(std::string_view from, std::string_view to, double seconds);
    /// 0 for a pair that has not been set.
    double mix(const Animation& from, const Animation& to) const;

private:
    Ref<const SkeletonData> data_;
    std::map<std::pair<const Animation*, const Animation*>, double> seconds_;
};

/// An animation on a track.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    double time = 0;  ///< Seconds since it started, over all its plays.

    /// It loops, and has a length to loop over.
    bool repeats() const;
    /// The time within the present play.
    double animationTime() const;
    int completedPlays() const;
};

/// Plays animations on numbered tracks, a higher track over a lower one. An animation that does not
/// loop ends once its last moment has been applied, and the skeleton keeps that pose.
///
/// The signals are emitted when the operation that caused them has done its work, so a listener
/// may change any track.
class AnimationState {
public:
    explicit AnimationState(Ref<const MixTable> mixes) : mixes_(std::move(mixes)) {}

    Signal<const TrackEntry&, int /*track*/> started;
    /// The animation has left its track: played out, replaced or cleared.
    Signal<const TrackEntry&, int /*track*/> ended;
    Signal<const TrackEntry&, int /*track*/, int /*plays*/> completed;
    Signal<const TrackEntry&, int /*track*/, const AnimationEvent&> eventPassed;

    /// Replaces all that the track holds. Throws when there is no such animation.
    void setAnimationByName(int track, std::string_view name, bool loop);
    /// Starts when the animation before it comes to the end of a play, less the time of their mix;
    /// on an empty track, at once.
    void addAnimationByName(int track, std::string_view name, bool loop);
    void clearTracks();

    /// Null when the track is empty.
    const TrackEntry* getCurrent(int track) const;
    bool isEmpty() const { return tracks_.empty(); }

    void update(double seconds);
    /// Writes into the skeleton's pose.
    void apply(Skeleton& skeleton);

private:
    struct Mix {
        double duration = 0;
        /// Absent when it was itself still mixing in: the pose that had reached is held instead.
        std::optional<TrackEntry> previous;
        /// The pose to come from, taken when the mix is first applied.
        std::optional<Pose> from;
    };
    struct Track {
        TrackEntry current;
        /// Up to where events and completions have been reported; absent before the first report.
        std::optional<double> reportedTime;
        std::optional<Mix> mix;
        std::deque<TrackEntry> queue;
        /// One that made way between two frames, whose last moment has yet to be applied.
        std::optional<TrackEntry> outgoing;
    };

    void start(int number, const TrackEntry& entry);
    void advance(int number, Track& track, double seconds);
    double handOverTime(const Track& track) const;
    static void applyTrack(Track& track, Pose& pose);
    void reportProgress(int number, Track& track);
    void reportEnd(int number, const TrackEntry& entry);
    void deliverReports();

    Ref<const MixTable> mixes_;
    std::map<int, Track> tracks_;
    std::deque<std::function<void()>> reports_;
};

}  // namespace kw
