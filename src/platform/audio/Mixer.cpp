/*
 * Keeps the voices and decoded samples of one OpenAL device and lets the device rest when nothing
 * sounds. Commands change the tables or a voice, and update then does the bookkeeping: it moves
 * the voices on, drops those that have finished along with samples that have no handle left, and
 * decides whether the device runs. updateInterval tells the driver when to come back. Device owns
 * the context and makes it current, as alListenerf needs.
 */
#include "platform/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace kw {
namespace {

/// Milliseconds of silence after which the device is stopped. Mixing nothing still costs power,
/// but starting again takes a moment, which a quick run of effects should not pay each time.
constexpr double kRestAfter = 2000;

}  // namespace

class Mixer::Device {
public:
    /// Takes over `device`. Gives nothing if that is null or will not start.
    static std::unique_ptr<Device> adopt(ALCdevice* device, const ALCint* attributes,
                                         bool isLoopback) {
        if (!device) return nullptr;
        // From here on the destructor cleans up, so a failure in the next check closes the device
        // too.
        std::unique_ptr<Device> result(new Device(device, attributes, isLoopback));
        if (!result->context_ || !alcMakeContextCurrent(result->context_)) return nullptr;
        return result;
    }

    ~Device() {
        // OpenAL wants this order: a context is released before it is destroyed, and destroyed
        // before its device is closed.
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool isRunning() const { return running_; }

    void setRunning(bool running) {
        if (running == running_) return;
        running_ = running;
        // A loopback device plays nothing by itself, so for it the flag alone decides whether
        // render mixes.
        if (!isLoopback_) (running ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(device_);
    }

    void render(std::span<float> samples) {
        const auto frames = static_cast<ALCsizei>(samples.size() / Decoder::kChannels);
        if (running_) alcRenderSamplesSOFT(device_, samples.data(), frames);
    }

private:
    Device(ALCdevice* device, const ALCint* attributes, bool isLoopback)
        : device_(device),
          context_(alcCreateContext(device, attributes)),
          isLoopback_(isLoopback) {}

    ALCdevice* device_;
    ALCcontext* context_;
    bool isLoopback_;
    bool running_ = true;
};

std::unique_ptr<Mixer> Mixer::openDevice() {
    // Headphone virtualisation would be computed for every block and then not be used.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto device = Device::adopt(alcOpenDevice(nullptr), kAttributes, false);
    return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::openLoopback(int sampleRate) {
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,
                                 0};
    // clang-format on
    auto device = Device::adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
    return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

// Defined here, where Device is a complete type, as its unique_ptr needs. The voices and samples
// are destroyed before device_, which is declared first.
Mixer::~Mixer() = default;

void Mixer::load(const SoundHandle& sound) {
    if (const auto decoder = Decoder::open(sound->path)) {
        loaded_[sound] = SampleBuffer::decode(*decoder, sound->frameCount);
    }
}

void Mixer::start(VoiceId id, const VoiceDef& def) {
    const auto loaded = loaded_.find(def.sound);
    // A sound that was never loaded, such as a stream, or whose file did not open gives a null
    // buffer.
    voices_.try_emplace(id, def, loaded == loaded_.end() ? nullptr : loaded->second);
}

Voice* Mixer::find(VoiceId id) {
    const auto found = voices_.find(id);
    return found == voices_.end() ? nullptr : &found->second;
}

void Mixer::setMasterGain(double gain) {
    alListenerf(AL_GAIN, static_cast<ALfloat>(gain));
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
}

void Mixer::update(double elapsed) {
    if (!suspended_) {
        // Paused voices do not count as sounding. Three silent updates of 600 ms make 1800 and the
        // device runs on; a fourth makes 2400 and stops it.
        silentTime_ = isSounding() ? 0 : silentTime_ + elapsed;
        for (auto& [id, voice] : voices_) {
            voice.update(elapsed);
        }
    }
    // Outside the check above, so voices and samples are cleared while suspended too.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.isFinished(); });
    std::erase_if(loaded_, [](const auto& entry) { return entry.first.expired(); });
    device_->setRunning(!suspended_ && silentTime_ < kRestAfter);
}

std::optional<double> Mixer::updateInterval() const {
    if (!device_->isRunning()) return std::nullopt;
    // Positive, as a running device means that update last saw less than kRestAfter.
    double interval = kRestAfter - silentTime_;
    for (const auto& [id, voice] : voices_) {
        interval = std::min(interval, voice.updateInterval());
    }
    return interval;
}

void Mixer::render(std::span<float> samples) {
    device_->render(samples);
}

bool Mixer::isSounding() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const auto& entry) { return !entry.second.isPaused(); });
}

}  // namespace kw
