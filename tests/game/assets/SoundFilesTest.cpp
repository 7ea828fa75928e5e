/*
 * Measures the sound files in two ways. The first test decodes each file directly and compares
 * levels at its edges, at its peak and in its loudest part with those of the theme. The second
 * plays the theme through a loopback output and compares what is heard around the loop point with
 * the beginning. Samples of the channels are interleaved, and positions are in milliseconds.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/Decoder.h"
#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Listening.h"

namespace kw::test {
namespace {

constexpr const char* kFolder = "assets/Sounds/";
constexpr const char* kTheme = "mus_maintheme_tovalo.mp3";

double decibels(double level) {
    // A level of 1 gives 0 dB and 0.1 gives -20. Silence gives minus infinity, which passes every
    // upper limit and fails every lower one.
    return 20 * std::log10(level);
}

double lengthOf(const Samples& samples) {
    return 1000.0 * samples.size() / Decoder::kChannels / Audio::kLoopbackRate;
}

/// The largest change from one sample of a side to its next.
double largestStep(std::span<const float> samples) {
    double largest = 0;
    // Starts one frame in, because each sample is compared with the one kChannels places earlier,
    // on the same side.
    for (std::size_t i = Decoder::kChannels; i < samples.size(); ++i) {
        largest = std::max<double>(largest, std::abs(samples[i] - samples[i - Decoder::kChannels]));
    }
    return largest;
}

/// The level of the loudest tenth of a second.
double loudness(const Samples& samples) {
    double loudest = 0;
    // The windows overlap by half, so a burst across one border lies whole in the next. A sound of
    // 100 ms or less gets no window and comes out as minus infinity.
    for (double time = 0; time + 100 < lengthOf(samples); time += 50) {
        loudest = std::max(loudest, rootMeanSquare(between(samples, time, time + 100)));
    }
    return decibels(loudest);
}

class SoundFilesTest : public EngineTest {
protected:
    static Samples decode(const std::string& name) {
        const auto decoder = Decoder::open(files().path(kFolder + name, Directory::Resource));
        // The rate has to match, since lengthOf() turns sample counts into time with
        // kLoopbackRate.
        check(decoder && decoder->sampleRate() == Audio::kLoopbackRate, "Cannot decode " + name);
        // Room for one frame more than announced lets a decoder that yields too much show up in
        // the size check below.
        Samples samples((decoder->frameCount() + 1) * Decoder::kChannels);
        samples.resize(decoder->read(samples).size());
        EXPECT_EQ(samples.size(), decoder->frameCount() * Decoder::kChannels) << name;
        return samples;
    }
};

TEST_F(SoundFilesTest, AllAreCleanAndEffectsStandEvenlyAboveTheMusic) {
    const Samples theme = decode(kTheme);
    const double themePeak = peak(theme);
    const double themeLoudness = loudness(theme);

    const auto names = files().list(kFolder, Directory::Resource);
    EXPECT_EQ(names.size(), 16U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples samples = name == kTheme ? theme : decode(name);
        if (name == kTheme) {
            // Its end goes on into its start, so only its first start comes out of silence. That
            // is where the music is quiet for a moment.
            EXPECT_LT(decibels(peak(std::span(samples).first(Decoder::kChannels))), -50);
            continue;
        }
        const double length = lengthOf(samples);
        EXPECT_LT(decibels(peak(between(samples, 0, 1))), -70);
        EXPECT_LT(decibels(peak(between(samples, length - 1, length))), -70);

        // Peaks add up at worst: an effect at 0.6 over a theme at 0.3 reaches 0.9, still below
        // full scale.
        EXPECT_LT(peak(samples) + themePeak, 1) << "It would clip over the music";
        EXPECT_GT(loudness(samples), themeLoudness);
        EXPECT_NEAR(loudness(samples), -18.5, 3);
        EXPECT_LT(length, 3000);
    }
}

TEST_F(SoundFilesTest, TheThemeLoopsWithoutAGapOrAClick) {
    host.audio = AudioOutput::Loopback;
    restart();
    const SoundHandle theme = audio().loadStream(concat(kFolder, kTheme));
    ASSERT_TRUE(theme);
    ASSERT_GT(theme->length(), 60000);

    audio().play(theme, {.loops = kLoopForever});
    const Samples beginning = listen(host, 500);
    // 500 ms have been heard already, so this stops 500 ms before the end. The next second then
    // holds the last half second and the first one of the repeat.
    host.advance(theme->length() - 1000);
    const Samples join = listen(host, 1000);

    const auto again = between(join, 500, 1000);
    for (std::size_t i = 0; i < again.size(); ++i) {
        ASSERT_NEAR(again[i], beginning[i], 1e-4) << "The second time round differs at " << i;
    }
    // It neither dies away before the join nor starts afresh after it, and it never falls silent.
    EXPECT_NEAR(decibels(rootMeanSquare(between(join, 0, 500))), decibels(rootMeanSquare(again)),
                3);
    double quietest = 0;
    double quietestTime = 0;
    // Windows of 5 ms start every 2.5 ms. The last starts at 992.5 and so ends inside the recorded
    // second.
    for (double time = 0; time < 995; time += 2.5) {
        const double level = decibels(rootMeanSquare(between(join, time, time + 5)));
        if (level < quietest) std::tie(quietest, quietestTime) = std::pair(level, time);
    }
    EXPECT_GT(quietest, -50) << "Nearly silent at " << quietestTime << " ms";
    // The music's own steepest step, taken outside the 20 ms around the join, is the measure for a
    // click.
    const double ownStep =
        std::max(largestStep(between(join, 0, 490)), largestStep(between(join, 510, 1000)));
    EXPECT_LE(largestStep(between(join, 490, 510)), ownStep) << "A click at the join";
}

}  // namespace
}  // namespace kw::test
