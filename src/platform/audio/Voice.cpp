#include "platform/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {
namespace {

// Milliseconds.
constexpr double kQueueAhead = 1000;
constexpr double kFeedInterval = 250;
constexpr double kFadeInterval = 5;
constexpr double kReleaseTime = 50;  // Longer than one block of any device's mixing.

constexpr std::int64_t kStreamPieceFrames = 8192;

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// The default resampler is linear, which dulls bright sounds on a device of another rate.
void chooseResampler(ALuint source) {
    for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index) {
        const std::string_view name = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index);
        if (name.starts_with("Cubic")) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, index);
    }
}

}  // namespace

std::shared_ptr<SampleBuffer> SampleBuffer::decode(Decoder& decoder, std::int64_t frames) {
    std::vector<float> room(static_cast<std::size_t>(frames) * Decoder::kChannels);
    const std::span<float> samples = decoder.read(room);
    if (samples.empty()) return nullptr;
    return std::make_shared<SampleBuffer>(samples, decoder.sampleRate());
}

SampleBuffer::SampleBuffer(std::span<const float> samples, int sampleRate)
    : length_(1000.0 * static_cast<double>(samples.size()) / Decoder::kChannels / sampleRate) {
    alGenBuffers(1, &id_);
    alBufferData(id_, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &id_);
}

Voice::Voice(const VoiceDef& def, std::shared_ptr<SampleBuffer> whole)
    : sound_(def.sound), whole_(std::move(whole)), loopsLeft_(def.loops), paused_(def.paused) {
    if (sound_->isStream) stream_ = Decoder::open(sound_->path);
    if (stream_ && def.position > 0) {
        stream_->seek(std::llround(def.position * sound_->sampleRate / 1000));
    }

    alGenSources(1, &source_);
    // Left goes to the left speaker and right to the right: these sounds are not in a 3D scene.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    chooseResampler(source_);
    setPitch(def.pitch);
    setGain(def.gain);
    feed();
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        alSourcePause(source_);
    } else {
        feed();
    }
}

void Voice::setPitch(double pitch) {
    pitch_ = pitch;
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
}

void Voice::setGain(const Ramp& gain) {
    gain_ = gain;
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain.value));
}

void Voice::release() {
    // The library glides to a new gain by itself, but cuts a source that is stopped.
    setGain(Ramp::steady(0));
    releaseLeft_ = kReleaseTime;
    finished_ = finished_ || paused_;
}

void Voice::update(double elapsed) {
    if (paused_) return;
    if (releaseLeft_) {
        *releaseLeft_ -= elapsed;
        finished_ = *releaseLeft_ <= 0;
        return;
    }
    if (gain_.isMoving()) {
        gain_.advance(elapsed);
        setGain(gain_);
    }
    feed();
}

double Voice::updateInterval() const {
    if (paused_) return std::numeric_limits<double>::infinity();
    if (releaseLeft_) return *releaseLeft_;
    return gain_.isMoving() ? kFadeInterval : kFeedInterval;
}

void Voice::feed() {
    const bool wasPlaying = property(source_, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = property(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_, 1, &id);
        queuedLength_ -= queue_.front()->length();
        queue_.pop_front();
    }

    // The buffer at the front may be all but played, so it does not count.
    while (queue_.empty() || queuedLength_ - queue_.front()->length() < kQueueAhead * pitch_) {
        auto buffer = nextBuffer();
        if (!buffer) break;
        const ALuint id = buffer->id();
        alSourceQueueBuffers(source_, 1, &id);
        queuedLength_ += buffer->length();
        queue_.push_back(std::move(buffer));
    }

    finished_ = queue_.empty() || !alIsSource(source_);
    // This starts a new voice, resumes a paused one, and revives one that a stall let run dry.
    if (!wasPlaying && !paused_ && !finished_) alSourcePlay(source_);
}

std::shared_ptr<SampleBuffer> Voice::nextBuffer() {
    if (!stream_) return takeLoop() ? whole_ : std::exchange(whole_, nullptr);

    auto piece = SampleBuffer::decode(*stream_, kStreamPieceFrames);
    if (piece || !takeLoop()) return piece;
    stream_->seek(0);
    return SampleBuffer::decode(*stream_, kStreamPieceFrames);
}

bool Voice::takeLoop() {
    if (loopsLeft_ == 0) return false;
    if (loopsLeft_ > 0) --loopsLeft_;
    return true;
}

}  // namespace kw
