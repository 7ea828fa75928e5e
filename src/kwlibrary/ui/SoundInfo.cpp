/*
 * Finds descriptors and groups by string view without building a std::string, which the maps'
 * transparent std::less<> allows.
 */
#include "kwlibrary/ui/SoundInfo.h"

namespace kw {

SoundInfoRef KWAudioConfig::sound(std::string_view key) const {
    const auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

SoundGroupRef KWAudioConfig::group(std::string_view key) const {
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : found->second;
}

}  // namespace kw
