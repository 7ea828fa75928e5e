#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/Sound.h"

namespace kw {

class Audio;
class Output;

/// Android's older way to play sounds: short event sounds, and one media sound with a volume of
/// its own. Neither takes a channel, and nothing reports their end.
class Media {
public:
    Media(Audio& audio, Output& output) : audio_(audio), output_(output) {}

    /// Null if the resource `file` cannot be opened.
    SoundHandle newEventSound(std::string_view file);
    void playEventSound(const SoundHandle& sound);

    /// Makes the resource `file` the media sound, in place of the one before, and plays it.
    void playSound(std::string_view file);
    void stopSound();

    double soundVolume() const { return volume_; }
    void setSoundVolume(double volume);

private:
    Audio& audio_;
    Output& output_;
    std::optional<VoiceId> voice_;
    double volume_ = 1;
};

}  // namespace kw
