/*
 * Plays generated sounds through the audio service on a simulated host and judges the result by
 * what can be heard, which channels play and what the console says. Each test starts from a fresh
 * launch with two files: a steady tone, whose level gives the volume and whose frequency gives the
 * pitch, and a slope, whose level gives the place in the track. Time passes while the host
 * advances or listens, so each listening also moves playback on. Several tests launch again to see
 * what outlives a run.
 */
#include <algorithm>

#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/ui/KWAudio.h"
#include "platform/audio/Audio.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Listening.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = KWAudio::Result;

constexpr double kClose = 0.01;
constexpr double kSilence = 1e-4;
constexpr const char* kRefusal = "WARNING: KWAudio : playSound - Failed on ";

class KWAudioTest : public LibraryTest {
protected:
    KWAudioTest() {
        prepareForListening(host);
        writeSound(host, "tone.wav", tone(1000, 1000));
        writeSound(host, "slope.wav", slope(4000));
        relaunchQuietly();
    }

    /// Loads the service, and forgets whatever the modules beneath it printed.
    void relaunchQuietly() {
        relaunch();
        sounds();
        // Clearing comes last, after the service has loaded, so that tests can expect an empty
        // console.
        host.consoleLines.clear();
    }

    static KWAudio& sounds() { return KWAudio::shared(); }

    /// The channel that it was given, or -1 if none was asked for.
    static int play(const Playable& sound, double volume = 1) {
        // An empty result becomes -1 and so stays apart from channel 0, which is the answer to a
        // play that was tried and refused.
        const auto result = sounds().playSound(sound, volume);
        return result ? result->channel : -1;
    }

    /// A title whose alternatives each keep to the channel of their position.
    static SoundTitleRef titleOf(int count, SoundTitle::Mode mode, SoundInfo each) {
        SoundTitle title{.mode = mode};
        for (int position = 1; position <= count; ++position) {
            // Only the channel differs between the copies, so the channel a play returns tells
            // which alternative was chosen.
            each.channel = {position};
            title.alternatives.push_back(make<SoundInfo>(each));
        }
        return make<SoundTitle>(title);
    }

    static std::vector<int> choices(const SoundTitleRef& title, int plays) {
        std::vector<int> positions;
        while (plays-- > 0) {
            positions.push_back(play(title));
            // Stopping by channel frees it for the next play and leaves the title's turn alone.
            // Stopping the title itself would start its sequence over.
            sounds().stopChannels({positions.back()});
        }
        return positions;
    }

    // A paused channel does not count as playing here, which the pause tests rely on. Channels are
    // numbered from 1.
    static std::vector<int> playingChannels() {
        std::vector<int> channels;
        for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
            if (audio().isChannelPlaying(channel)) channels.push_back(channel);
        }
        return channels;
    }

    /// Listens for 100 ms and tells how many milliseconds into `music` that ended.
    double placeInMusic() { return listen(host, 100).back() / kToneLevel * 4000; }
    /// Listens for 100 ms and tells the volume that `effect` has settled at.
    double volumeHeard() { return peak(between(listen(host, 100), 50, 100)) / kToneLevel; }

    // The tone lasts 1000 ms, so advancing by that much ends a plain play of it. The music loops
    // without end and has to be stopped.
    SoundInfoRef effect = make<SoundInfo>({.file = "tone.wav"});
    SoundInfoRef music = make<SoundInfo>({.file = "slope.wav", .isBackground = true, .loops = -1});
};

TEST_F(KWAudioTest, PlaysWithVolumePitchLoopsDurationAndCallback) {
    int ends = 0;
    // At double pitch one pass of the tone takes 500 ms, so the loops are needed to reach the 1500
    // ms at which the duration cuts it off.
    const auto sound = make<SoundInfo>({.file = "tone.wav", .loops = 5, .duration = 1500});
    sounds().playSound(sound, 0.5, 2, [&](const AudioEvent&) { ++ends; });
    EXPECT_NEAR(frequency(listen(host, 1000)), 2000, 5);

    sounds().setSoundVolume(sound, 0.2);
    EXPECT_NEAR(volumeHeard(), 0.2, kClose);
    // The volume of the play is a ceiling: 0.2 lowers it, but 0.9 is heard as 0.5.
    sounds().setSoundVolume(sound, 0.9);
    EXPECT_NEAR(volumeHeard(), 0.5, kClose);

    EXPECT_EQ(ends, 0);
    // The listening so far took 1000 + 100 + 100 = 1200 ms, so 301 more just pass the 1500 ms
    // limit. The callback runs once.
    host.advance(301);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(play(effect), 1);
    EXPECT_NEAR(volumeHeard(), 1, kClose) << "The channel's last play leaves nothing behind";
}

