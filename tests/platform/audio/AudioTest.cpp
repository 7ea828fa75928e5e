/*
 * Plays sounds through the audio engine on a headless host and checks either the samples that come
 * out or the times at which channels end. The fixture writes its sounds into the resource folder
 * and restarts the engine; a test then starts sounds and moves time on with advance() or with
 * listen(), which also returns what was heard as interleaved stereo. Both calls spend time, so
 * their order and lengths decide which place in a sound a later check expects. Ends reported
 * through noteEnd() gather in one list. Channels count from 1, and play() answers with channel 0
 * when it refuses.
 */
#include <fcntl.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Listening.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Allowed error of a measured level. Most levels are first divided by kToneLevel, so an expected
// 0.45 may come out between 0.44 and 0.46 of the full tone.
constexpr double kClose = 0.01;
// A peak below this counts as silence. It is also the tolerance for samples from a WAV file, which
// has no coding loss to allow for.
constexpr double kSilence = 1e-4;
/// How far an MP3 encoder may move a sample of a tone at the game's settings. A tone played one
/// sample out of place is further off than this.
constexpr double kCodingError = 0.02;

/// Writes one channel of samples into the resource directory as a stereo MP3 file, made as the
/// game's sound files are: at a variable rate, with the header that tells a decoder how many
/// samples of the encoder's own stand before the sound and after it.
void writeMp3(const HeadlessHost& host, const std::string& name, const std::vector<float>& mono) {
    SF_INFO info{.samplerate = Audio::kLoopbackRate,
                 .channels = 2,
                 .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::string path = host.resourcePath + "/" + name;
    // The deleter closes the file when the function returns, and only then is the MP3 complete, so
    // it must not be loaded before that. A null handle is never passed to sf_close.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    // Without a handle to ask, sf_strerror(nullptr) tells why the last attempt to open a file
    // failed.
    check(file != nullptr, sf_strerror(nullptr));

    // Both settings have to reach the encoder before the first samples are written.
    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = 0.1;
    sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    std::vector<float> stereo;
    for (const float sample : mono) {
        stereo.insert(stereo.end(), {sample, sample});
    }
    // libsndfile counts frames here, not single values: 30 ms of sound is one frame per mono
    // sample, though the stereo buffer holds twice as many floats.
    const auto frames = static_cast<sf_count_t>(mono.size());
    check(sf_writef_float(file.get(), stereo.data(), frames) == frames, "Cannot write " + name);
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // Nothing should come out of the speakers of whoever runs the tests.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The driver choice, the host's settings and the sound files are all in place before
        // restart(), so the engine that the tests use starts with them.
        prepareForListening(host);
        writeSound(host, "tone.wav", tone(1000, 1000));
        writeSound(host, "blip.wav", tone(1000, 30));
        // The level climbs evenly to kToneLevel over 4000 ms, so a single sample tells the place
        // in the sound: 0.4 of the full level means 1600 ms.
        writeSound(host, "slope.wav", slope(4000));
        restart();
    }

    /// Notes each end as "channel how at time".
    AudioCallback noteEnd() {
        return [this](const AudioEvent& event) {
            ends.push_back(format("%d %s at %.0f", event.channel,
                                  event.completed ? "completed" : "stopped", eventLoop().now()));
        };
    }

    /// Listens for 100 ms and tells how many milliseconds into "slope.wav" that ended.
    double placeInSlope() { return listen(host, 100).back() / kToneLevel * 4000; }

    // Filled in the order in which the callbacks run, so comparing the whole list checks order as
    // well as times.
    std::vector<std::string> ends;
};

TEST_F(AudioTest, ChannelsRunTheSameCourseWithAnyOutput) {
    // The clock starts again with each restart, so the same times are expected in each round. The
    // list is cleared because it outlives the engine.
    for (const auto output : {AudioOutput::None, AudioOutput::Device, AudioOutput::Loopback}) {
        host.audio = output;
        restart();
        ends.clear();
        const auto sound = audio().loadSound("tone.wav");
        audio().play(sound, {.onComplete = noteEnd()});
        // The loops come on top of the first run: 2 loops make 3 runs of 1000 ms, ending at 3000.
        audio().play(sound, {.loops = 2, .onComplete = noteEnd()});
        audio().play(sound, {.pitch = 2, .onComplete = noteEnd()});
        // A sound that loops forever ends only by its duration, here in the middle of its third
        // run, and still counts as completed.
        audio().play(sound, {.loops = kLoopForever, .duration = 2500, .onComplete = noteEnd()});
        audio().play(audio().loadStream("tone.wav"), {.onComplete = noteEnd()});
        audio().play(sound, {.onComplete = noteEnd()});

        // Channel 5 has played 100 ms when it is paused and goes on at 800, so its remaining 900
        // ms end at 1700.
        host.advance(100);
        audio().pause(5);
        audio().stop(6);
        // stop() does not call back at once. The end is delivered when time next moves on, yet
        // still bears the time 100.
        EXPECT_THAT(ends, IsEmpty()) << "An end is an event of its own";
        host.advance(700);
        audio().resume(5);
        host.advance(5000);
        EXPECT_THAT(
            ends, ElementsAre("6 stopped at 100", "3 completed at 500", "1 completed at 1000",
                              "5 completed at 1700", "4 completed at 2500", "2 completed at 3000"));
    }
}

