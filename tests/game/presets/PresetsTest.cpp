/*
 * Runs the sprite animations and the shine effect of the game without any screen, on a clock that
 * the test advances by hand. One test compares a table of sequences with their frame counts and
 * durations; the other counts the particles of a burst and measures its picture on a screenshot.
 */
#include "game/Particles/ParticleShine.h"
#include "game/Sprites/SpriteLibrarian.h"
#include "game/Sprites/SpriteShine.h"
#include "game/Sprites/SpriteStar.h"
#include "game/Sprites/SpriteTutorial.h"
#include "kwlibrary/kits/particles/KWParticles.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Screenshot.h"

namespace kw::game {
namespace {

using PresetsTest = test::LibraryTest;

TEST_F(PresetsTest, EverySequenceFindsAllOfItsFramesAndRunsItsTime) {
    constexpr double kEndless = 0;
    const struct {
        Ref<Sprite> sprite;
        const char* sequence;
        int frames;
        double time;
    } cases[] = {
        {SpriteLibrarian::newMouth(), MouthAnimation, 4, 1550},
        {SpriteLibrarian::newEye(), EyeClosed, 4, 200},
        {SpriteShine::newShine(), ShineAnimation, 4, 300},
        {SpriteStar::newStar(), StarAnimationRotate, 9, kEndless},
        {SpriteTutorial::newSpriteTutorial(2), TutorialAnimationLoop, 7, kEndless},
        {SpriteTutorial::newSpriteTutorial(5), TutorialAnimationLoop, 7, kEndless},
    };
    for (const auto& [sprite, sequence, frames, time] : cases) {
        EXPECT_FALSE(sprite->isPlaying());
        sprite->setSequence(sequence);
        EXPECT_EQ(sprite->numFrames(), frames) << sequence;
        sprite->play();
        // A timed sequence is looked at 30 before its end and 30 after it: the one of 1550 must
        // still play at 1520 and have stopped at 1580. An endless one must play at both 5000 and
        // 5060.
        host.advance(time == kEndless ? 5000 : time - 30);
        EXPECT_TRUE(sprite->isPlaying()) << sequence;
        host.advance(60);
        EXPECT_EQ(sprite->isPlaying(), time == kEndless) << sequence;
    }
    // The numbers just outside 2 and 5 give an empty reference instead of a sprite.
    EXPECT_FALSE(SpriteTutorial::newSpriteTutorial(1));
    EXPECT_FALSE(SpriteTutorial::newSpriteTutorial(6));
}

TEST_F(PresetsTest, TheShineBurstsOutwardsAndDiesAway) {
    KWParticles& particles = KWParticles::shared();
    particles.StartAutoUpdate();
    const ShineEmitter shine = ParticleShine::shared().newEmitterBig(ShineEmitterId);
    shine.setPosition(240, 150);
    shine.start(true);
    host.advance(500);
    EXPECT_EQ(particles.CountParticles(), 103);

    const auto ink = test::takeScreenshot().inkBounds({0, 0, 480, 320});
    // The bounds are optional and empty when nothing was drawn, so this has to hold before they
    // are read.
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->center().x, 240, 20);
    EXPECT_NEAR(ink->width(), 190, 40);

    // Together with the 500 above this makes 1600 since the start, by which time the last particle
    // is gone.
    host.advance(1100);
    EXPECT_EQ(particles.CountParticles(), 0);
}

}  // namespace
}  // namespace kw::game
