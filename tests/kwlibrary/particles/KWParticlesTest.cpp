/*
 * Steps time by hand and checks how particles move, age, change their looks and are removed. Most
 * tests go through burst(), which empties the system, fires emitter "e" once with a single type
 * "t" and takes a 1 ms step, so the ages below start from 1. Later calls of step() advance the
 * host and then update the system. The reference burst() returns stays readable after the particle
 * has ended, which is how the tests see a removal. Commands go to the one shared system, so a
 * setting such as timeScale or a listener lasts from one burst to the next within a test.
 */
#include "ParticlesTest.h"
#include "kwlibrary/kits/particles/Heading.h"
#include "platform/system/EventChannel.h"
#include "platform/time/EventLoop.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

using KWParticlesTest = ParticlesTest;

TEST_F(KWParticlesTest, AParticleMovesAtItsOldSpeedAndThenChangesIt) {
    particles.SetEmitterScale("e", 2);
    // Velocities are per second and are multiplied by the emitter's scale: 100 is 0.1 per ms, so
    // the first 1 ms step moves the particle 0.1 * 2 = 0.2.
    const auto p = burst(
        {.velocityStart = 100, .directionStart = 90, .rotationChange = 1000, .scaleStart = 3});
    EXPECT_THAT(p->node->position(), IsNear(100.2, 100));

    particles.SetParticleProperty("t", "velocityChange", -10);
    p->weight = 0.002;
    step(10);
    // Ten ms at the speed from before the step give 0.1 * 10 * 2 = 2. The speed changes
    // afterwards, with the weight adding 0.002 * 10 = 0.02 to y.
    EXPECT_THAT(p->node->position(), IsNear(102.2, 100));
    EXPECT_THAT(p->speed, IsNear(0.09, 0.02));
    EXPECT_DOUBLE_EQ(p->node->rotation, 11);
    EXPECT_EQ(p->node->yScale, 6);

    particles.SetParticleProperty("t", "autoOrientation", true);
    step(10);
    // The rotation follows the speed held before this step, (0.09, 0.02). Scaling the unit vector
    // by hypot(9, 2) compares the direction alone.
    EXPECT_THAT(unitVectorOf(p->node->rotation) * std::hypot(9, 2), IsNear(9, 2));
    EXPECT_DOUBLE_EQ(burst({.weight = 1})->weight, 0.00098);
}

TEST_F(KWParticlesTest, TheTimeScaleSlowsMotionButNotLifeAndNeverStopsIt) {
    const auto p = burst({.velocityStart = 1000, .lifeTime = 100});
    particles.timeScale = 0.5;
    step(40);
    // The burst left y at 99, and 40 ms at half time take off 20. With a scale of 0 the next 40 ms
    // still take off 1. Age ignores the scale: 1 + 40 + 40 + 20 = 101 ms passes the lifeTime of
    // 100.
    EXPECT_DOUBLE_EQ(p->node->y, 79);
    particles.timeScale = 0;
    step(40);
    EXPECT_DOUBLE_EQ(p->node->y, 78);
    step(20);
    EXPECT_TRUE(p->node->isRemoved());
}

TEST_F(KWParticlesTest, FrozenTimeCostsNoLife) {
    const auto p = burst({.velocityStart = 100, .lifeTime = 100});
    particles.Freeze();
    step(500);
    // The application's own suspension neither restarts the freeze nor lifts it.
    host.send(SystemEventType::ApplicationSuspend);
    host.send(SystemEventType::ApplicationResume);
    particles.StartEmitter("e");
    step(500);
    EXPECT_FALSE(particles.EmitterIsActive("e"));
    EXPECT_EQ(host.timesPrinted("WHILE SYSTEM IS FROZEN"), 1);

    // The frozen 1000 ms count for nothing, so 99 ms more make the age 100 and y = 100 - 0.1 * 100
    // = 90. A particle is still alive when its age equals lifeTime, and the next millisecond ends
    // it.
    particles.WakeUp();
    step(99);
    EXPECT_DOUBLE_EQ(p->node->y, 90);
    EXPECT_FALSE(p->node->isRemoved());
    step(1);
    EXPECT_TRUE(p->node->isRemoved());

    host.send(SystemEventType::ApplicationSuspend);
    EXPECT_EQ(particles.gSystemFrozen(), FrozenState::BySystem);
    host.send(SystemEventType::ApplicationResume);
    EXPECT_EQ(particles.gSystemFrozen(), FrozenState::Running);
}

