/*
 * Checks the physics helpers: mass and scaling of body parts, groups that pass their movement on
 * to their members, tweens of velocities and groups, and an entity driven by notifications. The
 * body part functions return new parts from plain values. The tween and entity tests start
 * something and then advance the host, because the results appear only as time passes.
 */
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/kits/physics/KWEntity.h"
#include "kwlibrary/kits/physics/KWGeometryAndPhysics.h"
#include "kwlibrary/kits/physics/KWPhysicsGroup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw {
namespace {

using namespace KWGeometryAndPhysics;
using PhysicsKitTest = test::LibraryTest;

TEST_F(PhysicsKitTest, MassIsSharedOutAndMirroredShapesKeepTheirWinding) {
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Both squares have the same area, so the mass of 10 is shared by density, 1 to 3. An empty
    // list has nothing to carry the mass and throws.
    const BodyParts parts =
        setBodyMass(10, {{.shape = square, .density = 0.01}, {.shape = square, .density = 0.03}});
    EXPECT_DOUBLE_EQ(getPartMass(parts[0]), 2.5);
    EXPECT_DOUBLE_EQ(getPartMass(parts[1]), 7.5);
    EXPECT_THROW(static_cast<void>(setBodyMass(10, {})), Error);

    const BodyParts scaled = scaleBodyDimensions(-1, 1, -2, {{.shape = square}, {.radius = 3}});
    // Mirroring one axis would reverse the winding, so the points are also listed backwards. A
    // negative radius scale counts by its size: 3 * 2 = 6.
    EXPECT_EQ(scaled[0].shape, (std::vector<Vec2>{{0, 10}, {-10, 10}, {-10, 0}, {0, 0}}));
    EXPECT_EQ(scaled[1].radius, 6);
}

TEST_F(PhysicsKitTest, APhysicsGroupMovesItsMembersAndNotItself) {
    const auto group = stage().root().insert(KWPhysicsGroup::newGroup());
    const auto early = group->add<Rect>({.x = 100, .width = 2, .height = 2});
    group->setX(50);
    const auto late = group->add<Rect>({.x = 100, .width = 2, .height = 2});
    // Members move by the difference, 20 - 50 = -30. The early one goes from 150 to 120, and the
    // late one, which missed the first move, from 100 to 70. The content centre equals x because
    // the group's own transform stays put.
    group->setX(20);

    EXPECT_EQ(early->x, 120);
    EXPECT_EQ(early->contentBounds().center().x, 120);
    EXPECT_EQ(late->x, 70);
}

TEST_F(PhysicsKitTest, ATweenReachesTheVelocityOfABody) {
    const auto ball = stage().root().add<Circle>({.radius = 5});
    const Body& body = physics().addBody(*ball, {.properties = {.gravityScale = 0}});
    physics().start();

    KWTransitionImproved::shared().to(*ball, {.time = 100, .vx = 60});
    host.advance(1100);
    EXPECT_NEAR(body.linearVelocity().x, 60, 0.01);
    // The ball covers 60 in the second after the tween and roughly 3 while it speeds up.
    EXPECT_NEAR(ball->x, 63, 3);
}

TEST_F(PhysicsKitTest, AnEntityFollowsTheGamesNotificationsWithoutRecursing) {
    std::string story;
    KWEntity entity({.onInit =
                         [&](KWEntity& self) {
                             story += "init ";
                             // The handlers call init() and finish() on the entity that is running
                             // them, and each word must still appear once per event.
                             self.init();
                             self.startTimer(100, [&] { story += "ring "; });
                         },
                     .onFinish =
                         [&](KWEntity& self) {
                             story += "finish ";
                             self.finish();
                         }});
    const auto postAndWait = [this](std::string_view name, double time) {
        KWNotification::shared().notify(name);
        host.advance(time);
    };

    entity.init();
    // The pause outlasts the 100 ms timer, which does not ring. The restart finishes the entity
    // and begins it again with a new timer, and that one rings. After the game over, a restart no
    // longer revives the entity.
    postAndWait(KWEntity::kPauseNotification, 500);
    postAndWait(KWEntity::kRestartNotification, 150);
    postAndWait(KWEntity::kGameOverNotification, 0);
    postAndWait(KWEntity::kRestartNotification, 150);
    EXPECT_EQ(story, "init finish init ring finish ");
}

TEST_F(PhysicsKitTest, ATweenOfAPhysicsGroupReachesItsMembers) {
    const auto group = stage().root().insert(KWPhysicsGroup::newGroup());
    const auto member = group->add<Rect>({});
    KWTransitionImproved::shared().to(*group, {.time = 100, .y = 40});
    host.advance(200);
    EXPECT_NEAR(member->y, 40, 1e-9);
    // The group's own origin has not moved, so the members alone carry the 40.
    EXPECT_EQ(group->localToContent({}), Vec2{});
}

}  // namespace
}  // namespace kw
