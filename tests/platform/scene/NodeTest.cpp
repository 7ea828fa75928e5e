/*
 * Checks the tree of nodes: the order of children, the way from local to content coordinates, and
 * above all removal. Callbacks remove nodes while these are being used, and listeners, components
 * and transitions hold references back to their own node. A removed node is told at once but lives
 * on until a later frame, so the tests look both right after a removal and after time has been
 * advanced. What is told is collected in a log whose order matters.
 */
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transition.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using NodeTest = EngineTest;
using Log = std::vector<std::string>;

// Boxes are placed by their centre unless a test sets an anchor: one at (50, 50) covers 40 to 60
// across and 45 to 55 down.
Ref<Rect> addBox(Group& group, double x = 0, double y = 0) {
    return group.add<Rect>({.x = x, .y = y, .width = 20, .height = 10});
}

/// Runs a function when it is removed.
class Watched : public Group {
public:
    explicit Watched(std::function<void()> call) : call_(std::move(call)) {}

private:
    // Whatever the function throws leaves through here into the removal that is under way.
    void onRemove() override { call_(); }

    std::function<void()> call_;
};

/// Holds its node, as a careless decorator might.
struct Clinging : Component {
    Clinging(Ref<Node> owner, Log& lines) : node(std::move(owner)), log(lines) {}
    void detach() override {
        log.push_back("component");
        Component::detach();
    }

    // Closes a circle when the node owns this component, directly or through a child. detach()
    // does not clear it, so the circle has to be broken from outside.
    Ref<Node> node;
    Log& log;
};

TEST_F(NodeTest, ChildrenKeepTheirOrderThroughInsertionAndReparenting) {
    const auto group = make<Group>();
    const Ref<Node> a = addBox(*group), b = addBox(*group), c = addBox(*group);
    // Places beyond either end are clamped: -5 puts c first, and 99 puts it last again.
    group->insertAt(-5, c);
    EXPECT_THAT(group->children(), ElementsAre(c, a, b));
    group->insertAt(99, group->children().front());
    b->toBack();
    EXPECT_THAT(group->children(), ElementsAre(b, a, c));

    const auto inner = group->add<Group>();
    inner->insert(a);
    EXPECT_EQ(a->parent(), inner.get());
    // Positions count from 1. The group now holds b, c and inner, as inserting a elsewhere took it
    // out.
    EXPECT_EQ(group->positionOf(*c), 2);
    EXPECT_EQ(group->positionOf(*a), std::nullopt);
    // A group cannot be put beneath itself, which would close the tree into a ring.
    EXPECT_THROW(inner->insert(group), Error);
}

TEST_F(NodeTest, BoundsFollowAnchorsScalesAndRotations) {
    const auto group = stage().root().add<Group>();
    group->setPosition(100, 50);
    group->setScale(2, -1);
    const auto box = addBox(*group, 10, 10);
    box->setAnchor(0, 1);
    // The anchor (0, 1) puts the lower left corner at (10, 10), so the box covers 10 to 30 and 0
    // to 10 in its group. Doubled and moved by 100 that is 120 to 160, and flipped around 50 it is
    // 40 to 50.
    EXPECT_EQ(box->contentBounds(), (Bounds{120, 40, 160, 50}));

    box->rotation = 90;
    // Local points are measured from the anchor. A quarter turn takes (20, 0) to (0, 20), which is
    // (10, 30) in the group and (100 + 20, 50 - 30) on the content.
    const Vec2 corner = box->localToContent({20, 0});
    EXPECT_NEAR((corner - Vec2{120, 20}).length(), 0, 1e-9);
    EXPECT_NEAR((box->contentToLocal(corner) - Vec2{20, 0}).length(), 0, 1e-9);
}

