/*
 * Runs animations on numbered tracks and mixes each into the next. `update` moves the clocks and
 * hands over to queued entries; `apply` writes the tracks into the pose in ascending number, then
 * drops those that are played out. What listeners should hear is queued in `reports_` along the
 * way and emitted last, when no loop over `tracks_` is left for a listener to upset.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace kw {
namespace {

/// Seconds. Every play is reported, so a file must not be able to fit countless ones into a frame.
constexpr double kShortestLoop = 0.001;

}  // namespace

void MixTable::setMix(std::string_view from, std::string_view to, double seconds) {
    seconds_[{&data_->animation(from), &data_->animation(to)}] = seconds;
}

double MixTable::mix(const Animation& from, const Animation& to) const {
    const auto found = seconds_.find({&from, &to});
    return found == seconds_.end() ? 0 : found->second;
}

bool TrackEntry::repeats() const {
    return loop && animation->duration >= kShortestLoop;
}

int TrackEntry::completedPlays() const {
    if (repeats()) return static_cast<int>(time / animation->duration);
    return time >= animation->duration ? 1 : 0;
}

double TrackEntry::animationTime() const {
    // 2.5 s into a loop of 1 s gives 0.5. The division can round up to a whole play, which would
    // leave a tiny negative time, hence the floor at 0.
    if (repeats()) return std::max(time - completedPlays() * animation->duration, 0.0);
    return std::min(time, animation->duration);
}

void AnimationState::setAnimationByName(int track, std::string_view name, bool loop) {
    // The name is looked up before the track is touched, so a throw leaves the track as it was.
    start(track, {&mixes_->data().animation(name), loop});
    tracks_.at(track).queue.clear();
    deliverReports();
}

void AnimationState::addAnimationByName(int track, std::string_view name, bool loop) {
    if (!tracks_.contains(track)) return setAnimationByName(track, name, loop);
    tracks_.at(track).queue.push_back({&mixes_->data().animation(name), loop});
}

void AnimationState::clearTracks() {
    for (const auto& [number, track] : std::exchange(tracks_, {})) {
        reportEnd(number, track.current);
    }
    deliverReports();
}

const TrackEntry* AnimationState::getCurrent(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : &found->second.current;
}

void AnimationState::start(int number, const TrackEntry& entry) {
    Track& track = tracks_[number];
    std::optional<Mix> mix;
    if (const TrackEntry& previous = track.current; previous.animation) {
        reportEnd(number, previous);
        const double duration = mixes_->mix(*previous.animation, *entry.animation);
        // `previous` refers to `track.current`, so it must be copied before the assignment below
        // overwrites it.
        if (duration > 0) mix = Mix{duration, track.mix ? std::nullopt : std::optional(previous)};
    }
    track.current = entry;
    track.reportedTime.reset();
    track.mix = std::move(mix);
    reports_.push_back([this, entry, number] { started.emit(entry, number); });
}

void AnimationState::update(double seconds) {
    for (auto& [number, track] : tracks_) {
        advance(number, track, seconds);
    }
    deliverReports();
}

void AnimationState::advance(int number, Track& track, double seconds) {
    while (!track.queue.empty()) {
        // An entry queued after its hand-over time has passed starts at once, not back in time.
        const double handOver = std::max(handOverTime(track), track.current.time);
        const double wait = handOver - track.current.time;
        if (wait > seconds) break;
        // The next animation gets only what is left: with 0.3 s to spend and 0.1 s to wait, it
        // starts 0.2 s in.
        seconds -= wait;
        track.current.time = handOver;
        // Must precede `start`, which clears `reportedTime` and would lose the last events.
        reportProgress(number, track);
        if (!track.current.loop && !track.mix) track.outgoing = track.current;
        const TrackEntry next = track.queue.front();
        track.queue.pop_front();
        start(number, next);
    }
    track.current.time += seconds;
    if (track.mix && track.mix->previous) track.mix->previous->time += seconds;
}

double AnimationState::handOverTime(const Track& track) const {
    const TrackEntry& current = track.current;
    const int plays = current.repeats() ? current.completedPlays() + 1 : 1;
    // At 3 s into a loop of 2 s, one play is complete and the second ends at 4; a mix of 0.5 s
    // puts the hand-over at 3.5.
    return plays * current.animation->duration -
           mixes_->mix(*current.animation, *track.queue.front().animation);
}

void AnimationState::apply(Skeleton& skeleton) {
    for (auto entry = tracks_.begin(); entry != tracks_.end();) {
        auto& [number, track] = *entry;
        applyTrack(track, skeleton.pose_);
        reportProgress(number, track);

        const TrackEntry& current = track.current;
        // A mix still running keeps the track, as dropping it would freeze the pose partway.
        const bool isPlayedOut = !current.loop && current.completedPlays() > 0 && !track.mix;
        if (isPlayedOut && track.queue.empty()) {
            reportEnd(number, current);
            entry = tracks_.erase(entry);
        } else {
            ++entry;
        }
    }
    deliverReports();
}

void AnimationState::applyTrack(Track& track, Pose& pose) {
    const TrackEntry& current = track.current;
    if (const auto outgoing = std::exchange(track.outgoing, std::nullopt)) {
        outgoing->animation->apply(pose, outgoing->animationTime());
    }
    if (track.mix && current.time >= track.mix->duration) track.mix.reset();
    if (!track.mix) return current.animation->apply(pose, current.animationTime());

    Mix& mix = *track.mix;
    if (!mix.from) mix.from = pose;
    if (const auto& previous = mix.previous) {
        previous->animation->apply(*mix.from, previous->animationTime());
        previous->animation->apply(pose, previous->animationTime());
    }
    // Blending from a held pose in `pose` itself would compound the weights of earlier frames. At
    // 0.1 s into a mix of 0.4 s the weight is 0.25; it stays below 1, as a finished mix was
    // dropped above.
    current.animation->mix(pose, current.animationTime(), *mix.from, current.time / mix.duration);
}

/// Reports, in order, the events and the ends of plays that have passed since the last report.
void AnimationState::reportProgress(int number, Track& track) {
    const TrackEntry now = track.current;
    const auto reportEvents = [&](std::optional<double> after, double upTo) {
        for (const auto& key : now.animation->events) {
            if ((after && key.time <= *after) || key.time > upTo) continue;
            reports_.push_back(
                [this, now, number, &key] { eventPassed.emit(now, number, key.value); });
        }
    };

    std::optional<double> after;
    int plays = 0;
    // Last reported at 0.8 and now at 2.3 of a 1 s loop: events after 0.8, the first completion,
    // the whole second play and its completion, then events up to 0.3. An empty `after` lets a key
    // at 0 through.
    if (const auto reported = std::exchange(track.reportedTime, now.time)) {
        const TrackEntry before = {now.animation, now.loop, *reported};
        after = before.animationTime();
        plays = before.completedPlays();
    }
    while (plays < now.completedPlays()) {
        reportEvents(std::exchange(after, std::nullopt), now.animation->duration);
        reports_.push_back(
            [this, now, number, count = ++plays] { completed.emit(now, number, count); });
    }
    // A single play that has completed had its last events reported in the loop above.
    if (now.repeats() || plays == 0) reportEvents(after, now.animationTime());
}

void AnimationState::reportEnd(int number, const TrackEntry& entry) {
    reports_.push_back([this, entry, number] { ended.emit(entry, number); });
}

void AnimationState::deliverReports() {
    // A listener may lead back here. Each report is taken off before it runs, so the nested call
    // goes on with the rest and none runs twice.
    while (!reports_.empty()) {
        const auto report = std::move(reports_.front());
        reports_.pop_front();
        report();
    }
}

}  // namespace kw