TEST_F(KWParticlesTest, GoingOutEndsAParticleUnlessItLoopsOrHasAFloor) {
    const struct {
        const char* what;
        ParticleProperties properties;
        bool ends;
    } cases[] = {
        {"fade", {.fadeOutSpeed = -5, .fadeOutDelay = 100}, true},
        {"shrink", {.scaleOutSpeed = -5, .scaleOutDelay = 100}, true},
        {"floor", {.alphaMin = 0.3, .fadeOutSpeed = -5}, false},
        {"fade loop", {.fadeOutSpeed = -5, .fadeLoop = true}, false},
        {"scale loop", {.scaleOutSpeed = -5, .scaleLoop = true}, false},
    };
    for (const auto& [what, properties, ends] : cases) {
        const auto p = burst(properties);
        // The age is now 281 ms. A value of 1 falling by 5 a second from 100 ms on reaches 0 at
        // 300 ms, so the two further steps, to 301 ms, carry it over the end.
        step(10, 28);
        EXPECT_FALSE(p->node->isRemoved()) << what;
        step(10, 2);
        EXPECT_EQ(p->node->isRemoved(), ends) << what;
    }
}

TEST_F(KWParticlesTest, OpacityPulsesWhileScaleAndColourStopAtTheirLimits) {
    particles.GetEmitter("e")->alpha = 0.5;
    const auto p = burst({.colorChange = {-60, -1200, 100},
                          .alphaStart = 0.2,
                          .fadeInSpeed = 4,
                          .fadeOutSpeed = -8,
                          .fadeOutDelay = 150,
                          .fadeLoop = true,
                          .scaleInSpeed = 10,
                          .scaleMax = 2});
    // The first step left 0.204. Fading in adds 0.004 * 50 = 0.2 a step; once the age passes 150
    // ms, fading out takes off 0.4. The fall from 0.204 stops at 0.2, where alphaStart lies, and
    // the loop turns upwards again. The emitter's alpha of 0.5 halves what the node shows.
    for (const double alfa : {0.404, 0.604, 0.204, 0.2, 0.4}) {
        step(50);
        EXPECT_NEAR(p->node->alpha, alfa / 2, 1e-9);
    }
    EXPECT_EQ(p->node->xScale, 2);
    // The age is 1 + 5 * 50 = 251 ms. Red loses 0.06 per ms, while green would fall by about 301
    // and is held at 0, and blue cannot rise above 255.
    EXPECT_NEAR(p->currColor.r, 255 - 0.06 * 251, 1e-9);
    EXPECT_EQ(dynamic_cast<Image&>(*p->node).fillColor(), Color::bytes(p->currColor.r, 0, 255));
}

TEST_F(KWParticlesTest, RandomMotionTurnsWithoutChangingSpeed) {
    // The heading starts from the rotation, which here is not the direction of flight.
    ParticleProperties wanderer = {.velocityStart = 100,
                                   .rotationStart = 80,
                                   .randomMotionMode = RandomMotion::Smooth,
                                   .randomMotionInterval = 50,
                                   .randomMotionAmount = 40};
    const auto smooth = burst(wanderer);
    // One step covers an eighth of the way to the drawn direction: if nextRandomDir is 96, the
    // heading is 82.
    EXPECT_NEAR(headingOf(smooth->speed), 80 + (smooth->nextRandomDir - 80) / 8, 1e-9);

    wanderer.randomMotionMode = RandomMotion::Abrupt;
    const auto abrupt = burst(wanderer);
    const Vec2 first = abrupt->speed;
    // An amount of 40 spreads 20 to either side of the starting 80.
    EXPECT_NEAR(headingOf(first), 80, 20);
    step(50);
    // A direction holds for the full 50 ms interval and changes once that is exceeded.
    EXPECT_EQ(abrupt->speed, first);
    step(1);
    EXPECT_NE(abrupt->speed, first);
    EXPECT_NEAR(abrupt->speed.length(), 0.1, 1e-12);
}

