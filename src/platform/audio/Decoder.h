#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace kw {

/// Reads a sound file (MP3, Ogg, WAV, ...) a piece at a time, always as stereo. An MP3 encoder's
/// padding is left out, so a file that was made to loop does.
class Decoder {
public:
    /// Samples to a frame: left, then right.
    static constexpr int kChannels = 2;

    /// Reads only the file's header. Gives nothing if it is no mono or stereo sound, or empty.
    static std::unique_ptr<Decoder> open(const std::string& path);

    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int sampleRate() const { return sampleRate_; }
    std::int64_t frameCount() const { return frameCount_; }

    /// Fills the front of `samples` and gives that part of it, which is empty at the file's end.
    std::span<float> read(std::span<float> samples);

    void seek(std::int64_t frame);

private:
    Decoder() = default;

    sf_private_tag* file_ = nullptr;
    int sampleRate_ = 0;
    std::int64_t frameCount_ = 0;
    bool isMono_ = false;
};

}  // namespace kw
