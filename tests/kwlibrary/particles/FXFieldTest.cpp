/*
 * Sends particles through force fields and checks the speed each mode gives them, which fields
 * announce an entry or a departure, and what happens when a listener deletes something in the
 * middle of a step. Time advances by explicit steps, and listeners append to one shared log, so
 * the order of events is part of each expectation.
 */
#include "ParticlesTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class FXFieldTest : public ParticlesTest {
protected:
    /// A field that does nothing, on the way of `fly`.
    void addListenedField(const std::string& name, double x, std::function<void()> then = {}) {
        // A strength of 0 leaves the flight straight, so the places are easy to work out: with
        // radius 20, a field at 150 covers 130 to 170.
        particles.CreateFXField(name, {.x = x, .y = 100, .strength = 0, .radius = 20});
        particles.AddFXListener(name, [this, then](const FXEvent& event) {
            log.push_back(concat(event.phase == FXPhase::Enter ? "enter " : "leave ", event.name));
            if (then) then();
        });
    }

    /// To the right from 100, 100, a unit to a millisecond.
    void fly() { burst({.velocityStart = 1000, .directionStart = 90}); }

    std::vector<std::string> log;
};

TEST_F(FXFieldTest, EachModeChangesTheSpeedInItsOwnWay) {
    // The particle arrives at 100, 100, where a field at `center` has half of its strength.
    const Vec2 center = {130, 140};
    // The offset (30, 40) is a distance of 50, half of the radius 100. Attraction adds (0.3, 0.4)
    // along it, but nothing when the centre is as near as 110, 110. A radius of 50.001 still
    // reaches the particle and 49 does not.
    const struct {
        FXFieldDef field;
        Vec2 speed;
    } cases[] = {
        {{FXMode::Attract, center.x, center.y, 30, 100}, {0.5, 0.3}},
        {{FXMode::Attract, 110, 110, 30, 100}, {0.2, -0.1}},
        {{FXMode::Repel, center.x, center.y, 30, 100}, {-0.06, -0.04}},
        {{FXMode::Push, center.x, center.y, 300, 100}, {0.28, -0.09}},
        {{FXMode::SetVelocity, center.x, center.y, 300, 50.001}, {0.3, 0}},
        {{FXMode::SetVelocity, center.x, center.y, 300, 49}, {0.2, -0.1}},
        {{.mode = FXMode::SetVelocity, .x = 100, .y = 100, .fxID = 2}, {0.2, -0.1}},
    };
    for (const auto& [field, speed] : cases) {
        const auto p = burst({.bounciness = 0.5});
        // At 0.2, -0.1 for 10 ms the particle moves from 98, 101 to exactly 100, 100, where the
        // field is judged. The position expected afterwards uses the new speed for the whole step.
        p->node->setPosition(98, 101);
        p->speed = {0.2, -0.1};
        particles.CreateFXField("f", field);
        particles.GetFXField("f")->rotation = 90;
        step(10);
        EXPECT_THAT(p->speed, IsNear(speed.x, speed.y));
        EXPECT_THAT(p->node->position(), IsNear(98 + speed.x * 10, 101 + speed.y * 10));
        particles.DeleteFXField("f");
    }
}

TEST_F(FXFieldTest, OverlappingFieldsGiveOneEnterAndOneLeave) {
    addListenedField("near", 150);
    addListenedField("far", 170);
    addListenedField("off", 250);
    particles.EnableFXField("off", false);
    fly();
    step(5, 40);
    // The fields cover 130 to 170 and 150 to 190, so the particle is inside one or the other
    // without a gap. The disabled field stays silent although the flight crosses it.
    EXPECT_THAT(log, ElementsAre("enter near", "leave far"));
}

TEST_F(FXFieldTest, AKillingFieldAnnouncesAParticleBeforeItEndsIt) {
    addListenedField("pit", 150);
    particles.GetFXField("pit")->mode = FXMode::Kill;
    particles.SetEmitterListener("e", [&](const ParticleKilledEvent& event) {
        log.push_back(concat("killed at ", event.x));
    });
    fly();
    step(10, 10);
    // The pit begins at 130, so at 131 the particle has just come inside.
    EXPECT_THAT(log, ElementsAre("enter pit", "killed at 131"));
}

TEST_F(FXFieldTest, ListenersMayDeleteTheFieldOrTheParticle) {
    // The field goes while its own event is being delivered, so no departure follows. The second
    // and third fields share one place, and the particle deleted by the second is not announced to
    // the third.
    addListenedField("first", 150, [&] { particles.DeleteFXField("first"); });
    addListenedField("second", 200, [&] { particles.DeleteParticle(1); });
    addListenedField("third", 200);
    fly();
    step(5, 40);
    EXPECT_THAT(log, ElementsAre("enter first", "enter second"));
    EXPECT_TRUE(live().empty());
}

}  // namespace
}  // namespace kw::test
