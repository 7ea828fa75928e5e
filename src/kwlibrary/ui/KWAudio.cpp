/*
 * Plays, pauses and stops sounds by their descriptions, so that a game need not track channels.
 * `loadedSounds_` keeps the handle of each loaded sound, and `channelMap_` tells which sound was
 * last started on a channel; stopping, pausing and volume changes find their channels there.
 * `playSound` settles on one sound, asks the switches and muted groups, loads it if needed and
 * starts it on a channel or through the media facility. A stop with a fade is completed later, by
 * `fadeDidEnd`. `load` reads the switches and registers for the notices about video ads.
 */
#include "kwlibrary/ui/KWAudio.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"

namespace kw {
namespace {

constexpr std::string_view kModule = "KWAudio";

/// Passes on `isGiven`, with a warning if it is false.
bool warnUnless(bool isGiven, std::string_view attempt) {
    if (!isGiven) print("KWAudio : WARNING : Trying to ", attempt);
    return isGiven;
}

bool hasGroup(const SoundGroupRef& group, std::string_view verb) {
    if (!group) print("WARNING : KWAudio : Trying to ", verb, " nil Sound Group");
    return group != nullptr;
}

/// Which way through the media facility a sound takes on this device, if any.
std::optional<MediaApiType> mediaTypeOf(const SoundInfo& soundInfo) {
    // For background music, and on other platforms, `mediaAPIType` is ignored and the sound goes
    // to a channel.
    return platform().android && !soundInfo.isBackground ? soundInfo.mediaAPIType : std::nullopt;
}

SoundHandle open(const SoundInfo& soundInfo) {
    if (soundInfo.isBackground) return audio().loadStream(soundInfo.file);
    const auto mediaType = mediaTypeOf(soundInfo);
    if (!mediaType) return audio().loadSound(soundInfo.file);

    print("KWAudio : loading sound with old media api : \t", soundInfo.file);
    // Only the `Sfx` kind gets a handle. The other kind gives null and is never entered in
    // `loadedSounds_`; `playAsMedia` plays it by file name.
    return mediaType == MediaApiType::Sfx ? audio().media().newEventSound(soundInfo.file) : nullptr;
}

/// The position, from 1, of the alternative to play after the one at `last`, which is 0 at first.
int nextPosition(const SoundTitle& title, int last) {
    if (last > 0) {
        const SoundInfoRef& previous = title.alternatives[last - 1];
        const bool isEndlessMusic = previous && previous->isBackground && previous->loops < 0;
        // Music that loops for ever stays the title's choice, so asking for the title again does
        // not move on to another piece.
        if (isEndlessMusic) return last;
    }
    const int count = static_cast<int>(title.alternatives.size());
    // With three alternatives, 0 gives 1, 1 gives 2 and 3 gives 1 again. A single alternative must
    // leave here too, since the draw below would have no numbers to choose from.
    if (title.mode == SoundTitle::Mode::SequentialLoop || count == 1) return last % count + 1;

    // The first time, a predecessor is made up at random, which gives every alternative the same
    // chance.
    if (last == 0) last = rng().between(1, count);
    const int drawn = rng().between(1, count - 1);
    // The draw leaves out `last`: with four alternatives and `last` at 2, a 1 stays 1, a 2 becomes
    // 3 and a 3 becomes 4. The same one is thus not played twice running.
    return drawn < last ? drawn : drawn + 1;
}

KWAudio::Result applyTo(const std::vector<int>& channels, int (Audio::*operation)(int)) {
    int count = 0;
    for (const int channel : channels) {
        // A negative answer counts as zero, so a channel that fails does not lower the total of
        // the others.
        count += std::max((audio().*operation)(channel), 0);
    }
    return {count, true};
}

bool readSwitch(std::string_view key) {
    return KWSettings::shared().read(key, true).isSet();
}

}  // namespace

void KWAudio::load() {
    if (platform().ios) {
        audio().setMixMode(MixMode::Ambient);
        // This must be known before the switches are set up below, because other audio turns both
        // off.
        wasOtherAudioPlaying_ = audio().isOtherAudioPlaying();
    }
    initEnableBgm();
    initEnableSfx();

    KWNotification& center = KWNotification::shared();
    center.registerListener(kKWAdsWillStartVideo, *this, &KWAudio::videoWillStart);
    center.registerListener(kKWAdsDidStopVideo, *this, &KWAudio::videoDidStop);
    audio().setMasterVolume(1);
}

void KWAudio::videoWillStart() {
    temporarilyDisabled_ = true;
    // The list grows: a second notice finds nothing playing, and must not forget the first's.
    for (const int channel : allChannels()) {
        // Only channels that are playing are noted, so a sound that the game itself had paused
        // stays paused after the video.
        if (audio().isChannelPlaying(channel)) pausedForVideo_.push_back(channel);
    }
    pauseChannels(pausedForVideo_);
}

void KWAudio::videoDidStop() {
    temporarilyDisabled_ = false;
    // The list is emptied as it is used, so a repeated notice resumes nothing.
    resumeChannels(std::exchange(pausedForVideo_, {}));
}

// Loading

SoundHandle KWAudio::loadSound(const SoundInfoRef& soundInfo) {
    // Null also comes back for a sound that is already loaded, so it does not by itself mean
    // failure; `soundIsLoaded` tells the two apart.
    if (!warnUnless(soundInfo != nullptr, "load nil sound") || handleOf(soundInfo)) return nullptr;
    checkIn(!soundInfo->file.empty(), kModule, "loadSound", "sound.file not found!");

    SoundHandle handle = open(*soundInfo);
    // A failed load leaves no entry, so the next attempt tries the file again.
    if (handle) loadedSounds_[soundInfo] = handle;
    return handle;
}

void KWAudio::loadSoundGroup(const SoundGroupRef& group) {
    if (!hasGroup(group, "load")) return;
    for (const SoundInfoRef& member : group->members) {
        loadSound(member);
    }
}

bool KWAudio::soundIsLoaded(const SoundInfoRef& soundInfo) const {
    return warnUnless(soundInfo != nullptr, "check if nil sound is loaded") && handleOf(soundInfo);
}

SoundHandle KWAudio::handleOf(const SoundInfoRef& soundInfo) const {
    const auto found = loadedSounds_.find(soundInfo);
    return found == loadedSounds_.end() ? nullptr : found->second;
}

void KWAudio::dispose(const SoundInfoRef& soundInfo) {
    // The pending disposal is forgotten too; otherwise a fade that ends later could drop the sound
    // after it had been loaded again.
    disposeAfterFade_.erase(soundInfo);
    loadedSounds_.erase(soundInfo);
}

// Playing

std::optional<Play> KWAudio::playSound(const Playable& sound, double volume, double pitch,
                                       const AudioCallback& onComplete) {
    // Choosing an alternative moves the title's position on, even if the sound is then refused by
    // a switch or a muted group.
    const SoundInfoRef soundInfo = sound.title ? chooseAlternative(sound.title) : sound.info;
    if (!soundInfo) {
        warnIn(kModule, "playSound", "soundInfo is nil!");
        return std::nullopt;
    }
    // This is asked before loading, so a sound that may not play costs no file access.
    if (!isAllowed(soundInfo)) return std::nullopt;

    if (!handleOf(soundInfo)) {
        warnIn(
            kModule, "playSound",
            concat("playing sound was not loaded (will load sound file: '", soundInfo->file, "')"));
        loadSound(soundInfo);
    }
    if (mediaTypeOf(*soundInfo)) {
        // The media route has no channel to report. Pitch, loops, duration, fade-in and
        // `onComplete` are not passed on to it.
        playAsMedia(soundInfo, volume);
        return std::nullopt;
    }
    return playOnChannel(soundInfo, {.loops = soundInfo->loops,
                                     .duration = soundInfo->duration,
                                     .volume = volume,
                                     .fadeIn = soundInfo->fadein.value_or(0),
                                     .pitch = pitch,
                                     .onComplete = onComplete});
}

SoundInfoRef KWAudio::chooseAlternative(const SoundTitleRef& title) {
    if (title->alternatives.empty()) return nullptr;
    // The keys do not keep titles alive, so entries of titles that are gone are cleared out here;
    // without this the map would only grow.
    std::erase_if(titlePositions_, [](const auto& entry) { return entry.first.expired(); });
    // A new entry starts at 0, which `nextPosition` takes to mean that nothing has been played
    // yet.
    int& position = titlePositions_[title];
    position = nextPosition(*title, position);
    return title->alternatives[position - 1];
}

SoundInfoRef KWAudio::lastPlayed(const Playable& sound) const {
    // Pausing and stopping a title act on the alternative chosen last. A title that was never
    // played, or has been stopped since, gives null.
    if (!sound.title) return sound.info;
    const auto found = titlePositions_.find(sound.title);
    return found == titlePositions_.end() ? nullptr : sound.title->alternatives[found->second - 1];
}

bool KWAudio::isAllowed(const SoundInfoRef& soundInfo) const {
    const auto holdsIt = [&](const SoundGroupRef& group) {
        return std::count(group->members.begin(), group->members.end(), soundInfo) > 0;
    };
    // The switch for the sound's kind must be on, and a single muted group that holds the sound is
    // enough to refuse it.
    return (soundInfo->isBackground ? getEnableBgm() : getEnableSfx()) &&
           std::none_of(mutedGroups_.begin(), mutedGroups_.end(), holdsIt);
}

Play KWAudio::playOnChannel(const SoundInfoRef& soundInfo, PlayDef def) {
    // A sound that names no channels is tried once with 0, which leaves the choice to the audio
    // library. Otherwise its channels are tried in their order until one takes it.
    const std::vector<int> anyChannel = {0};
    for (const int channel : soundInfo->channel.empty() ? anyChannel : soundInfo->channel) {
        def.channel = channel;
        const Play play = audio().play(handleOf(soundInfo), def);
        if (play.channel == 0) continue;
        // This also ends the claim of the sound that had the channel before, so stopping that one
        // will not cut this one off.
        channelMap_[play.channel] = soundInfo;
        // Playing again calls off a disposal that awaits a fade; otherwise the end of the old fade
        // would drop the handle while the new play goes on.
        disposeAfterFade_.erase(soundInfo);
        return play;
    }
    print("WARNING: KWAudio : playSound - Failed on audio.play of '", soundInfo->file, "'");
    // An empty `Play` means that no channel took the sound, while `playSound` returns nothing at
    // all when it did not try one.
    return {};
}

void KWAudio::playAsMedia(const SoundInfoRef& soundInfo, double volume) {
    Media& media = audio().media();
    if (soundInfo->mediaAPIType == MediaApiType::Sfx) {
        media.playEventSound(handleOf(soundInfo));
    } else {
        media.setSoundVolume(volume);
        media.playSound(soundInfo->file);
    }
}

// Sounds under way

KWAudio::Result KWAudio::stopSound(const Playable& sound, bool shouldDispose) {
    if (!warnUnless(static_cast<bool>(sound), "stop nil sound")) return {};
    // This has to precede the erasure, since the position is what tells which alternative is
    // playing. Once it is erased, the title starts afresh at the next play.
    const SoundInfoRef soundInfo = lastPlayed(sound);
    if (sound.title) titlePositions_.erase(sound.title);
    if (!soundInfo) return {};

    if (const auto mediaType = mediaTypeOf(*soundInfo)) {
        // An event sound is not stopped and runs to its end, yet the result reports one sound for
        // either kind.
        if (mediaType == MediaApiType::Sound) audio().media().stopSound();
        return {1, true};
    }
    // The result can be dereferenced because `stopWithFadeOut` gives nothing only for a null sound
    // or a media sound, and both have been dealt with above.
    if (soundInfo->fadeout) return *stopWithFadeOut(soundInfo, *soundInfo->fadeout, shouldDispose);

    const Result result = stopChannels(channelsOf(soundInfo));
    if (shouldDispose) {
        dispose(soundInfo);
    } else {
        // A sound that stays loaded is rewound, so that its next play does not begin where this
        // one broke off.
        audio().rewind(handleOf(soundInfo));
    }
    return result;
}

std::optional<KWAudio::Result> KWAudio::stopWithFadeOut(const SoundInfoRef& soundInfo, double time,
                                                        bool shouldDispose) {
    if (!warnUnless(soundInfo != nullptr, "stop nil sound")) return std::nullopt;
    if (const auto mediaType = mediaTypeOf(*soundInfo)) {
        if (mediaType == MediaApiType::Sound) audio().media().stopSound();
        return std::nullopt;
    }

    const AudioCallback onEnd = whileAlive([this, soundInfo] { fadeDidEnd(soundInfo); });
    // `channelsOf` returns a list of its own, so the loop may erase from `channelMap_`.
    for (const int channel : channelsOf(soundInfo)) {
        // One entry goes in for each channel that fades, and `fadeDidEnd` takes one off for each
        // fade that ends. A sound fading on two channels is therefore disposed of after the
        // second.
        if (audio().fadeOut(channel, time, onEnd) > 0) fading_.insert(soundInfo);
        // The channel is given up while it still fades, so a later pause, resume or volume change
        // no longer reaches it.
        channelMap_.erase(channel);
    }
    if (shouldDispose) {
        disposeAfterFade_.insert(soundInfo);
        // If no fade is under way, no `fadeDidEnd` will come to carry out the disposal, so it is
        // done at once.
        if (!fading_.contains(soundInfo)) dispose(soundInfo);
    }
    // The count is 0 because the channels are still fading and none has stopped yet.
    return Result{0, true};
}

void KWAudio::fadeDidEnd(const SoundInfoRef& soundInfo) {
    // Erasing through the iterator removes a single entry; erasing by value would remove those of
    // the sound's other fades as well.
    fading_.erase(fading_.find(soundInfo));
    if (!fading_.contains(soundInfo) && disposeAfterFade_.contains(soundInfo)) dispose(soundInfo);
}

void KWAudio::pauseSound(const Playable& sound) {
    if (!warnUnless(static_cast<bool>(sound), "pause nil sound")) return;
    // A title that has not been played gives null here, which matches no channel, so nothing is
    // paused.
    pauseChannels(channelsOf(lastPlayed(sound)));
}

void KWAudio::resumeSound(const Playable& sound) {
    if (!warnUnless(static_cast<bool>(sound), "resume nil sound")) return;
    resumeChannels(channelsOf(lastPlayed(sound)));
}

void KWAudio::setSoundVolume(const SoundInfoRef& soundInfo, double volume) {
    if (!warnUnless(soundInfo != nullptr, "set volume of nil sound")) return;
    for (const int channel : channelsOf(soundInfo)) {
        audio().setVolume(channel, volume);
    }
}

// Several sounds at once

void KWAudio::pauseGroup(const SoundGroupRef& group) {
    if (!hasGroup(group, "pause")) return;
    for (const SoundInfoRef& member : group->members) {
        pauseSound(member);
    }
}

void KWAudio::resumeGroup(const SoundGroupRef& group) {
    if (!hasGroup(group, "resume")) return;
    for (const SoundInfoRef& member : group->members) {
        resumeSound(member);
    }
}

void KWAudio::stopGroup(const SoundGroupRef& group, bool shouldDispose) {
    if (!hasGroup(group, "stop")) return;
    for (const SoundInfoRef& member : group->members) {
        stopSound(member, shouldDispose);
    }
}

void KWAudio::muteGroup(const SoundGroupRef& group, bool keepPlaying) {
    if (!warnUnless(group != nullptr, "mute nil sound group")) return;
    // Muting only bars new plays, through `isAllowed`, so sounds already under way have to be
    // stopped separately. Unmuting does not start them again.
    if (!keepPlaying) stopGroup(group);
    mutedGroups_.insert(group);
}

void KWAudio::unmuteGroup(const SoundGroupRef& group) {
    if (warnUnless(group != nullptr, "unmute nil sound group")) mutedGroups_.erase(group);
}

KWAudio::Result KWAudio::stopBgm(bool shouldDispose) {
    return stopLoaded(true, shouldDispose);
}

KWAudio::Result KWAudio::stopSfx(bool shouldDispose) {
    return stopLoaded(false, shouldDispose);
}

KWAudio::Result KWAudio::stopAll(bool shouldDispose) {
    return stopLoaded(std::nullopt, shouldDispose);
}

KWAudio::Result KWAudio::stopLoaded(std::optional<bool> isBackground, bool shouldDispose) {
    Result total{0, true};
    // The loop goes over a copy because `stopSound` may dispose of a sound and so erase it from
    // `loadedSounds_`.
    const auto snapshot = loadedSounds_;
    for (const auto& [soundInfo, handle] : snapshot) {
        // Without a value for `isBackground`, music and effects are both stopped.
        if (isBackground && soundInfo->isBackground != *isBackground) continue;
        const Result result = stopSound(soundInfo, shouldDispose);
        // A sound that fades out adds nothing to the count, so the total can be lower than the
        // number of sounds that were playing.
        total = {total.count + result.count, total.success && result.success};
    }
    return total;
}

// Channels

KWAudio::Result KWAudio::stopChannels(const std::vector<int>& channels) {
    for (const int channel : channels) {
        // Stopping forgets who held the channel, whereas pausing keeps the entry so that the sound
        // can be found and resumed.
        channelMap_.erase(channel);
    }
    return applyTo(channels, &Audio::stop);
}

KWAudio::Result KWAudio::pauseChannels(const std::vector<int>& channels) {
    return applyTo(channels, &Audio::pause);
}

KWAudio::Result KWAudio::resumeChannels(const std::vector<int>& channels) {
    return applyTo(channels, &Audio::resume);
}

void KWAudio::pauseAllChannels() {
    pauseChannels(allChannels());
}

void KWAudio::resumeAllChannels() {
    resumeChannels(allChannels());
}

std::vector<int> KWAudio::channelsOf(const SoundInfoRef& soundInfo) const {
    std::vector<int> channels;
    for (const auto& [channel, holder] : channelMap_) {
        if (holder == soundInfo) channels.push_back(channel);
    }
    return channels;
}

std::vector<int> KWAudio::allChannels() const {
    std::vector<int> channels;
    // A sound that plays to its end keeps its entry until the channel is stopped or reused, so a
    // listed channel may be silent. That is why `videoWillStart` also asks whether it is playing.
    for (const auto& [channel, holder] : channelMap_) {
        channels.push_back(channel);
    }
    return channels;
}

// The switches

bool KWAudio::initEnableBgm() {
    // Other audio turns music off here without touching the stored setting, so the player's choice
    // is still there at the next start.
    return isBgmEnabled_ = readSwitch(kKWBgmEnabled) && !wasOtherAudioPlaying_;
}

bool KWAudio::initEnableSfx() {
    return isSfxEnabled_ = readSwitch(kKWSfxEnabled) && !wasOtherAudioPlaying_;
}

void KWAudio::setEnableBgm(bool enabled, bool force) {
    // `force` stores the value even if it seems unchanged. When music is off merely because of
    // other audio, a plain call with false returns here and the stored setting stays on.
    if (enabled == isBgmEnabled_ && !force) return;
    isBgmEnabled_ = enabled;
    KWSettings::shared().write(kKWBgmEnabled, enabled);
    // Turning music off stops what is playing, but turning it on starts nothing; the game has to
    // play its music again.
    if (!enabled) stopBgm();
}

void KWAudio::setEnableSfx(bool enabled, bool force) {
    if (enabled == isSfxEnabled_ && !force) return;
    isSfxEnabled_ = enabled;
    KWSettings::shared().write(kKWSfxEnabled, enabled);
    // The setting is already changed when the effects are stopped, so anything that tries to play
    // from then on finds it off.
    if (!enabled) stopSfx();
}

}  // namespace kw
