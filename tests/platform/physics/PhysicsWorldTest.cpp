/*
 * Runs a physics world on the test's clock and checks what it does to scene nodes. Each test adds
 * rectangles to the stage, gives them bodies, advances `host` and reads the results back from the
 * nodes. Control also goes the other way: moving or removing a node has to reach its body, even
 * while the world sleeps. The crate and floor helpers fix the sizes from which the expected
 * positions follow.
 */
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TouchJoint.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"

namespace kw {
namespace {

using ::testing::ElementsAre;

class PhysicsWorldTest : public test::EngineTest {
protected:
    PhysicsWorldTest() { physics().start(); }

    /// One metre square, which at the default density is one kilogram.
    static Ref<Rect> addCrate(Vec2 position, const BodyDef& def = {}) {
        auto crate = stage().root().add<Rect>(
            {.x = position.x, .y = position.y, .width = kUnitsPerMeter, .height = kUnitsPerMeter});
        physics().addBody(*crate, def);
        return crate;
    }

    /// Its top lies at y = 200.
    static Ref<Rect> addFloor(const BodyPart& part = {}) {
        auto floor = stage().root().add<Rect>({.y = 210, .width = 1000, .height = 20});
        physics().addBody(*floor, {{part}, {.type = BodyType::Static}});
        return floor;
    }
};

TEST_F(PhysicsWorldTest, ABodyFallsComesToRestAndThenCostsNoFrames) {
    const auto floor = addFloor();
    const auto crate = addCrate({0, 0});

    host.advance(500);
    // Half the acceleration times the time squared, with 0.5 seconds fallen. The margin of 3
    // allows for moving in steps.
    EXPECT_NEAR(crate->y, kDefaultGravity.y * kUnitsPerMeter * 0.5 * 0.5 / 2, 3);
    host.advance(5000);
    // The crate's centre rests half its height above the floor: 200 - 15 = 185.
    EXPECT_NEAR(crate->y, 185, 1);
    // A world at rest must stop listening for frames, and removing the floor below has to start it
    // again.
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());

    floor->removeSelf();
    host.advance(1000);
    EXPECT_GT(crate->y, 250);
}

TEST_F(PhysicsWorldTest, SensorsReportWithoutStoppingAndFiltersKeepApart) {
    const auto floor = addFloor({.isSensor = true, .filter = {.categoryBits = 2}});
    const auto heard = addCrate({0, 150});
    // Its mask 1 shares no bit with the floor's category 2, so the pair makes no contact and the
    // floor reports just the other crate.
    const auto filtered = addCrate({100, 150}, {{{.filter = {.maskBits = 1}}}});
    std::vector<std::pair<CollisionPhase, Node*>> contacts;
    collisionsOf(*floor).listen(
        [&](const CollisionEvent& event) { contacts.emplace_back(event.phase, event.other); });

    host.advance(2000);
    EXPECT_THAT(contacts, ElementsAre(std::pair(CollisionPhase::Began, heard.get()),
                                      std::pair(CollisionPhase::Ended, heard.get())));
    // The filtered crate fell freely, so equal heights show that the sensor did not slow the
    // other.
    EXPECT_DOUBLE_EQ(heard->y, filtered->y);
}

TEST_F(PhysicsWorldTest, AContactListenerMayRemoveAndAddBodies) {
    // Weak, so that these variables do not keep the nodes alive and the check below can see them
    // gone.
    const Weak<Rect> floor = addFloor();
    const Weak<Rect> crate = addCrate({0, 180});
    collisionsOf(*crate).listen([&](const CollisionEvent&) {
        floor->removeSelf();
        crate->removeSelf();
        addCrate({0, 0});
    });

    host.advance(1000);
    EXPECT_FALSE(floor || crate);
    // The crate added by the listener is the one left; a second call of the listener would have
    // made it two.
    EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(PhysicsWorldTest, ImpulsesPushAndJointsPullUntilTheyLetGo) {
    physics().setGravity({});
    const auto crate = addCrate({0, 0});
    Body& body = *crate->component<Body>();
    body.applyLinearImpulse({2, 0}, crate->position());
    // The crate weighs one kilogram, so an impulse of 2 gives 2 metres per second.
    EXPECT_NEAR(body.linearVelocity().x, 2 * kUnitsPerMeter, 0.01);

    const auto joint = body.newTouchJoint(crate->position());
    joint->setTargetPoint({100, 50});
    host.advance(2000);
    EXPECT_NEAR((crate->position() - Vec2{100, 50}).length(), 0, 1);

    crate->removeSelf();
    // The joint outlives its body here, and a call on it must do no harm.
    joint->setTargetPoint({0, 0});
    host.advance(100);
    EXPECT_TRUE(joint->isRemoved());
}

TEST_F(PhysicsWorldTest, MovingANodeWakesASleepingWorld) {
    const auto floor = addFloor();
    const auto crate = addCrate({0, 180});
    host.advance(4000);
    // Writes to the node and not to the body, after a wait long enough for the world to fall
    // asleep.
    crate->y = 100;
    host.advance(4000);
    EXPECT_NEAR(crate->y, 185, 1);
    floor->y += 100;
    host.advance(4000);
    EXPECT_NEAR(crate->y, 285, 1);
}

TEST_F(PhysicsWorldTest, AForceLastsOneFrameAndAPauseHoldsEverything) {
    const auto crate = addCrate({0, 0}, {.properties = {.gravityScale = 0}});
    Body& body = *crate->component<Body>();
    // At 60 frames a second, a force of 60 on one kilogram for one frame gives 1 metre per second.
    // Lasting all 30 frames, it would give 30.
    body.applyForce({60, 0}, crate->position());
    body.setAngularVelocity(90);
    host.advanceFrames(30);
    physics().pause();
    host.advance(1000);
    EXPECT_NEAR(body.linearVelocity().x, kUnitsPerMeter, 0.01);
    // 90 degrees a second for 30 frames is 45, and the second spent paused adds nothing.
    EXPECT_NEAR(crate->rotation, 45, 0.1);
}

TEST_F(PhysicsWorldTest, OddInputIsRefusedOrMadeHarmless) {
    const auto point = stage().root().add<Group>();
    Body& body = physics().addBody(*point, {{{.density = 0}}});
    EXPECT_EQ(body.mass(), 1);
    // Two points enclose no area. The refused body must not be counted, as the check on
    // `bodyCount` shows.
    EXPECT_THROW(physics().addBody(*point, {{{.shape = {{0, 0}, {1, 1}}}}}), Error);
    EXPECT_THROW(body.setLinearVelocity({NAN, 0}), Error);
    EXPECT_EQ(physics().bodyCount(), 1);
    // The node's broken position must not reach the body; the body's own x, still 0, is written
    // back.
    point->x = NAN;
    host.advance(100);
    EXPECT_EQ(point->x, 0);
}

}  // namespace
}  // namespace kw