TEST_F(AudioTest, RefusesWhatCannotBeLoadedOrPlayed) {
    writeSound(host, "empty.wav", {});
    host.writeDocument("resources/text.mp3", "This is not a sound.");
    // The last path leads back to an existing sound but is refused because it climbs out of the
    // resource folder.
    for (const char* file : {"missing.wav", "empty.wav", "text.mp3", "../resources/tone.wav"}) {
        EXPECT_FALSE(audio().loadSound(file)) << file;
        EXPECT_FALSE(audio().loadStream(file)) << file;
    }
    EXPECT_EQ(audio().play(nullptr).channel, 0);

    const auto stream = audio().loadStream("tone.wav");
    const auto sound = audio().loadSound("tone.wav");
    EXPECT_EQ(audio().play(stream, {.channel = 2}).channel, 2);
    // A stream has one place in its file, so it cannot play on a second channel while the first
    // still has it.
    EXPECT_EQ(audio().play(stream).channel, 0);
    audio().pause(2);
    // A paused channel is still taken, even when it is asked for by number.
    EXPECT_EQ(audio().play(sound, {.channel = 2}).channel, 0);
    EXPECT_EQ(audio().play(sound, {.channel = Audio::kChannelCount + 1}).channel, 0);

    // Channel 2 is held by the paused stream, so kChannelCount - 1 further sounds fill the rest
    // and the next one finds no room.
    for (int count = 1; count < Audio::kChannelCount; ++count) {
        EXPECT_NE(audio().play(sound).channel, 0);
    }
    EXPECT_EQ(audio().play(sound).channel, 0);
    host.advance(1000);
    // The sounds have ended after their 1000 ms, and the lowest free channel is taken first.
    EXPECT_EQ(audio().play(sound).channel, 1);
}

TEST_F(AudioTest, CountsTheChannelsAffected) {
    audio().play(audio().loadSound("tone.wav"));
    // The calls in a braced list run from left to right, so each one meets the state left by the
    // one before. A call that changes nothing counts 0, as pausing twice does, while a channel
    // number out of range gives -1.
    const std::vector counts = {audio().resume(1), audio().pause(1), audio().pause(1),
                                audio().resume(1), audio().stop(1),  audio().stop(1),
                                audio().pause(0),  audio().stop(99)};
    EXPECT_THAT(counts, ElementsAre(0, 1, 0, 1, 1, 0, -1, -1));
}

TEST_F(AudioTest, LoopsJoinWithoutAGap) {
    // An MP3 encoder puts some 25 ms of its own before the sound, and pads the end out to a whole
    // frame of 1152 samples. The blip comes round whole in its 30 ms, which are no whole number
    // of frames, so either of them left in would be heard at each join: as a moment of silence,
    // or as a jump in the tone where it meets itself.
    writeMp3(host, "blip.mp3", tone(1000, 30));
    const struct {
        const char* file;
        double tolerance;
    } cases[] = {{"blip.wav", kSilence}, {"blip.mp3", kCodingError}};

    // The blip holds 30 whole waves of 1 ms, so its end meets its start in phase. One run and 99
    // loops of 30 ms must therefore equal an unbroken tone of 3000 ms.
    const std::vector<float> expected = tone(1000, 3000);
    for (const auto& [file, tolerance] : cases) {
        SCOPED_TRACE(file);
        for (const auto& sound : {audio().loadSound(file), audio().loadStream(file)}) {
            ASSERT_TRUE(sound);
            audio().play(sound, {.loops = 99});
            // Listening past the end shows that the last loop is really the last, and frees the
            // channel for the next sound.
            const Samples heard = listen(host, 3500);
            for (std::size_t frame = 0; frame < expected.size(); ++frame) {
                ASSERT_NEAR(heard[2 * frame], expected[frame], tolerance) << frame;
                ASSERT_NEAR(heard[2 * frame + 1], expected[frame], tolerance) << frame;
            }
            EXPECT_LT(peak(between(heard, 3000, 3500)), kSilence);
        }
    }
}

