#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/Media.h"
#include "platform/audio/Play.h"
#include "platform/base/Current.h"
#include "platform/base/Signal.h"

namespace kw {

class Channel;
class Output;

enum class AudioOutput {
    None,      ///< Nothing is decoded or heard.
    Device,    ///< The system's default device; like `None` if there is none.
    Loopback,  ///< The mix is recorded for `takeMix`, in step with the run-time clock.
};

/// How the game's sound gets on with that of other apps, on a system that lets it choose.
enum class MixMode {
    Solo,     ///< The others are silenced.
    Ambient,  ///< They go on, mixed with the game.
};

/// Plays sounds on numbered channels. Times are in milliseconds and volumes run from 0 to 1.
///
/// Channels run their course on the run-time clock whether or not anything can be heard, and stand
/// still while the app is suspended. Opening the device, decoding and fading happen on another
/// thread, so no call here waits for them and music does not wake the event loop.
class Audio : public Current<Audio> {
public:
    /// Channels are numbered from 1 to this.
    static constexpr int kChannelCount = 32;
    /// Frames a second of `takeMix`.
    static constexpr int kLoopbackRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// A resource file that is decoded whole, ahead of its plays, which may overlap. Null if it
    /// cannot be opened.
    SoundHandle loadSound(std::string_view file);
    /// One that is decoded as it plays. It plays on one channel at a time, and after a stop goes
    /// on from where it was unless it is rewound.
    SoundHandle loadStream(std::string_view file);
    /// Takes a stream back to its beginning, even while it plays. Other sounds always start there.
    void rewind(const SoundHandle& sound);

    /// Refused for a null sound, a busy channel, no free channel, or a stream that is on one.
    Play play(const SoundHandle& sound, const PlayDef& def = {});

    // Each of these gives the number of channels affected, or -1 if there is no such channel.

    int stop(int channel);
    int pause(int channel);
    int resume(int channel);
    /// Moves a busy channel's volume to `volume`, or to its maximum, over `time`.
    int fade(int channel, double volume, double time);
    /// Fades to silence, then stops and gives the channel its volume back. `onEnd` is called after
    /// the play's own callback, however it ends, and not at all if the channel is idle.
    int fadeOut(int channel, double time, AudioCallback onEnd = {});

    /// False while paused.
    bool isChannelPlaying(int channel);

    /// What is in effect at this moment, fades and the maximum included.
    double volume(int channel);
    void setVolume(int channel, double volume);
    void setMaxVolume(int channel, double volume);
    /// Does nothing to a play that has ended.
    void setPitch(VoiceId source, double pitch);

    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);

    MixMode mixMode() const { return mixMode_; }
    void setMixMode(MixMode mode) { mixMode_ = mode; }
    bool isOtherAudioPlaying() const;

    Media& media() { return media_; }

    /// What the loopback output has heard since the last call: left, right, left, ...
    std::vector<float> takeMix();

private:
    /// The channel as it is now, or null if there is none of that number.
    Channel* channelAt(int number);
    template <class Predicate>
    Channel* findChannel(Predicate matches);

    std::unique_ptr<Output> output_;
    std::vector<std::unique_ptr<Channel>> channels_;
    Media media_;
    double masterVolume_ = 1;
    MixMode mixMode_ = MixMode::Solo;
    Listener systemListener_;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace kw
