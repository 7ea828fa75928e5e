#include "platform/audio/Decoder.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/system/Descriptors.h"

namespace kw {

std::unique_ptr<Decoder> Decoder::open(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<Decoder> decoder(new Decoder);
    // The library opens the file without close-on-exec, and a stream keeps it open while it plays.
    // It is given the path all the same, not a descriptor of ours: where a file names no format it
    // looks for an old Mac's resource fork beside it, and without the path would look for one in
    // the working directory, where a folder copied from a Mac may well have some.
    decoder->file_ = closingOnExec([&] { return sf_open(path.c_str(), SFM_READ, &info); });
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