TEST_F(NodeTest, AGroupAnchorsAndStretchesItsChildrenAsOneBlock) {
    const auto group = stage().root().add<Group>();
    group->setPosition(100, 100);
    addBox(*group, 50, 50);
    addBox(*group, 70, 60)->isVisible = false;
    group->add<Group>();
    // The hidden box counts, and the empty group does not: its point at (100, 100) would have
    // widened the bounds.
    EXPECT_EQ(group->contentBounds(), (Bounds{140, 145, 180, 165}));

    group->anchorChildren = true;
    group->setAnchor(1, 0);
    // The children's block of 40 by 20 now hangs with its upper right corner at the group's
    // position.
    EXPECT_EQ(group->contentBounds(), (Bounds{60, 100, 100, 120}));
    group->setWidth(80);
    // The width stretches the block to the left, away from the anchored edge, and leaves xScale
    // alone.
    EXPECT_EQ(group->contentBounds(), (Bounds{20, 100, 100, 120}));
    EXPECT_EQ(group->width(), 80);
    EXPECT_EQ(group->xScale, 1);
}

TEST_F(NodeTest, ANodeMayRemoveItselfInItsOwnCallbacksAndCarryOn) {
    using Call = std::function<void()>;
    // Each trigger runs the call from another part of the engine: touch, timer, and the start and
    // end of a transition.
    const std::function<void(Node&, Call)> triggers[] = {
        [this](Node& node, const Call& call) {
            node.touch.listen([call](const TouchEvent&) { return call(), false; });
            host.tap({0, 0});
        },
        [](Node&, const Call& call) { eventLoop().schedule(10, call); },
        [](Node& node, const Call& call) { transitions().to(node, {.x = 9, .onStart = call}); },
        [](Node& node, const Call& call) { transitions().to(node, {.x = 9, .onComplete = call}); },
    };
    for (const auto& trigger : triggers) {
        Rect* box = addBox(*stage().root().add<Group>()).get();
        int calls = 0;
        trigger(*box, [box, &calls] {
            // Removes the group, and the box with it, yet both are used in the next lines. They
            // must therefore outlive the callback, though only the stage owned them.
            box->parent()->removeSelf();
            box->x += box->parent()->width();
            calls += box->isRemoved();
        });
        host.advance(1000);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(stage().liveNodeCount(), 0);
    }
}

TEST_F(NodeTest, RemovalTellsEachNodeOnceWhateverTheCallbacksDo) {
    Log log;
    // Declared ahead because the callback of `first` refers to `second`, which gets its value
    // later.
    Ref<Group> outer, second;
    outer = stage().root().add<Watched>([&] { log.push_back("outer"); });
    const auto first = outer->add<Watched>([&] {
        log.push_back("first");
        second->removeSelf();
        outer->removeSelf();
        // A node added to a group already removed is told of its removal too, hence "late" in the
        // log.
        outer->add<Watched>([&] { log.push_back("late"); });
        fail("A faulty callback");
    });
    second = outer->add<Watched>([&] { log.push_back("second"); });
    outer->addComponent(make<Clinging>(outer, log));

    outer->removeSelf();
    // A removed node cannot come back: the insertion is ignored without an error.
    stage().root().insert(first);
    EXPECT_THAT(log, ElementsAre("outer", "first", "second", "late", "component"));
    EXPECT_THAT(takeErrors(), ElementsAre("A faulty callback"));
    EXPECT_TRUE(first->isRemoved());
    EXPECT_THAT(stage().root().children(), IsEmpty());
}

TEST_F(NodeTest, NoCycleOutlivesItsNodeOrTheStage) {
    Log log;
    const auto addTangle = [&] {
        const auto group = stage().root().add<Watched>([&] { log.push_back("node"); });
        const auto box = addBox(*group);
        box->touch.listen([group](const TouchEvent&) { return true; });
        group->tap.listen([group](const TapEvent&) { return true; });
        box->addComponent(make<Clinging>(group, log));
        transitions().to(*box, {.x = 5, .onCancel = [group, &log] { log.push_back("cancel"); }});
        // Only a weak pointer leaves, so that the test itself does not keep the group alive.
        return std::weak_ptr(group);
    };

    addTangle().lock()->removeSelf();
    // The group and its box still hold each other here; the next frame lets them go.
    EXPECT_EQ(stage().liveNodeCount(), 2);
    host.advanceFrames();
    EXPECT_EQ(stage().liveNodeCount(), 0);

    log.clear();
    const auto tangle = addTangle();
    restart();
    EXPECT_TRUE(tangle.expired());
    // When the engine ends, nodes are freed without being told: no removal, detaching or
    // cancelling is logged.
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace kw::test
