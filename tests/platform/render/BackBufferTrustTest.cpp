#include <gtest/gtest.h>

#include <string_view>

#include "platform/render/BackBufferTrust.h"
#include "platform/render/FrameHistory.h"

namespace kw::test {
namespace {

using Verdict = BackBufferTrust::Verdict;
/// The pixels of each box compared.
using Boxes = std::vector<std::vector<Rgba>>;

constexpr Bounds kVisible = {0, 0, 4, 4};
constexpr Bounds kPixel = {1, 1, 2, 2};

std::vector<Rgba> shade(char level) {
    const auto value = static_cast<std::uint8_t>(level);
    return {{value, value, value, 255}};
}

/// Plays `frames` on a window of `buffers` back buffers taken in turns, which tells no ages: each
/// frame changes one pixel to its shade, is checked where the trust asks, and is presented. The
/// first `drawnWhole` frames change everything, and are never checked. A buffer never shown holds
/// shade '0'.
BackBufferTrust played(std::string_view frames, int buffers, std::size_t drawnWhole = 1) {
    BackBufferTrust trust({.tellsAges = false, .mayReadBack = true});
    FrameHistory history;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (!trust.toCompare(history).empty()) {
            const std::size_t shown = frame - 1;
            const char held =
                frame >= static_cast<std::size_t>(buffers) ? frames[frame - buffers] : '0';
            trust.judge(Boxes{shade(frames[shown])}, Boxes{shade(held)});
        }
        const Bounds changed[] = {frame < drawnWhole ? kVisible : kPixel};
        std::optional<std::vector<BackBufferTrust::Before>> before;
        if (trust.wantsToRemember(changed, kVisible)) {
            before = std::vector<BackBufferTrust::Before>{{kPixel, shade(frames[frame - 1])}};
        }
        trust.drew(std::move(before));
        history.add({changed[0]});
        history.filled();
        history.presented();
    }
    return trust;
}

TEST(BackBufferTrust, IsEarnedOnlyByAWindowThatKeepsWhatWasPresented) {
    const struct {
        std::string_view frames;
        int buffers;
        std::size_t drawnWhole;
        Verdict verdict;
    } cases[] = {
        {"1234567", 1, 1, Verdict::Trusted},
        {"1234567", 2, 1, Verdict::Distrusted},
        {"1234567", 3, 1, Verdict::Distrusted},
        // Too few presents in turn to rule out three buffers, and then only one check.
        {"123", 1, 1, Verdict::NotYet},
        {"1234", 1, 1, Verdict::NotYet},
        {"1234567", 1, 6, Verdict::NotYet},
        // A still screen, and a blink, which a chain of three hands back unchanged.
        {"1111111", 1, 1, Verdict::NotYet},
        {"1212121212", 1, 1, Verdict::NotYet},
        {"1212121212", 2, 1, Verdict::Distrusted},
        {"1212121212", 3, 1, Verdict::NotYet},
        {"1231231231", 3, 1, Verdict::Distrusted},
        // A chain of four hands back a cycle of three unchanged, and is not ruled out.
        {"1231231231", 4, 4, Verdict::Trusted},
        // Once by chance is not enough.
        {"12345367", 4, 4, Verdict::Distrusted},
    };
    for (const auto& [frames, buffers, drawnWhole, verdict] : cases) {
        EXPECT_EQ(played(frames, buffers, drawnWhole).verdict(), verdict)
            << frames << " on " << buffers;
    }
}

TEST(BackBufferTrust, BelievesTheDriverAndReadsBackOnlyWhereThatIsSafe) {
    BackBufferTrust told({.tellsAges = true, .mayReadBack = true});
    EXPECT_EQ(told.ageOf(3), 3);
    EXPECT_EQ(told.ageOf(std::nullopt), std::nullopt);
    EXPECT_FALSE(told.wantsToRemember(std::vector{kPixel}, kVisible));

    BackBufferTrust unreadable({.tellsAges = false, .mayReadBack = false});
    EXPECT_EQ(unreadable.verdict(), Verdict::Distrusted);
    EXPECT_FALSE(unreadable.wantsToRemember(std::vector{kPixel}, kVisible));
    unreadable.forget();
    EXPECT_EQ(unreadable.verdict(), Verdict::Distrusted);

    BackBufferTrust trusted = played("1234567", 1);
    EXPECT_EQ(trusted.ageOf(std::nullopt), 1);
    trusted.forget();
    EXPECT_EQ(trusted.verdict(), Verdict::NotYet);
    EXPECT_EQ(trusted.ageOf(std::nullopt), std::nullopt);
}

TEST(BackBufferTrust, ChecksOnlyFramesThatChangeLittleAndThatCouldBeRead) {
    const BackBufferTrust trust({});
    const Bounds quarter = {0, 0, 2, 2};
    const Bounds more = {0, 0, 3, 2};
    const Bounds outside = {5, 5, 9, 9};
    EXPECT_TRUE(trust.wantsToRemember(std::vector{quarter}, kVisible));
    EXPECT_FALSE(trust.wantsToRemember(std::vector{more}, kVisible));
    EXPECT_FALSE(trust.wantsToRemember(std::vector{quarter, kPixel}, kVisible));
    EXPECT_FALSE(trust.wantsToRemember(std::vector{outside}, kVisible));

    // A back buffer that could not be read back is not trusted to keep anything.
    BackBufferTrust unread = played("1234", 1);
    FrameHistory history;
    for (int frame = 0; frame < 3; ++frame) {
        history.add({kPixel});
        history.filled();
        history.presented();
    }
    ASSERT_FALSE(unread.toCompare(history).empty());
    unread.judge(std::nullopt, Boxes{shade('4')});
    EXPECT_EQ(unread.verdict(), Verdict::Distrusted);
}

}  // namespace
}  // namespace kw::test
