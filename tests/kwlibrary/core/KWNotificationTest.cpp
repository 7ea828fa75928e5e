/*
 * Sends notifications through a center and checks which listeners answer, and in what order.
 * Listeners are registered under a plain name or as the leaves of a tree, notify and notifyPath
 * call them, and their return values come back as one list. Several cases change the set of
 * listeners while a delivery is running, which fixes what a running delivery still calls and what
 * waits for the next one.
 */
#include <gmock/gmock.h>

#include "kwlibrary/core/KWNotification.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

auto answer(const char* text) {
    return [text] { return Value(text); };
}

TEST(KWNotificationTest, CollectsEveryAnswerButNothing) {
    NotificationCenter center;
    const auto echo = [](const Notification& note) { return note.payload(); };
    center.registerListener("ping", echo);
    center.registerListener("ping", echo);
    // A listener that returns nothing adds no entry, while false is an answer like any other. The
    // echo registered twice is not merged, hence 5 twice.
    center.registerListener("ping", [] {});
    center.registerListener("ping", [] { return false; });

    EXPECT_THAT(center.signal("ping")({5}), ElementsAre(5, 5, false));
    EXPECT_THAT(center.notify("pong"), IsEmpty());
    EXPECT_THAT(NotificationCenter().notify("ping"), IsEmpty());
}

TEST(KWNotificationTest, ADeliverySkipsRemovedDeadAndNewListeners) {
    NotificationCenter center;
    auto doomed = make<Object>();
    Listener first, removed;
    // The first listener ends itself, the second and the owner of the third, and adds a fifth. The
    // running delivery must check each listener just before its call and stop at those it began
    // with, so only "last" follows; "new" is heard from the next delivery on.
    first = center.registerListener("ping", [&] {
        first.remove();
        removed.remove();
        doomed.reset();
        center.registerListener("ping", answer("new"));
        return "first";
    });
    removed = center.registerListener("ping", answer("removed"));
    center.registerListener("ping", *doomed, answer("dead"));
    center.registerListener("ping", answer("last"));

    EXPECT_THAT(center.notify("ping"), ElementsAre("first", "last"));
    EXPECT_THAT(center.notify("ping"), ElementsAre("last", "new"));
}

TEST(KWNotificationTest, RemovingTheWholeNameLetsTheRunningDeliveryFinish) {
    NotificationCenter center;
    // Dropping the whole name differs from removing single listeners: those already due in this
    // delivery are still called.
    center.registerListener("ping",
                            [](const Notification& note) { note.center.deregister("ping"); });
    center.registerListener("ping", answer("still called"));

    EXPECT_THAT(center.notify("ping"), ElementsAre("still called"));
    EXPECT_THAT(center.notify("ping"), IsEmpty());
}

TEST(KWNotificationTest, APathReachesTheNamesListenersAndThenTheFirstLeafOnItsWay) {
    NotificationCenter center;
    center.registerListeners({{"data", {{"a", answer("a")}, {"b", {{"c", answer("c")}}}}}});
    center.registerListeners({{"data", answer("plain")}});

    EXPECT_THAT(center.notifyPath({"data", "a"}), ElementsAre("plain", "a"));
    // The walk ends at the leaf "a", so the extra step is ignored. A path that stops at a branch,
    // such as data, b, finds no leaf and reaches the plain listener alone.
    EXPECT_THAT(center.notifyPath({"data", "a", "deeper"}), ElementsAre("plain", "a"));
    EXPECT_THAT(center.notifyPath({"data", "b", "c"}), ElementsAre("plain", "c"));
    EXPECT_THAT(center.notifyPath({"data", "b"}), ElementsAre("plain"));
    EXPECT_THAT(center.notifyPath({"data", "c"}), ElementsAre("plain"));
    EXPECT_THAT(center.notify("data"), ElementsAre("plain"));
}

TEST(KWNotificationTest, LeavesEndOneByOneTogetherOrWithTheirObserver) {
    NotificationCenter center;
    Object mine;
    auto other = make<Object>();
    Listeners tree =
        center.registerListeners(mine, {{"data", {{"a", answer("a")}, {"b", answer("b")}}}});
    center.registerListeners(*other, {{"data", {{"a", answer("other")}}}});

    // The observer narrows the removal: the leaf that the other object registered at the same path
    // stays.
    center.deregisterLeaf({"data", "a"}, &mine);
    EXPECT_THAT(center.notifyPath({"data", "a"}), ElementsAre("other"));
    EXPECT_THAT(center.notifyPath({"data", "b"}), ElementsAre("b"));

    // The handle still covers the leaf "b" after "a" was removed separately, and the other leaf
    // goes with its observer.
    tree.removeAll();
    other.reset();
    EXPECT_THAT(center.notifyPath({"data", "a"}), IsEmpty());
    EXPECT_THAT(center.notifyPath({"data", "b"}), IsEmpty());
}

TEST(KWNotificationTest, RefusesATreeWithOnePhaseTwice) {
    NotificationCenter center;
    EXPECT_THROW(center.registerListeners({{"data", {{"a", answer("1")}, {"a", answer("2")}}}}),
                 Error);
}

}  // namespace
}  // namespace kw::test
