#include "platform/audio/Decoder.h"

#include <fcntl.h>
#include <sndfile.h>

#include <algorithm>

namespace kw {

std::unique_ptr<Decoder> Decoder::open(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<Decoder> decoder(new Decoder);
    // A stream stays open as long as it plays, so it is opened here, where it can be kept from the
    // programs that the game starts, and the library closes it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    decoder->file_ = sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE);
    const bool hasLength = info.frames > 0 && info.frames < SF_COUNT_MAX;
    if (!decoder->file_ || !hasLength || info.channels > kChannels) return nullptr;

    decoder->sampleRate_ = info.samplerate;
    decoder->frameCount_ = info.frames;
    decoder->isMono_ = info.channels == 1;
    return decoder;
}

Decoder::~Decoder() {
    if (file_) sf_close(file_);
}

std::span<float> Decoder::read(std::span<float> samples) {
    const auto wanted = static_cast<sf_count_t>(samples.size() / kChannels);
    const auto frames = static_cast<std::size_t>(
        std::max<sf_count_t>(sf_readf_float(file_, samples.data(), wanted), 0));
    if (isMono_) {
        // From the back, so that no sample is overwritten before it has been spread.
        for (std::size_t frame = frames; frame-- > 0;) {
            samples[frame * kChannels] = samples[frame * kChannels + 1] = samples[frame];
        }
    }
    return samples.first(frames * kChannels);
}

void Decoder::seek(std::int64_t frame) {
    sf_seek(file_, frame, SEEK_SET);
}

}  // namespace kw
