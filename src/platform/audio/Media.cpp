/*
 * Starts voices straight on the output, keeping only the id and volume of the one media voice.
 */
#include "platform/audio/Media.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Output.h"

namespace kw {

SoundHandle Media::newEventSound(std::string_view file) {
    return audio_.loadSound(file);
}

void Media::playEventSound(const SoundHandle& sound) {
    if (sound) output_.start({.sound = sound});
}

void Media::playSound(std::string_view file) {
    // Comes first, so the old sound ends even if the new file does not open.
    stopSound();
    if (const SoundHandle sound = audio_.loadStream(file)) {
        voice_ = output_.start({.sound = sound, .gain = Ramp::steady(volume_)});
    }
}

void Media::stopSound() {
    if (voice_) output_.sendTo(*voice_, &Voice::release);
    voice_.reset();
}

void Media::setSoundVolume(double volume) {
    volume_ = clampVolume(volume);
    // The volume is kept for the next playSound.
    if (!voice_) return;
    output_.sendTo(*voice_, [gain = Ramp::steady(volume_)](Voice& voice) { voice.setGain(gain); });
}

}  // namespace kw
