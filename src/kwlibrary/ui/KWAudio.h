#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/ui/SoundInfo.h"
#include "platform/audio/Play.h"

namespace kw {

// The keys of the two switches in the settings store. An absent key counts as on.
inline constexpr std::string_view kKWBgmEnabled = "kKWBgmEnabled";
inline constexpr std::string_view kKWSfxEnabled = "kKWSfxEnabled";

/// The sound service: plays music and effects by their descriptors, keeps the player's two
/// switches, and falls silent while a video advertisement plays.
///
/// A null descriptor or group prints a warning and does nothing.
class KWAudio : public Service<KWAudio> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAudio";

    /// How many channels an operation affected, and whether it was carried out.
    struct Result {
        int count = 0;
        bool success = false;

        bool operator==(const Result&) const = default;
    };

    /// Gives the new handle; null if the sound was loaded already or its file cannot be opened.
    /// Throws for a descriptor without a file.
    SoundHandle loadSound(const SoundInfoRef& soundInfo);
    void loadSoundGroup(const SoundGroupRef& group);
    bool soundIsLoaded(const SoundInfoRef& soundInfo) const;

    /// Gives nothing when no channel was asked for: the sound's switch is off, its group is muted,
    /// or it went to the media facility. Gives channel 0 when the play was refused, as it is for
    /// music that is already playing. A sound that is not loaded is loaded first, with a warning.
    std::optional<Play> playSound(const Playable& sound, double volume = 1, double pitch = 1,
                                  const AudioCallback& onComplete = {});

    /// Stops and rewinds, or fades out if the descriptor says so. A title starts afresh afterwards.
    Result stopSound(const Playable& sound, bool shouldDispose = false);
    /// Does not rewind. Disposal waits for the last fade's end, and a new play calls it off.
    std::optional<Result> stopWithFadeOut(const SoundInfoRef& soundInfo, double time,
                                          bool shouldDispose = false);
    // For a title, these two act on the alternative that was played last.
    void pauseSound(const Playable& sound);
    void resumeSound(const Playable& sound);
    /// It cannot go above the volume that the sound was played at.
    void setSoundVolume(const SoundInfoRef& soundInfo, double volume);

    void pauseGroup(const SoundGroupRef& group);
    void resumeGroup(const SoundGroupRef& group);
    void stopGroup(const SoundGroupRef& group, bool shouldDispose = false);
    /// Keeps the group's members from being played until it is unmuted.
    void muteGroup(const SoundGroupRef& group, bool keepPlaying = false);
    void unmuteGroup(const SoundGroupRef& group);
    const std::set<SoundGroupRef>& mutedGroups() const { return mutedGroups_; }

    Result stopBgm(bool shouldDispose = false);
    Result stopSfx(bool shouldDispose = false);
    Result stopAll(bool shouldDispose = false);

    Result stopChannels(const std::vector<int>& channels);
    Result pauseChannels(const std::vector<int>& channels);
    Result resumeChannels(const std::vector<int>& channels);
    void pauseAllChannels();
    void resumeAllChannels();

    /// Reads the switch from the settings store. If another app's audio was playing at launch it
    /// is off for this run, whatever is stored.
    bool initEnableBgm();
    bool initEnableSfx();
    /// The switch, but false while a video advertisement plays.
    bool getEnableBgm() const { return isBgmEnabled_ && !temporarilyDisabled_; }
    bool getEnableSfx() const { return isSfxEnabled_ && !temporarilyDisabled_; }
    /// Stores a change, or with `force` any value. Off stops what plays; on starts nothing.
    void setEnableBgm(bool enabled, bool force = false);
    void setEnableSfx(bool enabled, bool force = false);

    bool isBgmEnabled() const { return isBgmEnabled_; }
    bool isSfxEnabled() const { return isSfxEnabled_; }
    bool temporarilyDisabled() const { return temporarilyDisabled_; }

private:
    void load() override;
    void videoWillStart();
    void videoDidStop();

    SoundHandle handleOf(const SoundInfoRef& soundInfo) const;
    void dispose(const SoundInfoRef& soundInfo);
    void fadeDidEnd(const SoundInfoRef& soundInfo);

    SoundInfoRef chooseAlternative(const SoundTitleRef& title);
    /// The descriptor itself, or the alternative of a title that was played last, if any.
    SoundInfoRef lastPlayed(const Playable& sound) const;
    bool isAllowed(const SoundInfoRef& soundInfo) const;
    Play playOnChannel(const SoundInfoRef& soundInfo, PlayDef def);
    void playAsMedia(const SoundInfoRef& soundInfo, double volume);
    Result stopLoaded(std::optional<bool> isBackground, bool shouldDispose);

    std::vector<int> channelsOf(const SoundInfoRef& soundInfo) const;
    std::vector<int> allChannels() const;

    std::map<SoundInfoRef, SoundHandle> loadedSounds_;
    /// What was last started on each channel. A sound that ends by itself stays listed.
    std::map<int, SoundInfoRef> channelMap_;
    /// Counted from 1.
    std::map<std::weak_ptr<const SoundTitle>, int, std::owner_less<>> titlePositions_;
    std::set<SoundGroupRef> mutedGroups_;
    /// A descriptor for each channel that is fading out.
    std::multiset<SoundInfoRef> fading_;
    std::set<SoundInfoRef> disposeAfterFade_;
    std::vector<int> pausedForVideo_;

    bool isBgmEnabled_ = true;
    bool isSfxEnabled_ = true;
    bool temporarilyDisabled_ = false;
    bool wasOtherAudioPlaying_ = false;
};

}  // namespace kw