TEST_F(KWAudioTest, LoadsOnceAndWarnsOfAPlayThatHadToLoad) {
    // The answer tells whether this call did the loading, so a second call gives false.
    EXPECT_TRUE(sounds().loadSound(music));
    EXPECT_FALSE(sounds().loadSound(music));
    play(music);
    play(effect);
    play(effect);
    // The music was loaded beforehand and the second tone finds the first one's load, which leaves
    // one warning for three plays.
    EXPECT_THAT(host.consoleLines,
                ElementsAre("WARNING : KWAudio : playSound - playing sound was not loaded (will "
                            "load sound file: 'tone.wav')"));
    EXPECT_FALSE(sounds().soundIsLoaded(make<SoundInfo>(*effect))) << "A copy is another sound";

    const auto missing = make<SoundInfo>({.file = "missing.wav"});
    // A failed load is not remembered as loaded, so the second play tries again and prints both
    // warnings once more.
    EXPECT_EQ(play(missing), 0);
    EXPECT_EQ(play(missing), 0);
    EXPECT_EQ(host.timesPrinted("will load sound file: 'missing.wav'"), 2);
    EXPECT_EQ(host.timesPrinted(kRefusal), 2);

    EXPECT_THAT([] { sounds().loadSound(make<SoundInfo>({})); },
                ::testing::ThrowsMessage<Error>(
                    ::testing::StrEq("ERROR : KWAudio : loadSound - sound.file not found!")));
}

TEST_F(KWAudioTest, MusicAskedForAgainGoesOnAndAfterAStopStartsOver) {
    play(music);
    host.advance(1000);
    // Background music that already plays refuses a second play without being disturbed: it is
    // heard at 1000 + 100 = 1100 ms, the 100 being the listening itself.
    EXPECT_EQ(play(music), 0);
    EXPECT_NEAR(placeInMusic(), 1100, 1);

    EXPECT_EQ(sounds().stopSound(music), (Result{1, true}));
    play(music);
    EXPECT_NEAR(placeInMusic(), 100, 1);
}

TEST_F(KWAudioTest, TriesADescriptorsChannelsInOrder) {
    const auto sound = make<SoundInfo>({.file = "tone.wav", .channel = {7, 3, 5}});
    // The list is both a preference and a limit. With 7, 3 and 5 taken, the fourth play gets 0
    // although other channels are free.
    const std::vector channels = {play(sound), play(sound), play(sound), play(sound)};
    EXPECT_THAT(channels, ElementsAre(7, 3, 5, 0));
    EXPECT_EQ(host.timesPrinted(kRefusal), 1);

    // Only channel 3 plays among those named, so the count is 1 and the idle ones are passed over.
    // The next play gets 3, since 7 is still busy.
    EXPECT_EQ(sounds().stopChannels({3, 4, 99}), (Result{1, true}));
    EXPECT_EQ(play(sound), 3);
    EXPECT_EQ(sounds().stopSound(sound), (Result{3, true}));
}

TEST_F(KWAudioTest, StoppingAnEndedSoundSparesTheOneThatTookItsChannel) {
    play(effect);
    host.advance(1000);
    EXPECT_EQ(play(music), 1);
    // The service must not trust the channel number an ended sound once had: channel 1 now belongs
    // to the music, so nothing is stopped.
    EXPECT_EQ(sounds().stopSound(effect), (Result{0, true}));
    EXPECT_THAT(playingChannels(), ElementsAre(1));
}

TEST_F(KWAudioTest, ASequentialTitleTakesTurnsAndRestartsWhenStopped) {
    const auto title = titleOf(3, SoundTitle::Mode::SequentialLoop, *effect);
    // A title that has not been played has nothing to stop, and the second part of the result is
    // false.
    EXPECT_EQ(sounds().stopSound(title), (Result{0, false}));
    EXPECT_THAT(choices(title, 4), ElementsAre(1, 2, 3, 1));
    // The four choices ended on 1, so the turn is at 2. Stopping the title resets it to 1.
    EXPECT_EQ(play(title), 2);
    EXPECT_EQ(sounds().stopSound(title), (Result{1, true}));
    EXPECT_EQ(play(title), 1);
}

TEST_F(KWAudioTest, ARandomTitleNeverRepeatsUnlessItMust) {
    // With two alternatives the rule forces strict alternation; three leave a real choice. Forty
    // plays are enough for each alternative to turn up.
    for (const int count : {2, 3}) {
        const auto positions = choices(titleOf(count, SoundTitle::Mode::Random, *effect), 40);
        EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end());
        EXPECT_EQ(std::set(positions.begin(), positions.end()).size(), std::size_t(count));
    }
    EXPECT_THAT(choices(titleOf(1, SoundTitle::Mode::Random, *effect), 3), ElementsAre(1, 1, 1));

    // The same track comes back even though each play was stopped before the next.
    const auto tracks = choices(titleOf(3, SoundTitle::Mode::Random, *music), 4);
    EXPECT_THAT(tracks, ::testing::Each(tracks.front())) << "Endless music keeps its track";
}

