/*
 * Follows one play by arithmetic on the run-time clock and sends the output voice commands to
 * match. catchUp moves the position, the remaining duration and the gain forward, and ends the
 * play when its time is up. The other methods change that state as of the last catchUp, pass the
 * change on to the voice, and reset the alarm where an end may have moved. A play ends through
 * finish, which posts the callbacks and leaves the channel idle.
 */
#include "platform/audio/Channel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/audio/Output.h"

namespace kw {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// Milliseconds by which rounding may leave an alarm short of the moment that it was set for.
constexpr double kRounding = 1e-3;

// timeToSoundEnd divides by the pitch, so it must stay above zero: 0 becomes 0.0625 and 40 becomes
// 16. NaN would slip through std::clamp, hence the check.
double clampPitch(double pitch) {
    constexpr double kLowest = 1.0 / 16;
    constexpr double kHighest = 16;
    return std::isnan(pitch) ? 1 : std::clamp(pitch, kLowest, kHighest);
}

}  // namespace

void Channel::catchUp() {
    const double now = eventLoop().now();
    // Stored even when nothing plays, so that idle or paused time is not charged to the play
    // later.
    const double passed = now - std::exchange(caughtUpAt_, now);
    if (!isPlaying()) return;

    const double toSoundEnd = timeToSoundEnd();
    const double toCut = timeToCut();
    const double elapsed = std::min({passed, toSoundEnd, toCut});
    play_->position += elapsed * play_->pitch;
    if (play_->durationLeft) *play_->durationLeft -= elapsed;
    gain_.advance(elapsed);

    // The sound's own end wins a tie with a cut, so it counts as completed even during a fade-out.
    if (toSoundEnd <= elapsed + kRounding) {
        // The voice is left to end by itself: a real device runs a little behind the clock.
        play_->position = 0;
        finish(true);
    } else if (toCut <= elapsed + kRounding) {
        output_.sendTo(play_->voice, &Voice::release);
        finish(!play_->isFadingOut);
    }
}

Play Channel::start(const SoundHandle& sound, const PlayDef& def) {
    if (def.volume) volume_ = maxVolume_ = clampVolume(*def.volume);
    gain_ = Ramp::between(0, std::min(volume_, maxVolume_), def.fadeIn);

    play_ = State{.sound = sound,
                  .position = sound->position,
                  .loops = std::max(def.loops, kLoopForever),
                  .pitch = clampPitch(def.pitch),
                  .durationLeft = def.duration};
    // Must come before startVoice, whose alarm covers the sound's end only if a callback is
    // waiting.
    if (def.onComplete) play_->callbacks.push_back(def.onComplete);
    startVoice();
    play_->source = play_->voice;
    return {number_, play_->source};
}

bool Channel::stop() {
    if (!play_) return false;
    output_.sendTo(play_->voice, &Voice::release);
    finish(false);
    return true;
}

bool Channel::setPaused(bool isPaused) {
    if (!play_ || play_->isPaused == isPaused) return false;
    play_->isPaused = isPaused;
    output_.sendTo(play_->voice, [isPaused](Voice& voice) { voice.setPaused(isPaused); });
    setAlarm();
    return true;
}

bool Channel::fade(double volume, double time) {
    if (!play_ || play_->isFadingOut) return false;
    volume_ = clampVolume(volume);
    rampTo(volume_, time);
    return true;
}

bool Channel::fadeOut(double time, AudioCallback onEnd) {
    if (!play_) return false;
    if (onEnd) play_->callbacks.push_back(std::move(onEnd));
    // A paused play is silent already, and would wait for ever for its fade to end.
    if (play_->isPaused || !(time > 0)) return stop();

    play_->isFadingOut = true;
    rampTo(0, time);
    setAlarm();
    return true;
}

void Channel::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (!play_ || !play_->isFadingOut) rampTo(volume_, 0);
}

void Channel::setMaxVolume(double volume) {
    maxVolume_ = clampVolume(volume);
    // Keeping the time left lets a fade under way end when it would have, even if the new limit
    // changes where it ends.
    rampTo(play_ && play_->isFadingOut ? 0 : volume_, gain_.timeLeft);
}

void Channel::setPitch(double pitch) {
    play_->pitch = clampPitch(pitch);
    output_.sendTo(play_->voice, [pitch = play_->pitch](Voice& voice) { voice.setPitch(pitch); });
    setAlarm();
}

// Needs a play. The position runs on through the repeats, so at 2500 ms of a 1000 ms sound with 3
// loops, 2 are done and 1 is left.
void Channel::rewind() {
    const int loopsDone = static_cast<int>(play_->position / play_->sound->length());
    if (play_->loops != kLoopForever) play_->loops = std::max(play_->loops - loopsDone, 0);
    play_->position = 0;
    output_.sendTo(play_->voice, &Voice::release);
    startVoice();
}

// With a length of 1000, 2 loops, position 500 and pitch 2, this is (3000 - 500) / 2 = 1250 ms.
double Channel::timeToSoundEnd() const {
    if (play_->loops == kLoopForever) return kNever;
    return (play_->sound->length() * (play_->loops + 1.0) - play_->position) / play_->pitch;
}

double Channel::timeToCut() const {
    const double toFadeEnd = play_->isFadingOut ? gain_.timeLeft : kNever;
    return std::clamp(play_->durationLeft.value_or(kNever), 0.0, toFadeEnd);
}

void Channel::startVoice() {
    play_->voice = output_.start({.sound = play_->sound,
                                  .position = play_->position,
                                  .loops = play_->loops,
                                  .gain = gain_,
                                  .pitch = play_->pitch,
                                  .paused = play_->isPaused});
    setAlarm();
}

void Channel::rampTo(double volume, double time) {
    // Starts from the gain at this moment, not from volume_, so a fade that interrupts another
    // does not jump.
    gain_ = Ramp::between(std::min(gain_.value, maxVolume_), std::min(volume, maxVolume_), time);
    if (play_) output_.sendTo(play_->voice, [gain = gain_](Voice& voice) { voice.setGain(gain); });
}

void Channel::finish(bool completed) {
    Sound& sound = *play_->sound;
    // A looped stream resumes within one pass: 2500 ms of a 1000 ms sound is kept as 500.
    if (sound.isStream) sound.position = std::fmod(play_->position, sound.length());
    for (AudioCallback& callback : play_->callbacks) {
        eventLoop().post([callback = std::move(callback), event = AudioEvent{number_, completed}] {
            callback(event);
        });
    }
    play_.reset();
    gain_ = Ramp::steady(std::min(volume_, maxVolume_));
    alarm_.cancel();
}

void Channel::setAlarm() {
    alarm_.cancel();
    if (!isPlaying()) return;
    // An end that nobody waits for is noticed at the next question, and need not wake the loop.
    const double delay =
        std::min(timeToCut(), play_->callbacks.empty() ? kNever : timeToSoundEnd());
    if (delay == kNever) return;
    alarm_ = eventLoop().schedule(delay, [this] {
        catchUp();
        // Sets nothing if the play has ended; otherwise waits for what is left.
        setAlarm();
    });
}

}  // namespace kw
