#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace kw {

/// The way from the game's thread to a mixer. Commands are carried out in order but at no promised
/// time, or never when nothing can be heard, so they give no answers. This base class drops them.
class Output {
public:
    using Command = std::function<void(Mixer&)>;

    /// A mixer on a thread of its own, which opens the device when it gets its first command.
    static std::unique_ptr<Output> toDevice();

    /// A mixer on the caller's thread that records in step with `clock`, in milliseconds.
    static std::unique_ptr<Output> toLoopback(int sampleRate, std::function<double()> clock);

    virtual ~Output() = default;

    virtual void send(Command) {}

    /// What a loopback output has recorded since the last call.
    virtual std::vector<float> takeRecording() { return {}; }

    VoiceId start(const VoiceDef& def);

    /// Sends a command to a voice. One that has ended by then ignores it.
    void sendTo(VoiceId id, std::function<void(Voice&)> command);

private:
    VoiceId lastVoice_ = 0;
};

}  // namespace kw