TEST_F(AudioTest, PitchChangesNoteAndLength) {
    const Play play =
        audio().play(audio().loadSound("tone.wav"), {.pitch = 1.5, .onComplete = noteEnd()});
    EXPECT_NEAR(frequency(listen(host, 400)), 1500, 5);

    // 400 ms at pitch 1.5 use up 600 ms of the sound. The other 400 ms take 800 ms at pitch 0.5,
    // so the end falls at 1200. The windows below leave 10 ms on either side of it.
    audio().setPitch(play.source, 0.5);
    const Samples heard = listen(host, 1000);
    EXPECT_NEAR(frequency(between(heard, 0, 790)), 500, 5);
    EXPECT_LT(peak(between(heard, 810, 1000)), kSilence);
    EXPECT_THAT(ends, ElementsAre("1 completed at 1200"));
}

TEST_F(AudioTest, VolumeIsHeldByTheMaximumAndScaledByTheMaster) {
    // Each measurement plays 100 ms and skips the first 50, so that a change of volume has
    // settled. Five of them use 500 ms of the 1000 ms tone; many more would run past its end.
    const auto level = [&] { return peak(between(listen(host, 100), 50, 100)) / kToneLevel; };
    audio().play(audio().loadSound("tone.wav"), {.volume = 0.6});
    EXPECT_NEAR(level(), 0.6, kClose);
    audio().setVolume(1, 0.2);
    EXPECT_NEAR(level(), 0.2, kClose);
    audio().setVolume(1, 0.9);
    // The volume given to play() is also the maximum, so 0.9 is heard as 0.6. The request is kept,
    // though, and raising the maximum brings out 0.9 without another setVolume().
    EXPECT_NEAR(level(), 0.6, kClose);
    audio().setMaxVolume(1, 1);
    EXPECT_NEAR(level(), 0.9, kClose);
    audio().setMasterVolume(0.5);
    EXPECT_NEAR(level(), 0.45, kClose);
}

TEST_F(AudioTest, FadesMoveInAStraightLineAndAFadeOutStops) {
    // The window of 2 ms spans two waves of the tone, enough to catch its peak while a fade hardly
    // moves.
    const auto levelAt = [](const Samples& heard, double time) {
        return peak(between(heard, time - 1, time + 1)) / kToneLevel;
    };
    audio().play(audio().loadSound("tone.wav"), {.loops = kLoopForever, .fadeIn = 1000});
    const Samples rising = listen(host, 1500);
    EXPECT_NEAR(levelAt(rising, 1), 0, kClose);
    EXPECT_NEAR(levelAt(rising, 250), 0.25, kClose);
    EXPECT_NEAR(levelAt(rising, 1400), 1, kClose);

    audio().fade(1, 0.5, 1000);
    // A fade starts from the present level: halfway from 1 to 0.5 is 0.75.
    EXPECT_NEAR(levelAt(listen(host, 1500), 500), 0.75, kClose);

    audio().fadeOut(1, 1000, noteEnd());
    const Samples falling = listen(host, 1500);
    EXPECT_NEAR(levelAt(falling, 500), 0.25, kClose);
    EXPECT_LT(peak(between(falling, 1030, 1500)), kSilence);
    // Two stretches of 1500 ms came before the fade of 1000 ms, hence 4000. A fade out ends as a
    // stop, not a completion, and leaves the channel's volume at 0.5 for later sounds.
    EXPECT_THAT(ends, ElementsAre("1 stopped at 4000"));
    EXPECT_EQ(audio().volume(1), 0.5);
}

TEST_F(AudioTest, FadingOutAPausedChannelFreesIt) {
    const auto sound = audio().loadSound("tone.wav");
    audio().play(sound);
    audio().pause(1);
    // No time passes between the fade and the next play(), so a paused channel must be freed at
    // once instead of after 500 ms.
    EXPECT_EQ(audio().fadeOut(1, 500), 1);
    EXPECT_EQ(audio().play(sound).channel, 1);
}

