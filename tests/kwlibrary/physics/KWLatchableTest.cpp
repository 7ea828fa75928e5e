/*
 * Drags a latchable object by simulated touches and checks which latch it settles on and which
 * callbacks run. The fixture starts the physics world before it creates and starts the plug, and
 * addLatch() places sensor bodies that the plug can overlap. Letting go over a suitable latch
 * calls onLatch at once and begins a travel, and onDidLatch follows when the travel ends. Both
 * callbacks append to one list, so the tests can check their order as well as their number.
 */
#include "kwlibrary/kits/physics/KWLatchable.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw {
namespace {

using ::testing::ElementsAre;

class KWLatchableTest : public test::LibraryTest {
protected:
    KWLatchableTest() {
        physics().start();
        const auto record = [this](const char* step) {
            return [this, step](KWLatchable&, Node*) { steps.emplace_back(step); };
        };
        plug = stage().root().insert(KWLatchable::create({.latchesTo = {"socket"},
                                                          .width = 60,
                                                          .height = 60,
                                                          .onLatch = record("latch"),
                                                          .onDidLatch = record("did latch")}));
        plug->setPosition(50, 50);
        plug->gameObject_start(true);
    }

    static Ref<Rect> addLatch(Vec2 position, const std::string& type = "socket") {
        auto latch =
            stage().root().add<Rect>({.x = position.x, .y = position.y, .width = 10, .height = 10});
        latch->addComponent(make<Latch>(type));
        // A static sensor reports overlap without pushing the plug away.
        physics().addBody(*latch, {{{.isSensor = true}}, {.type = BodyType::Static}});
        return latch;
    }

    void dropAt(Vec2 point) {
        // The plug's position serves as a touch point, which holds only while its parent is the
        // unmoved root.
        host.touchDown(plug->position());
        host.touchMove(point);
        // The plug needs time to reach the finger before it is let go.
        host.advance(500);
        host.touchUp(point);
    }

    double distanceTo(Vec2 point) const { return (plug->position() - point).length(); }

    Ref<KWLatchable> plug;
    std::vector<std::string> steps;
};

TEST_F(KWLatchableTest, IsPulledToTheNearestFreeLatchOfItsKind) {
    // All four latches lie under the 60 by 60 plug dropped at 200, 100. The one 2 away is of
    // another kind and the one 5 away is full, so the choice is between 220, at distance 20, and
    // 175, 110, at about 27.
    addLatch({202, 100}, "other");
    addLatch({195, 100})->component<Latch>()->latchFull = true;
    const auto nearest = addLatch({220, 100});
    addLatch({175, 110});

    dropAt({200, 100});
    EXPECT_LT(distanceTo({200, 100}), 1);
    // At this point the plug has been promised to its latch but has not yet travelled.
    EXPECT_THAT(steps, ElementsAre("latch"));

    host.advance(1000);
    EXPECT_EQ(plug->currentLatch(), nearest.get());
    EXPECT_LT(distanceTo(nearest->position()), 1);
    EXPECT_THAT(steps, ElementsAre("latch", "did latch"));
}

TEST_F(KWLatchableTest, DroppedOverNothingItStaysOrReturnsToItsLatch) {
    const auto home = addLatch({300, 200});
    dropAt({100, 100});
    host.advance(1000);
    EXPECT_LT(distanceTo({100, 100}), 1);
    EXPECT_TRUE(steps.empty());

    plug->latchTo(home.get());
    host.advance(1000);
    // No latch is in reach here, so the plug goes back to the one it already holds.
    dropAt({100, 100});
    host.advance(1000);
    EXPECT_LT(distanceTo(home->position()), 1);
}

TEST_F(KWLatchableTest, ATravelEndsWhenItsLatchGoesButNotAfterAStop) {
    const auto latch = addLatch({300, 200});
    plug->latchTo(latch.get());
    latch->removeSelf();
    host.advance(100);
    // Losing the latch ends the travel early, and the end is still reported.
    EXPECT_THAT(steps, ElementsAre("latch", "did latch"));

    plug->latchTo(addLatch({50, 50}).get());
    // Stopping cancels the travel, so the second "latch" gets no "did latch".
    plug->gameObject_stop();
    host.advance(1000);
    EXPECT_THAT(steps, ElementsAre("latch", "did latch", "latch"));
}

TEST_F(KWLatchableTest, FollowsTheFingerInAMovedGroupUntilItsControlsGoOff) {
    const auto table = stage().root().add<Group>();
    table->setPosition(30, 20);
    table->insert(plug);
    // The plug is at 50, 50 inside the table, which is 80, 70 on the screen. Moving the finger to
    // 230, 120 therefore means 200, 100 in the table.
    host.touchDown({80, 70});
    host.touchMove({230, 120});
    host.advance(300);
    EXPECT_LT(distanceTo({200, 100}), 1);

    plug->setLatchControlsActive(false);
    // The finger is still down, yet with the controls off its movement no longer reaches the plug.
    host.touchMove({300, 200});
    host.advance(300);
    EXPECT_LT(distanceTo({200, 100}), 1);
}

}  // namespace
}  // namespace kw