TEST_F(KWParticlesTest, TheDrawAreaIsOnTheScreenAndHandlesOneAxisAFrame) {
    const auto group = stage().root().add<Group>();
    group->setPosition(1000, 0);
    group->insert(particles.GetEmitter("e"));
    // The area is in screen coordinates, so inside the group at x 1000 its right edge lies at 110.
    const auto p =
        burst({.bounceX = true, .bounciness = 0.5, .drawArea = Bounds{1000, 0, 1110, 110}});
    p->speed = {2, 2};
    step(10);
    // Both axes pass 110 in this step, as each moves 2 * 10 = 20. The bounce in x uses up the
    // frame, bringing x back to 100 and the speed to 2 * -0.5 = -1. Leaving through y, which has
    // no bounce, ends the particle a frame later.
    EXPECT_THAT(p->node->position(), IsNear(100, 120));
    EXPECT_THAT(p->speed, IsNear(-1, 2));
    EXPECT_FALSE(p->node->isRemoved());
    step(10);
    EXPECT_TRUE(p->node->isRemoved());
}

TEST_F(KWParticlesTest, SlotsAreReusedFromTheLowestAndTheMarkFalls) {
    burst({}, 4);
    const auto third = particles.GetParticle(3);
    particles.DeleteParticle(2);
    particles.GetParticle(4)->node->removeSelf();
    step(10);
    // Slot 2 is empty but slot 3 is in use, so the mark drops from 4 to 3 and no further. The next
    // birth fills slot 2.
    EXPECT_EQ(particles.GetMaxParticles(), 3);

    particles.ChangeEmissionRate("e", "t", 1);
    particles.StartEmitter("e", true);
    step(10);
    EXPECT_EQ(particles.GetParticle(3), third);
    EXPECT_EQ(live().size(), 3u);
    particles.ClearParticles("other");
    // The update in which all three end still reports them in the count, and the mark stops at 1
    // until ClearParticles() is called.
    step(5000);
    EXPECT_EQ(particles.CountParticles(), 3);
    EXPECT_EQ(particles.GetMaxParticles(), 1);
    EXPECT_EQ(stage().root().numChildren(), 1);
    particles.ClearParticles();
    EXPECT_EQ(particles.GetMaxParticles(), 0);
}

TEST_F(KWParticlesTest, OnlyParticlesBornWithAListenerReportTheirEnd) {
    burst({.lifeTime = 10});
    std::vector<int> slots, heardEverywhere;
    particles.SetEmitterListener("e", [&](const ParticleKilledEvent& event) {
        slots.push_back(event.particleIndex);
        EXPECT_EQ(event.typeName + event.emitterName, "te");
        // The slot is still filled while the listener runs, so the particle can be looked up by
        // its index.
        EXPECT_EQ(particles.GetParticle(event.particleIndex)->node->x, event.x);
    });
    globalEvents<ParticleKilledEvent>().listen(
        [&](const ParticleKilledEvent& event) { heardEverywhere.push_back(event.particleIndex); });
    particles.StartEmitter("e", true);
    step(1);
    step(10);
    EXPECT_THAT(slots, ElementsAre(2));
    EXPECT_THAT(heardEverywhere, ElementsAre(2));
}

TEST_F(KWParticlesTest, AListenerMayDeleteEverythingInMidUpdate) {
    // CleanUp() comes last because it also removes emitter "e", which the next round's attach()
    // would need.
    const std::function<void()> deletions[] = {
        [&] { particles.DeleteParticle(1), particles.DeleteParticle(3); },
        [&] { particles.ClearParticles(); },
        [&] { particles.DeleteParticleType("t"); },
        [&] { particles.CleanUp(); },
    };
    for (const auto& deletion : deletions) {
        particles.SetEmitterListener("e", [&](const ParticleKilledEvent&) { deletion(); });
        burst({.lifeTime = 10}, 5);
        step(10);
        EXPECT_TRUE(live().empty());
    }
    host.advance(100);
    EXPECT_EQ(stage().root().numChildren(), 0);
}

TEST_F(KWParticlesTest, AfterACleanUpNothingRunsAndTheClockStartsAfresh) {
    particles.StartAutoUpdate();
    particles.CreateFXField("f");
    attach({}, 100);
    particles.StartEmitter("e");
    host.advance(200);
    EXPECT_NEAR(particles.CountParticles(), 20, 1);

    particles.CleanUp();
    host.advance(5000);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
    EXPECT_EQ(stage().liveNodeCount(), 0);

    particles.CreateEmitter("e");
    attach({}, 2000);
    particles.StartEmitter("e");
    // Without a fresh clock, 500 ms at 2000 a second would owe 1000 particles. The first update
    // after a clean-up counts as 1 ms, which gives 2.
    step(500);
    EXPECT_EQ(particles.CountParticles(), 2);
}

}  // namespace
}  // namespace kw::test
