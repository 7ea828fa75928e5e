#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

namespace kw {

/// The two ways through Android's older media facility.
enum class MediaApiType {
    Sfx,    ///< A short event sound.
    Sound,  ///< The one media sound.
};

/// Describes one sound file and how it is played. Times are in milliseconds.
struct SoundInfo {
    using Def = SoundInfo;

    std::string file;  ///< In the resource directory.
    /// Music: streamed, and under the music switch. Anything else is an effect, loaded whole.
    bool isBackground = false;
    int loops = 0;  ///< Repeats after the first time; -1 is endless.
    std::optional<double> duration;
    /// The channels to try, in order. With none, any free channel will do.
    std::vector<int> channel;
    std::optional<double> fadein;
    /// Makes `stopSound` fade it out.
    std::optional<double> fadeout;
    /// Heeded only on Android, and only for an effect.
    std::optional<MediaApiType> mediaAPIType;
};

/// A descriptor is known by its identity, not its file: `make<SoundInfo>({.file = "tap.mp3"})`.
using SoundInfoRef = Ref<const SoundInfo>;

/// Alternatives, one of which is heard each time that the title is played.
struct SoundTitle {
    using Def = SoundTitle;
    enum class Mode {
        Random,          ///< Never the same one twice in a row.
        SequentialLoop,  ///< Each in turn.
    };

    std::vector<SoundInfoRef> alternatives;
    Mode mode = Mode::Random;
};
using SoundTitleRef = Ref<const SoundTitle>;

/// A descriptor, a title, or neither: what a widget holds as "its sound".
struct Playable {
    Playable() = default;
    Playable(std::nullptr_t) {}
    Playable(SoundInfoRef info) : info(std::move(info)) {}
    Playable(Ref<SoundInfo> info) : info(std::move(info)) {}
    Playable(SoundTitleRef title) : title(std::move(title)) {}
    Playable(Ref<SoundTitle> title) : title(std::move(title)) {}

    explicit operator bool() const { return info || title; }

    SoundInfoRef info;
    SoundTitleRef title;
};

/// Descriptors that are loaded, stopped or muted together.
struct SoundGroup {
    using Def = SoundGroup;

    std::vector<SoundInfoRef> members;
};
using SoundGroupRef = Ref<const SoundGroup>;

/// A game's descriptors and groups by key.
struct KWAudioConfig {
    static constexpr std::string_view kConfigName = "KWAudioConfig";

    /// Null for an unknown key, which `KWAudio` then reports.
    SoundInfoRef sound(std::string_view key) const;
    SoundGroupRef group(std::string_view key) const;

    std::map<std::string, SoundInfoRef, std::less<>> sounds;
    std::map<std::string, SoundGroupRef, std::less<>> groups;
};

}  // namespace kw
