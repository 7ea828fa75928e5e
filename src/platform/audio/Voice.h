#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/Decoder.h"
#include "platform/audio/Ramp.h"
#include "platform/audio/Sound.h"

namespace kw {

/// Samples that have been handed to the audio library.
class SampleBuffer {
public:
    /// Holds the next `frames` of `decoder`, or as many as it has left. Nothing if that is none.
    static std::shared_ptr<SampleBuffer> decode(Decoder& decoder, std::int64_t frames);

    SampleBuffer(std::span<const float> samples, int sampleRate);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned id() const { return id_; }
    double length() const { return length_; }  ///< Milliseconds.

private:
    unsigned id_ = 0;
    double length_ = 0;
};

struct VoiceDef {
    SoundHandle sound;
    double position = 0;  ///< Milliseconds into a stream.
    int loops = 0;
    Ramp gain;
    double pitch = 1;
    bool paused = false;
};

/// One play of one sound. It queues its samples well ahead, across loops too, so that there is no
/// gap between them and it seldom needs attention.
class Voice {
public:
    /// `whole` holds the samples of a sound that is no stream.
    Voice(const VoiceDef& def, std::shared_ptr<SampleBuffer> whole);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setPaused(bool paused);
    void setPitch(double pitch);
    void setGain(const Ramp& gain);

    /// Ends the play within a few milliseconds, which is too soon to notice but spares a click.
    void release();

    /// Lets `elapsed` milliseconds pass: moves the fade on and tops the queue up.
    void update(double elapsed);

    /// The most milliseconds that may pass before the next `update`; infinite while paused.
    double updateInterval() const;

    bool isPaused() const { return paused_; }
    bool isFinished() const { return finished_; }

private:
    void feed();
    std::shared_ptr<SampleBuffer> nextBuffer();
    bool takeLoop();

    SoundHandle sound_;
    std::shared_ptr<SampleBuffer> whole_;
    std::unique_ptr<Decoder> stream_;
    unsigned source_ = 0;
    std::deque<std::shared_ptr<SampleBuffer>> queue_;
    double queuedLength_ = 0;
    int loopsLeft_ = 0;
    Ramp gain_;
    double pitch_ = 1;
    std::optional<double> releaseLeft_;
    bool paused_ = false;
    bool finished_ = false;
};

}  // namespace kw
