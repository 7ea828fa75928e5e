/*
 * Checks when an emitter gives birth, where its particles appear, and what it does with its
 * target, its sounds and its console messages. A type is attached with a rate, a duration and a
 * delay; StartEmitter() begins a run, and each update then turns elapsed time into births. With a
 * true second argument the run is a single burst, and the rate is the number of particles. Long
 * lifetimes keep particles from dying where a test reads the live count as the number of births.
 */
#include "ParticlesTest.h"
#include "platform/audio/Audio.h"

namespace kw::test {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

using ParticleEmitterTest = ParticlesTest;

TEST_F(ParticleEmitterTest, CarriesTheFractionItOwesFromFrameToFrame) {
    attach({.lifeTime = kLong}, 30);
    particles.StartEmitter("e");
    const auto& owed = particles.GetEmitter("e")->attachments().front().particlesToEmit;
    // Each 20 ms at 30 a second owe 0.6 of a particle. The sums 0.6, 1.2, 1.8, 2.4, 3.0 and 3.6
    // give the whole numbers listed, and the last leaves 0.6 owed.
    for (const int total : {0, 1, 1, 2, 3, 3}) {
        step(20);
        EXPECT_EQ(particles.CountParticles(), total);
    }
    particles.ChangeEmissionRate("e", "t", 30);
    EXPECT_NEAR(owed, 0.6, 1e-9);
    // Changing the rate kept the 0.6, so 6 + 44 steps of 20 ms make exactly one second and 30
    // births. Restarting, by contrast, drops the fraction.
    step(20, 44);
    EXPECT_EQ(particles.CountParticles(), 30);

    step(20);
    particles.StartEmitter("e");
    EXPECT_EQ(owed, 0);
}

TEST_F(ParticleEmitterTest, ARunWaitsEmitsAndThenStopsOrLoops) {
    attach({.lifeTime = kLong}, 100, 50, 30);
    particles.StartEmitter("e");
    particles.CreateParticleType("late", ParticleProperties{.text = "late"});
    // A type attached after the start does not join the current run. Otherwise its rate of 1000
    // without a delay would show in the first steps.
    particles.AttachParticleType("e", "late", 1000, 10, 0);
    step(10, 3);
    EXPECT_EQ(particles.CountParticles(), 0);
    step(10, 20);
    // Each emitting step of 10 ms gives one particle, and six steps emit, one more than 50 / 10.
    EXPECT_EQ(particles.CountParticles(), 6);
    EXPECT_EQ(particles.CountEmitters(true), 0);

    particles.DetachParticleTypes("e", "late");
    particles.GetEmitter("e")->loop = true;
    particles.StartEmitter("e", true);
    step(10, 12);
    // A looping burst waits out its delay again each time. Twelve steps hold three rounds of four
    // steps, so 3 * 100 particles join the earlier 6.
    EXPECT_EQ(particles.CountParticles(), 306);
    EXPECT_EQ(particles.CountEmitters(true), 1);
}

TEST_F(ParticleEmitterTest, OneThatDeletesItselfDoesNotCostTheNextItsTurn) {
    attach({}, 20);
    particles.GetEmitter("e")->autoDestroy = true;
    particles.CreateEmitter("next", {.x = 50, .y = 50});
    particles.AttachParticleType("next", "t", 29, kLong, 0);
    particles.StartEmitter("e", true);
    particles.StartEmitter("next", true);
    step(10);
    EXPECT_THAT(particles.Emitters().names(), ElementsAre("next"));
    // "e" is destroyed during the very update in which "next" must still emit: 20 + 29 = 49.
    // Particles outlive their emitter and can still be cleared by its name.
    EXPECT_EQ(live().size(), 49u);
    particles.ClearParticles("e");
    EXPECT_EQ(live().size(), 29u);
}

TEST_F(ParticleEmitterTest, FollowsItsTargetWhileItRunsAndOutlivesIt) {
    const auto ship = stage().root().add<Group>();
    ship->setScale(2);
    const auto target = ship->add<Group>();
    target->setPosition(10, 20);
    target->rotation = 30;
    attach({}, 10);
    particles.SetEmitterTarget("e", {.FollowTarget = target,
                                     .followRotation = true,
                                     .followRotationOffset = 180,
                                     .xOffset = 5});
    const auto emitter = particles.GetEmitter("e");
    step(10);
    // The target has no effect until the emitter runs.
    EXPECT_EQ(emitter->x, 100);

    particles.StartEmitter("e");
    step(10);
    ship->removeSelf();
    step(10);
    // The offset is added in the target's parent and scaled with it: (10 + 5) * 2 = 30 and 20 * 2
    // = 40. The emitter keeps this last place after the target has gone.
    EXPECT_THAT(emitter->position(), IsNear(30, 40));
    EXPECT_EQ(emitter->rotation, 210);

    // An emitter whose node is taken off the stage ends its run, although its duration is far from
    // over.
    emitter->removeSelf();
    step(200);
    EXPECT_FALSE(particles.EmitterIsActive("e"));
}

TEST_F(ParticleEmitterTest, ACustomShapeEmitsAlongItsSegmentsAtRightAngles) {
    const auto holder = stage().root().add<Group>();
    holder->setPosition(20, 0);
    holder->insert(particles.GetEmitter("e"));
    particles.SetEmitterScale("e", 2);

    // The numbers are pairs of length and angle, and the unpaired 7 adds no segment. At scale 2
    // the first segment runs right from 100 to 140, and the second runs down from there, from 100
    // to 120. Positions are relative to the holder, so its 20 does not appear.
    particles.DefineEmissionShape("e", {.lines = {20, 0, 10, 90, 7}});
    burst({}, 60);
    int onSecond = 0;
    for (const auto& p : live()) {
        const bool isOnSecond = p->node->rotation == 90;
        onSecond += isOnSecond;
        EXPECT_NEAR(p->node->x, isOnSecond ? 140 : 120, isOnSecond ? 1e-9 : 20);
        EXPECT_NEAR(p->node->y, isOnSecond ? 110 : 100, isOnSecond ? 10 : 1e-9);
    }
    EXPECT_NEAR(onSecond, 30, 20);

    particles.DefineEmissionShape(
        "e", {.lines = {20, 90, 10, 0}, .useEmitterRotation = true, .cornersOnly = true});
    burst({}, 20);
    for (const auto& p : live()) {
        // With cornersOnly, births happen where a segment starts: at the emitter and at 100 + 20 *
        // 2 = 140. The end of the last segment, at 120, 140, is not used.
        EXPECT_THAT(p->node->position(), AnyOf(IsNear(100, 100), IsNear(100, 140)));
        EXPECT_EQ(p->node->rotation, 0);
    }
}

TEST_F(ParticleEmitterTest, PlaysItsSoundOnceARunAndItsTypesAtEachBirth) {
    const SoundHandle music = audio().loadSound("assets/Sounds/mus_maintheme_tovalo.mp3");
    attach({.sounds = {music}, .soundProps = {.channel = 5}}, 10);
    particles.SetEmitterSound("e", {.sound = music, .soundDelay = 50, .autoStop = true});
    particles.StartEmitter("e");
    // After 50 ms the emitter's sound is still within its delay and half a particle is owed. At
    // 100 ms the first birth plays the type's sound on channel 5.
    step(50);
    EXPECT_FALSE(audio().isChannelPlaying(1) || audio().isChannelPlaying(5));
    step(50);
    EXPECT_TRUE(audio().isChannelPlaying(1) && audio().isChannelPlaying(5));

    for (const bool keepSound : {true, false}) {
        // Detaching stops the emitter, and autoStop silences its sound. keepSound decides whether
        // the sound remains set for the next run.
        particles.DetachParticleTypes("e", "", keepSound);
        EXPECT_FALSE(audio().isChannelPlaying(1));
        attach({}, 1);
        particles.StartEmitter("e");
        step(60);
        EXPECT_EQ(audio().isChannelPlaying(1), keepSound);
    }
}

TEST_F(ParticleEmitterTest, RefusalsAlwaysPrintAndNotesOnlyWhenDebugging) {
    attach({}, 1);
    particles.CreateEmitter("e", {.x = 7});
    particles.AttachParticleType("e", "t", 1, 1, 0);
    particles.StartEmitter("x");
    particles.EnableFXField("x", true);
    particles.EnableDebug(true);
    particles.SetParticleProperty("t", "lifeTime", 5);
    particles.DetachParticleTypes("e");
    EXPECT_EQ(particles.GetEmitter("e")->x, 100);
    // Lines must match in full and in order. The fourth one appears although debugging is still
    // off at that call, so the arrow does not mark debug output. The method names inside the
    // messages are part of the expected text, even where they differ from the method called.
    EXPECT_THAT(
        host.consoleLines,
        ElementsAre(
            "!!! Particles.CreateEmitter(): EMITTER 'e' NOT CREATED - (ALREADY EXISTS)! NAME MUST "
            "BE UNIQUE.",
            "!!! Particles.AddParticleType(): PARTICLE TYPE 't' ALREADY ATTACHED TO EMITTER 'e'.",
            "!!! Particles.StartEmitter(): EMITTER 'x' NOT FOUND!",
            "--> Particles.EnableFXField(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.",
            "--> Particles.SetParticleProperty(): SET t.lifeTime (number).",
            "--> Particles.StopEmitter(): EMITTER 'e' STOPPED.",
            "--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER 'e'.",
            "--> Particles.RemoveParticleType(): REMOVED 1 PARTICLE TYPE(S) FROM EMITTER 'e'."));
}

}  // namespace
}  // namespace kw::test
