/*
 * Exercises a level bar whose fill slides from x = -80 when empty to 0 when full, so that one
 * percent is worth 0.8. The fixture paints the background blue and the fill red to let a
 * screenshot tell them apart. Fills wait in a queue and play only as a test moves the host's
 * clock, with advance() or, where sound matters, with listen().
 */
#include "kwlibrary/ui/KWStylePanels.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/Listening.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

/// More than a tween can lag behind the clock.
constexpr double kSlack = 35;

class LevelBarTest : public StyleTest {
protected:
    LevelBarTest() {
        writeResourcePicture("mask.png", 80, 40);
        // The tone lasts 5000, far longer than a fill, so silence afterwards means that the bar
        // ended it.
        writeSound(host, "hum.wav", tone(440, 5000));
        LevelBarStyle style = {TextStyle{}, atlas.image("up"), atlas.image("down"), "mask.png"};
        style.background.color = Color{0, 0, 1};
        style.fill.color = Color{1, 0, 0};
        bar = show(KWStyle::newLevelBar({.style = style, .initialLevel = 7, .minX = -80}));
    }

    Ref<LevelBar> bar;
};

TEST_F(LevelBarTest, TheMaskClipsTheFillAndTheBarStandsStill) {
    const Bounds whole = bar->contentBounds();
    // A quarter of 80 is 20, hence the samples at 18 and 22 on either side of the fill's edge.
    bar->setPercentComplete({.percent = 25, .notAnimated = true});
    EXPECT_EQ(bar->contentBounds(), whole);

    const double left = whole.xMax - 80;
    const Screenshot shot = takeScreenshot();
    EXPECT_THAT(shot.colorAt({left - 2, centerY()}), looksLike({0, 0, 0}));
    EXPECT_THAT(shot.colorAt({left + 18, centerY()}), looksLike({1, 0, 0}));
    EXPECT_THAT(shot.colorAt({left + 22, centerY()}), looksLike({0, 0, 1}));
}

TEST_F(LevelBarTest, QueuedFillsFollowEachOtherAndEachIsHeard) {
    const auto hum = make<SoundInfo>({.file = "hum.wav"});
    bar->setPercentComplete({.percent = 50, .sound = hum});
    bar->setPercentComplete({.percent = 100, .sound = hum});
    listen(host, 300);
    // Half of the way from -80 to -40, while currentPercent() already gives the target of the
    // running fill.
    EXPECT_NEAR(bar->fill().x, -60, 2);
    EXPECT_EQ(bar->currentPercent(), 50);

    listen(host, 400);
    EXPECT_EQ(bar->currentPercent(), 100);
    EXPECT_GT(peak(listen(host, 200)), 0.1);
    listen(host, 400);
    EXPECT_EQ(bar->fill().x, 0);
    EXPECT_FALSE(bar->isBusy());
    EXPECT_LT(peak(listen(host, 100)), 0.001);
}

TEST_F(LevelBarTest, ALevelUpFillsRenamesAndEmptiesBeforeWhatIsQueued) {
    bar->setPercentComplete({.percent = 40, .notAnimated = true});
    std::optional<double> xAtCallback;
    bar->levelUp(8, [&] { xAtCallback = bar->fill().x; });
    bar->setPercentComplete(10);
    // Going from 40 to 100 takes 60 steps of 12, which is 720; the queued 10 percent then takes
    // 120.
    host.advance(720 - kSlack);
    EXPECT_EQ(bar->levelTextLabel().text(), "LEVEL 07");
    host.advance(2 * kSlack);
    EXPECT_EQ(bar->levelTextLabel().text(), "LEVEL 08");
    // The callback still sees the full bar, before it is emptied.
    EXPECT_EQ(xAtCallback, 0);
    host.advance(120 + kSlack);
    EXPECT_DOUBLE_EQ(bar->fill().x, -72);
}

TEST_F(LevelBarTest, APausedFillGoesOnAndAStoppedOneNeverCompletes) {
    bar->setPercentComplete(50, [] { ADD_FAILURE() << "It was stopped"; });
    bar->pause();
    host.advance(1000);
    EXPECT_EQ(bar->fill().x, -80);
    bar->resume();
    host.advance(300);
    bar->stop();
    host.advance(1000);
    EXPECT_NEAR(bar->fill().x, -60, 2);
    // Stopping leaves the fill where it was and the bar busy.
    EXPECT_TRUE(bar->isBusy());
}

}  // namespace
}  // namespace kw::test
