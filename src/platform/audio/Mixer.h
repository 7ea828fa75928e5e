#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/Voice.h"

namespace kw {

/// An open audio device and the voices that sound on it. It belongs to one thread, and knows
/// nothing of channels or clocks: whoever drives it says how much time has passed.
class Mixer {
public:
    /// The system's default device, or nothing if there is none. This can take a long time.
    static std::unique_ptr<Mixer> openDevice();

    /// A mixer that plays to `render` instead of a device.
    static std::unique_ptr<Mixer> openLoopback(int sampleRate);

    ~Mixer();

    /// Decodes a sound that is no stream, and keeps its samples for as long as it has a handle.
    void load(const SoundHandle& sound);

    void start(VoiceId id, const VoiceDef& def);

    /// The voice, unless it has ended.
    Voice* find(VoiceId id);

    void setMasterGain(double gain);

    /// Stops the device, and with it time, for every voice.
    void setSuspended(bool suspended);

    /// Lets `elapsed` milliseconds pass, and starts or stops the device as the voices need. Call it
    /// after any change, too.
    void update(double elapsed);

    /// The most milliseconds that may pass before the next `update`; nothing when all is at rest.
    std::optional<double> updateInterval() const;

    /// Mixes the next stereo frames of a loopback mixer into `samples`, which start as silence.
    void render(std::span<float> samples);

private:
    class Device;

    explicit Mixer(std::unique_ptr<Device> device);

    bool isSounding() const;

    std::unique_ptr<Device> device_;
    std::map<std::weak_ptr<Sound>, std::shared_ptr<SampleBuffer>, std::owner_less<>> loaded_;
    std::map<VoiceId, Voice> voices_;
    double silentTime_ = 0;
    bool suspended_ = false;
};

}  // namespace kw