TEST_F(KWAudioTest, AFadeInTopsAtTheVolumeOfThePlay) {
    play(make<SoundInfo>({.file = "tone.wav", .fadein = 500}), 0.5);
    const Samples heard = listen(host, 1000);
    // The fade climbs to 0.5 over 500 ms, so it stands at 0.25 after 250 ms. The peak of the whole
    // second shows that it never goes above the volume of the play.
    EXPECT_NEAR(peak(between(heard, 0, 5)), 0, kClose);
    EXPECT_NEAR(peak(between(heard, 245, 255)) / kToneLevel, 0.25, kClose);
    EXPECT_NEAR(peak(between(heard, 500, 510)) / kToneLevel, 0.5, kClose);
    EXPECT_NEAR(peak(heard) / kToneLevel, 0.5, kClose);
}

TEST_F(KWAudioTest, AFadeOutDisposesWhenItsLastFadeEnds) {
    const auto sound = make<SoundInfo>({.file = "tone.wav", .loops = -1, .fadeout = 400});
    play(sound);
    // Two plays of one sound now fade on their own clocks: the first for 1000 ms, the second for
    // the 400 ms of its descriptor. The count is 0 because nothing stops at once.
    sounds().stopWithFadeOut(sound, 1000);
    play(sound);
    EXPECT_EQ(sounds().stopSound(sound, true), (Result{0, true}));
    // After 900 ms the short fade is over, but the sound stays loaded for the channel that still
    // fades. Disposal comes with the end of the longer one, just after 1000 ms.
    host.advance(900);
    EXPECT_THAT(playingChannels(), ElementsAre(1));
    EXPECT_TRUE(sounds().soundIsLoaded(sound));
    host.advance(101);
    EXPECT_THAT(playingChannels(), IsEmpty());
    EXPECT_FALSE(sounds().soundIsLoaded(sound));

    play(sound);
    sounds().stopSound(sound, true);
    // A play during the fade withdraws the pending disposal, or the new play would lose its sound.
    play(sound);
    host.advance(1000);
    EXPECT_TRUE(sounds().soundIsLoaded(sound)) << "It is wanted again";

    play(effect);
    host.advance(1000);
    sounds().stopWithFadeOut(effect, 400, true);
    EXPECT_FALSE(sounds().soundIsLoaded(effect)) << "There was nothing left to fade";
}

TEST_F(KWAudioTest, GroupsArePausedMutedAndDisposedTogether) {
    const auto group = make<SoundGroup>({{effect}});
    // Stopping a group whose sound is neither loaded nor playing is harmless and prints nothing.
    sounds().stopGroup(group, true);
    sounds().loadSoundGroup(group);
    play(effect);
    EXPECT_THAT(host.consoleLines, IsEmpty());
    play(music);

    sounds().pauseGroup(group);
    EXPECT_THAT(playingChannels(), ElementsAre(2));
    sounds().resumeGroup(group);
    // With the flag, the playing channel is left to finish and only new plays are refused. Without
    // it, the call at the second mute also stops channel 1.
    sounds().muteGroup(group, true);
    EXPECT_EQ(play(effect), -1);
    EXPECT_THAT(playingChannels(), ElementsAre(1, 2));
    sounds().muteGroup(group);
    EXPECT_THAT(playingChannels(), ElementsAre(2));
    sounds().unmuteGroup(group);
    EXPECT_EQ(play(effect), 1);

    sounds().pauseAllChannels();
    EXPECT_THAT(playingChannels(), IsEmpty());
    sounds().resumeAllChannels();
    EXPECT_THAT(playingChannels(), ElementsAre(1, 2));
    // Both sounds are stopped and unloaded by the one call, the music too, although it is in no
    // group.
    EXPECT_EQ(sounds().stopAll(true), (Result{2, true}));
    EXPECT_FALSE(sounds().soundIsLoaded(effect) || sounds().soundIsLoaded(music));
}

TEST_F(KWAudioTest, EachSwitchGovernsItsOwnSoundsAndIsRemembered) {
    play(music);
    play(effect);
    // Switching off stops the sound for good: switching on again allows new plays but brings
    // nothing back.
    sounds().setEnableBgm(false);
    EXPECT_THAT(playingChannels(), ElementsAre(2));
    EXPECT_EQ(play(music), -1);
    sounds().setEnableBgm(true);
    EXPECT_THAT(playingChannels(), ElementsAre(2));

    play(music);
    sounds().setEnableSfx(false);
    EXPECT_THAT(playingChannels(), ElementsAre(1));

    relaunchQuietly();
    // The refusal comes before any load, so there is no warning even though the tone is not loaded
    // after the relaunch.
    EXPECT_EQ(play(effect), -1);
    EXPECT_THAT(host.consoleLines, IsEmpty());
    EXPECT_EQ(play(music), 1);
    EXPECT_EQ(KWSettings::shared().read("kKWSfxEnabled").flag(), false);
    EXPECT_EQ(KWSettings::shared().read("kKWBgmEnabled").flag(), true);
}

