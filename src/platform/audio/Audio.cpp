/*
 * Plays sounds and streams on a fixed set of numbered channels that share one output. Loading
 * yields a handle, play puts it on a free channel, and the other calls address that channel by
 * number or, for pitch, by voice. Lookups go through channelAt, which brings a channel up to date
 * before its state is read or changed. Settings for the whole mix are sent to the mixer as small
 * functions through the output.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Channel.h"
#include "platform/audio/Decoder.h"
#include "platform/audio/Output.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"
#include "platform/time/EventLoop.h"

namespace kw {
namespace {

// Returned by the control calls when the number is outside 1 to kChannelCount.
constexpr int kNoSuchChannel = -1;

std::unique_ptr<Output> makeOutput(AudioOutput output) {
    switch (output) {
        case AudioOutput::Device: return Output::toDevice();
        case AudioOutput::Loopback:
            return Output::toLoopback(Audio::kLoopbackRate, [] { return eventLoop().now(); });
        case AudioOutput::None: break;
    }
    // None still gets an Output object, so the rest of the class need not test for a missing one.
    return std::make_unique<Output>();
}

SoundHandle openSound(std::string_view file, bool isStream) {
    if (!Files::isSafeName(file)) return nullptr;
    const std::string path = files().path(file, Directory::Resource);
    // Opened only to read the rate and length; the handle keeps the path, not the decoder. A file
    // that cannot be opened gives a null handle.
    const auto decoder = Decoder::open(path);
    if (!decoder) return nullptr;
    return std::make_shared<Sound>(Sound{.path = path,
                                         .isStream = isStream,
                                         .sampleRate = decoder->sampleRate(),
                                         .frameCount = decoder->frameCount()});
}

}  // namespace

// The media and the channels refer to the output, so it has to be constructed before them and
// outlive them.
Audio::Audio(AudioOutput output) : output_(makeOutput(output)), media_(*this, *output_) {
    for (int number = 1; number <= kChannelCount; ++number) {
        channels_.push_back(std::make_unique<Channel>(number, *output_));
    }
    systemListener_ = device().systemEvent.listen([this](const SystemEvent& event) {
        const bool isSuspend = event.type == SystemEventType::ApplicationSuspend;
        if (isSuspend || event.type == SystemEventType::ApplicationResume) {
            output_->send([isSuspend](Mixer& mixer) { mixer.setSuspended(isSuspend); });
        }
    });
}

Audio::~Audio() {
    // The listener captures this, so it is taken off before the members it uses are destroyed.
    systemListener_.remove();
}

Channel* Audio::channelAt(int number) {
    if (number < 1 || number > kChannelCount) return nullptr;
    Channel* channel = channels_[number - 1].get();
    // Without this, a caller could act on a state that is out of date, such as finding a channel
    // busy after its sound has ended.
    channel->catchUp();
    return channel;
}

template <class Predicate>
Channel* Audio::findChannel(Predicate matches) {
    // The lowest matching number wins; channels after it are not brought up to date.
    for (int number = 1; number <= kChannelCount; ++number) {
        if (Channel* channel = channelAt(number); matches(*channel)) return channel;
    }
    return nullptr;
}

SoundHandle Audio::loadSound(std::string_view file) {
    SoundHandle sound = openSound(file, false);
    // Only a fully loaded sound is handed to the mixer in advance. The capture shares ownership of
    // it.
    if (sound) output_->send([sound](Mixer& mixer) { mixer.load(sound); });
    return sound;
}

SoundHandle Audio::loadStream(std::string_view file) {
    return openSound(file, true);
}

void Audio::rewind(const SoundHandle& sound) {
    if (!sound || !sound->isStream) return;
    if (Channel* channel = findChannel([&](Channel& each) { return each.holds(sound); })) {
        channel->rewind();
    }
    // Reset even when no channel holds the stream, and after the channel has rewound if one does.
    sound->position = 0;
}

Play Audio::play(const SoundHandle& sound, const PlayDef& def) {
    if (!sound) return {};
    // A stream's position is stored in its shared handle, so it can be on one channel at a time.
    // Other sounds may overlap themselves.
    if (sound->isStream && findChannel([&](Channel& each) { return each.holds(sound); })) return {};

    // Channel 0 asks for the first free one. A busy or invalid channel, or none free, gives an
    // empty Play; a sound already playing is not cut off.
    Channel* channel = def.channel == 0 ? findChannel([](Channel& each) { return !each.isBusy(); })
                                        : channelAt(def.channel);
    return channel && !channel->isBusy() ? channel->start(sound, def) : Play{};
}

int Audio::stop(int channel) {
    Channel* found = channelAt(channel);
    return found ? found->stop() : kNoSuchChannel;
}

int Audio::pause(int channel) {
    Channel* found = channelAt(channel);
    return found ? found->setPaused(true) : kNoSuchChannel;
}

int Audio::resume(int channel) {
    Channel* found = channelAt(channel);
    return found ? found->setPaused(false) : kNoSuchChannel;
}

int Audio::fade(int channel, double volume, double time) {
    Channel* found = channelAt(channel);
    return found ? found->fade(volume, time) : kNoSuchChannel;
}

int Audio::fadeOut(int channel, double time, AudioCallback onEnd) {
    Channel* found = channelAt(channel);
    // For an invalid channel, onEnd is dropped without being called.
    return found ? found->fadeOut(time, std::move(onEnd)) : kNoSuchChannel;
}

bool Audio::isChannelPlaying(int channel) {
    const Channel* found = channelAt(channel);
    return found && found->isPlaying();
}

double Audio::volume(int channel) {
    const Channel* found = channelAt(channel);
    // An invalid channel reads as 0, the same as a silent one.
    return found ? found->volume() : 0;
}

void Audio::setVolume(int channel, double volume) {
    if (Channel* found = channelAt(channel)) found->setVolume(volume);
}

void Audio::setMaxVolume(int channel, double volume) {
    if (Channel* found = channelAt(channel)) found->setMaxVolume(volume);
}

void Audio::setPitch(VoiceId source, double pitch) {
    // Searches by voice, so a voice that no channel holds any more is ignored.
    if (Channel* found = findChannel([&](Channel& each) { return each.holds(source); })) {
        found->setPitch(pitch);
    }
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = clampVolume(volume);
    // The clamped value is captured by copy, so the function needs nothing from this object when
    // the mixer runs it.
    output_->send([gain = masterVolume_](Mixer& mixer) { mixer.setMasterGain(gain); });
}

bool Audio::isOtherAudioPlaying() const {
    // In any other mix mode the answer is false without asking the device.
    return mixMode_ == MixMode::Ambient && device().profile().isOtherAudioPlaying;
}

std::vector<float> Audio::takeMix() {
    return output_->takeRecording();
}

}  // namespace kw