TEST_F(AudioTest, AStreamGoesOnFromWhereItWasUnlessRewound) {
    const auto stream = audio().loadStream("slope.wav");
    audio().play(stream);
    host.advance(1500);
    audio().pause(1);
    EXPECT_LT(peak(listen(host, 5000)), kSilence) << "Long enough for the device to rest";
    audio().resume(1);
    // placeInSlope() itself plays 100 ms, so each place expected here is that much further than
    // where the stream was taken up: 1500 becomes 1600.
    EXPECT_NEAR(placeInSlope(), 1600, 1);

    audio().stop(1);
    // The first 30 ms are left out because sound may still die away after a stop.
    EXPECT_LT(peak(between(listen(host, 500), 30, 500)), kSilence);
    audio().play(stream);
    EXPECT_NEAR(placeInSlope(), 1700, 1);

    // Rewinding works both on a playing stream, which jumps back without stopping, and on a
    // stopped one.
    audio().rewind(stream);
    EXPECT_NEAR(placeInSlope(), 100, 1);
    audio().stop(1);
    audio().rewind(stream);
    audio().play(stream);
    EXPECT_NEAR(placeInSlope(), 100, 1);

    host.advance(4000);
    audio().play(stream);
    EXPECT_NEAR(placeInSlope(), 100, 1) << "After its end it starts over";
}

TEST_F(AudioTest, APlayingStreamKeepsItsFileFromTheProgramsThatTheGameStarts) {
    namespace fs = std::filesystem;
    audio().play(audio().loadStream("slope.wav"));
    host.advance(100);
    // The links in /proc/self/fd name real paths, so symbolic links in the resource path have to
    // be resolved before comparing.
    const fs::path file = fs::canonical(host.resourcePath + "/slope.wav");
    int openings = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // A descriptor that has gone meanwhile yields an error and an empty path, which matches
        // nothing.
        if (fs::read_symlink(entry.path(), error) != file) continue;
        ++openings;
        EXPECT_NE(fcntl(std::stoi(entry.path().filename()), F_GETFD) & FD_CLOEXEC, 0);
    }
    // Guards the loop above, which would pass without checking anything if the stream held no open
    // file.
    EXPECT_EQ(openings, 1);
}

TEST_F(AudioTest, AnMp3LoadsWhateverTheWorkingFolderHolds) {
    // A file without a tag is taken for an MP3 only once it has no resource fork of an old Mac,
    // which a folder copied from one holds in places such as these.
    namespace fs = std::filesystem;
    writeMp3(host, "blip.mp3", tone(1000, 30));
    fs::create_directories(host.documentPath("copied/.AppleDouble"));
    host.writeDocument("copied/._", "not a sound");
    const fs::path before = fs::current_path();
    fs::current_path(host.documentPath("copied"));
    // EXPECT rather than ASSERT, so that a failure still reaches the line that restores the
    // working folder, which the whole process shares.
    EXPECT_TRUE(audio().loadSound("blip.mp3"));
    EXPECT_TRUE(audio().loadStream("blip.mp3"));
    fs::current_path(before);
}

TEST_F(AudioTest, SuspendingHoldsThePlace) {
    audio().play(audio().loadStream("slope.wav"));
    host.advance(1000);
    host.send(SystemEventType::ApplicationSuspend);
    // The minute spent suspended must not count: 1000 ms before it and 100 ms of listening after
    // it make 1100.
    host.advance(60000);
    host.send(SystemEventType::ApplicationResume);
    EXPECT_TRUE(audio().isChannelPlaying(1));
    EXPECT_NEAR(placeInSlope(), 1100, 1);
}

TEST_F(AudioTest, MusicAndUnwatchedEffectsDoNotWakeTheLoop) {
    audio().play(audio().loadStream("slope.wav"), {.loops = kLoopForever, .fadeIn = 500});
    audio().play(audio().loadSound("tone.wav"));
    // Neither looping, a fade nor the end of a sound without a callback may put an event in the
    // loop, so nothing is due.
    EXPECT_FALSE(eventLoop().nextDueTime());
}

TEST_F(AudioTest, ThereIsOneMediaSoundAndItTakesNoChannel) {
    Media& media = audio().media();
    media.setSoundVolume(0.5);
    media.playSound("slope.wav");
    media.playSound("tone.wav");
    EXPECT_FALSE(audio().isChannelPlaying(1));
    // The second sound replaces the first; were both playing, the slope would add to the peak.
    EXPECT_NEAR(peak(between(listen(host, 500), 100, 500)), 0.5 * kToneLevel, kClose);

    media.stopSound();
    host.advance(100);
    media.playEventSound(media.newEventSound("blip.wav"));
    const Samples heard = listen(host, 100);
    // The event sound comes out at full level, so the sound volume of 0.5 does not apply to it.
    EXPECT_NEAR(peak(heard), kToneLevel, kClose);
    EXPECT_LT(peak(between(heard, 31, 100)), kSilence);
}

}  // namespace
}  // namespace kw::test
