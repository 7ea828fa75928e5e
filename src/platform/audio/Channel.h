#pragma once

#include <optional>
#include <vector>

#include "platform/audio/Play.h"
#include "platform/audio/Ramp.h"
#include "platform/time/EventLoop.h"

namespace kw {

class Output;

/// One of `Audio`'s channels. It works out from the run-time clock where its play has got to, and
/// tells the output what to do but asks it nothing, so it behaves the same with any output or none.
///
/// Call `catchUp` before anything else. What gives a flag tells whether it affected a play.
class Channel {
public:
    Channel(int number, Output& output) : number_(number), output_(output) {}
    ~Channel() { alarm_.cancel(); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Accounts for the time since the last call, which may end the play.
    void catchUp();

    bool isBusy() const { return play_.has_value(); }
    bool isPlaying() const { return play_ && !play_->isPaused; }
    bool holds(const SoundHandle& sound) const { return play_ && play_->sound == sound; }
    bool holds(VoiceId source) const { return play_ && play_->source == source; }
    double volume() const { return gain_.value; }

    Play start(const SoundHandle& sound, const PlayDef& def);
    bool stop();
    bool setPaused(bool isPaused);
    bool fade(double volume, double time);
    bool fadeOut(double time, AudioCallback onEnd);
    void setVolume(double volume);
    void setMaxVolume(double volume);
    void setPitch(double pitch);
    void rewind();

private:
    struct State {
        SoundHandle sound;
        VoiceId source = 0;
        VoiceId voice = 0;    ///< The source, until a rewind needs another voice.
        double position = 0;  ///< Milliseconds of the sound, counting on through its loops.
        int loops = 0;
        double pitch = 1;
        std::optional<double> durationLeft;
        bool isPaused = false;
        bool isFadingOut = false;
        std::vector<AudioCallback> callbacks;
    };

    double timeToSoundEnd() const;
    double timeToCut() const;
    void startVoice();
    void rampTo(double volume, double time);
    void finish(bool completed);
    void setAlarm();

    int number_;
    Output& output_;
    double volume_ = 1;
    double maxVolume_ = 1;
    Ramp gain_;
    std::optional<State> play_;
    double caughtUpAt_ = 0;
    Alarm alarm_;
};

}  // namespace kw