TEST_F(KWAudioTest, AnotherAppsMusicOnIosTurnsBothSwitchesOffForTheRun) {
    host.profile = iPhone();
    host.profile.isOtherAudioPlaying = true;
    relaunch();
    EXPECT_FALSE(sounds().getEnableBgm() || sounds().getEnableSfx());
    EXPECT_EQ(audio().mixMode(), MixMode::Ambient);
    // The switches can still be turned on by hand during the run. The later relaunch finds both
    // on, so the automatic switching off was not saved.
    sounds().setEnableBgm(true);
    EXPECT_EQ(play(music), 1);

    host.profile.isOtherAudioPlaying = false;
    relaunch();
    EXPECT_TRUE(sounds().getEnableBgm() && sounds().getEnableSfx());
}

TEST_F(KWAudioTest, AVideoPausesWhatPlaysAndResumesItInPlace) {
    play(music);
    play(effect);
    // This pause comes before the video, so the end of the video must not undo it.
    sounds().pauseSound(effect);
    host.advance(1000);

    KWNotification::shared().notify("kKWAdsWillStartVideo");
    // A repeated start must not overwrite what was noted at the first, and a single stop ends
    // both.
    KWNotification::shared().notify("kKWAdsWillStartVideo");
    EXPECT_EQ(play(effect), -1);
    EXPECT_FALSE(sounds().getEnableBgm());
    EXPECT_LT(peak(listen(host, 5000)), kSilence);

    KWNotification::shared().notify("kKWAdsDidStopVideo");
    EXPECT_THAT(playingChannels(), ElementsAre(1)) << "What was paused before stays paused";
    // The 5000 silent ms do not move the music: it goes on from 1000 and is heard at 1100.
    EXPECT_NEAR(placeInMusic(), 1100, 1);
    EXPECT_TRUE(sounds().getEnableSfx());
}

TEST_F(KWAudioTest, OnlyAndroidUsesTheMediaFacility) {
    const auto event = make<SoundInfo>({.file = "tone.wav", .mediaAPIType = MediaApiType::Sfx});
    const auto media = make<SoundInfo>({.file = "tone.wav", .mediaAPIType = MediaApiType::Sound});
    host.profile = iPhone();
    relaunch();
    EXPECT_EQ(play(media), 1);

    host.profile = androidPhone();
    relaunch();
    // Here -1 does not mean silence: the sound plays outside the channels, so there is no channel
    // to report, yet stopSound finds it and counts it.
    EXPECT_EQ(play(media, 0.4), -1);
    EXPECT_NEAR(volumeHeard(), 0.4, kClose);
    EXPECT_FALSE(sounds().soundIsLoaded(media));
    EXPECT_EQ(sounds().stopSound(media), (Result{1, true}));
    EXPECT_NEAR(volumeHeard(), 0, kClose);

    // This type ignores the volume asked for and plays at full level, and unlike the other one it
    // counts as loaded.
    EXPECT_EQ(play(event, 0.4), -1);
    EXPECT_NEAR(volumeHeard(), 1, kClose);
    EXPECT_TRUE(sounds().soundIsLoaded(event));
    EXPECT_EQ(host.timesPrinted("KWAudio : loading sound with old media api : \ttone.wav"), 2);
}

TEST_F(KWAudioTest, AMissingSoundOrGroupOnlyWarns) {
    sounds().playSound(nullptr);
    sounds().soundIsLoaded(nullptr);
    sounds().loadSound(nullptr);
    sounds().pauseSound(nullptr);
    sounds().resumeSound(nullptr);
    sounds().setSoundVolume(nullptr, 1);
    sounds().stopSound(nullptr);
    sounds().stopWithFadeOut(nullptr, 100);
    sounds().loadSoundGroup(nullptr);
    sounds().pauseGroup(nullptr);
    sounds().resumeGroup(nullptr);
    sounds().stopGroup(nullptr);
    sounds().muteGroup(nullptr);
    sounds().unmuteGroup(nullptr);
    // Each of the 14 calls warns once, and the null group does not end up among the muted ones.
    EXPECT_EQ(host.timesPrinted("WARNING"), 14);
    EXPECT_THAT(sounds().mutedGroups(), IsEmpty());
}

}  // namespace
}  // namespace kw::test
