/*
 * Checks what happens to callbacks when objects, listeners or the signal itself go away, above all
 * in the middle of a delivery. An object can end by being marked as removed or by being destroyed,
 * and weak references and tied callbacks must notice both. Signals build on this by letting a
 * listener belong to an owner.
 */
#include "platform/base/Signal.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using SignalTest = EngineTest;

// Makes markRemoved() callable from the tests and keeps a running total that shows whether a
// callback really ran.
struct Thing : virtual Object {
    using Object::markRemoved;

    int add(int amount) { return total += amount; }
    void reset() { total = 0; }

    int total = 0;
};

TEST(Object, AWeakReferenceEmptiesOnRemovalOrDestruction) {
    const auto removed = make<Thing>();
    auto destroyed = make<Thing>();
    const Weak<Thing> first = removed;
    const Weak<Thing> second = destroyed;
    ASSERT_TRUE(first && second);

    // The first object stays in memory after this, held by its pointer, yet its weak reference
    // must be empty.
    removed->markRemoved();
    destroyed.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    Thing neverReferenced;
    neverReferenced.markRemoved();
    EXPECT_FALSE(Weak<Thing>(&neverReferenced));
}

TEST(Object, ATiedCallbackPassesOrDropsItsArgumentsUntilItsObjectIsGone) {
    Thing thing;
    const std::function<int(int)> add = thing.whileAlive(&Thing::add);
    const std::function<void(int)> reset = thing.whileAlive(&Thing::reset);
    EXPECT_EQ(add(2), 2);
    // The callback takes an argument but reset() has none, so the 7 is dropped.
    reset(7);
    EXPECT_EQ(add(3), 3);

    thing.markRemoved();
    // Once the object is removed the call does nothing and returns the default value of its type,
    // 0 for an int.
    EXPECT_EQ(add(5), 0);
    EXPECT_EQ(thing.total, 3);
}

TEST(Object, ATiedCallbackKeepsItsObjectInMemoryWhileItRuns) {
    auto thing = make<Thing>();
    const std::weak_ptr<Thing> memory = thing;
    thing->whileAlive([&] {
        // This drops the last outside pointer, so only the running callback keeps the object until
        // it returns.
        thing.reset();
        EXPECT_FALSE(memory.expired());
    })();
    EXPECT_TRUE(memory.expired());
}

TEST_F(SignalTest, ChangesDuringADeliverySpareItsOrder) {
    Signal<> signal;
    Thing owner;
    std::string calls;
    Listener first;
    Listener second;
    // The first delivery gives "ad": b is removed and c has lost its owner before their turn, and
    // e, added meanwhile, has to wait. The second gives "de".
    first = signal.listen([&] {
        first.remove();
        second.remove();
        owner.markRemoved();
        signal.listen([&] { calls += "e"; });
        calls += "a";
    });
    second = signal.listen([&] { calls += "b"; });
    signal.listen(owner, [&] { calls += "c"; });
    signal.listen([&] { calls += "d"; });

    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, "adde");
    EXPECT_EQ(signal.listenerCount(), 2);
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    // The captured text is read after the signal is gone, so a running listener must outlive its
    // signal. At 100 characters it is too long to be stored inside the string object itself.
    signal->listen([&, captured = std::string(100, 'a')] {
        signal.reset();
        calls += captured.front();
    });
    const Listener later = signal->listen([&] { calls += "b"; });
    signal->emit();
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(later.isActive());
}

TEST_F(SignalTest, EveryListenerHearsAHandledEventAndAnOwnerLeavesAsOne) {
    HandledSignal<int> signal;
    Thing handler;
    Thing bystander;
    signal.listen(handler, [] { return true; });
    signal.listen(handler, [] { return true; });
    // Never claims the event, since the total stays positive, but counts deliveries. A total of 2
    // proves that it was reached even after a handler had returned true.
    signal.listen(bystander, [&](int amount) { return bystander.add(amount) < 0; });

    EXPECT_TRUE(signal.emit(1));
    signal.removeAllOf(handler);
    EXPECT_FALSE(signal.emit(1));
    EXPECT_EQ(bystander.total, 2);
}

TEST_F(SignalTest, OnlyAGuardedDeliveryOutlastsAnError) {
    Signal<> signal;
    int calls = 0;
    signal.listen([] { fail("Broken"); });
    signal.listen([&] { ++calls; });

    // The error leaves emit() before the second listener has its turn, so the single call counted
    // below comes from emitGuarded(), which notes the error and goes on.
    EXPECT_THROW(signal.emit(), Error);
    signal.emitGuarded();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
}

}  // namespace
}  // namespace kw::test
