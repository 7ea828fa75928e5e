#include <algorithm>
#include <cmath>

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
    return 20 * std::log10(level);
}

double lengthOf(const Samples& samples) {
    return 1000.0 * samples.size() / Decoder::kChannels / Audio::kLoopbackRate;
}

/// The level of the loudest tenth of a second.
double loudness(const Samples& samples) {
    double loudest = 0;
    for (double time = 0; time + 100 < lengthOf(samples); time += 50) {
        loudest = std::max(loudest, rootMeanSquare(between(samples, time, time + 100)));
    }
    return decibels(loudest);
}

class SoundFilesTest : public EngineTest {
protected:
    static Samples decode(const std::string& name) {
        const auto decoder = Decoder::open(files().path(kFolder + name, Directory::Resource));
        check(decoder && decoder->sampleRate() == Audio::kLoopbackRate, "Cannot decode " + name);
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
        const double length = lengthOf(samples);
        EXPECT_LT(decibels(peak(between(samples, 0, 1))), -70);
        EXPECT_LT(decibels(peak(between(samples, length - 1, length))), -70);
        if (name == kTheme) continue;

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
    host.advance(theme->length() - 1000);
    const Samples join = listen(host, 1000);

    const auto again = between(join, 500, 1000);
    for (std::size_t i = 0; i < again.size(); ++i) {
        ASSERT_NEAR(again[i], beginning[i], 1e-4) << "The second time round differs at " << i;
    }
    for (double time = 0; time < 960; time += 20) {
        EXPECT_GT(decibels(rootMeanSquare(between(join, time, time + 40))), -62) << time;
    }
    const auto seam = between(join, 495, 505);
    for (std::size_t i = Decoder::kChannels; i < seam.size(); ++i) {
        ASSERT_LT(decibels(std::abs(seam[i] - seam[i - Decoder::kChannels])), -60);
    }
}

}  // namespace
}  // namespace kw::test
