/*
 * Checks the earlier transition module, whose loading changes how transitions behave for everyone:
 * from then on it tracks those started anywhere, so that one cancelAll can stop them. Tests
 * therefore care about when patch is first called, because what ran before that stays untracked.
 * The last test covers the slots that can be added to a node, which hold running transitions by
 * name or by position.
 */
#include "kwlibrary/KWLibrary.h"
#include "kwlibrary/core/KWTransition.h"
#include "kwlibrary/core/KWVersion.h"
#include "kwlibrary/old/KWTransitionV1.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

class KWTransitionV1Test : public LibraryTest {
protected:
    static old::KWTransitionV1& patch() {
        return *require<old::KWTransitionV1>("kwlibrary.KWTransition-v1");
    }
    // Starts through the shared transitions and not through the module, as unrelated code would.
    Transition start() const { return transitions().to(*node, {.x = 100}); }

    const Ref<Group> node = stage().root().add<Group>();
};

TEST_F(KWTransitionV1Test, StartUpLoadsNoEarlierVersion) {
    setConfig(KWVersionConfig{});
    loadKWLibrary();
    loadKW();
    // Loading an earlier version has effects on every later transition, so start-up must leave
    // that to whoever asks for it.
    EXPECT_THAT(modules().loadOrder(),
                ::testing::Each(::testing::Not(::testing::StartsWith("kwlibrary.old."))));
}

TEST_F(KWTransitionV1Test, CancelAllStopsWhatAnybodyStartedAfterTheLoadUnlessItWasKeptOut) {
    const Transition earlier = start();
    patch();
    const auto other = make<TransitionControls>();
    other->transitionTo(*node, {.y = 100});
    const auto keptOut = patch().dissolve(*node, *node, 500, 0, false);
    // Goes through the function as it was before the module wrapped it, and so escapes the
    // tracking.
    const Transition unpatched = patch().old().transitionTo(*node, {.rotation = 90});
    const Transition tracked = patch().from(*node, {.xScale = 2});

    // Cancelling nothing is allowed and must leave everything running.
    patch().cancel(std::nullopt);
    patch().cancelAll();
    host.advance(100);
    // The transition started by the other controls was stopped before its first frame.
    EXPECT_EQ(node->y, 0);
    EXPECT_FALSE(tracked.isActive());
    for (const Transition& survivor : {earlier, keptOut.first, keptOut.second, unpatched}) {
        EXPECT_TRUE(survivor.isActive());
    }
}

TEST_F(KWTransitionV1Test, KeepingATransitionOutKeepsOutThatOneAlone) {
    patch();
    Transition echo;
    bool hasEchoed = false;
    transitions().started.listen([&](const Transition&) {
        // start fires this same signal, so without the guard the listener would call itself
        // endlessly.
        if (!std::exchange(hasEchoed, true)) echo = start();
    });
    const Transition keptOut = patch().to(*node, {.y = 100}, false);
    patch().cancelAll();
    EXPECT_TRUE(keptOut.isActive());
    // The echo began while the kept-out transition was being started, yet it is tracked like any
    // other.
    EXPECT_FALSE(echo.isActive());
}

TEST_F(KWTransitionV1Test, ANamedSlotCancelsItsPredecessorAndUnnamedOnesTakeTheNextPosition) {
    auto& slots = patch().addTransitionControlsToTable(*node);
    const Transition first = start();
    const Transition second = start();
    slots.startTransition("fade", first);
    EXPECT_EQ(slots.startTransition("fade", second), SlotId("fade"));
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(second.isActive());

    // Named slots do not count as positions, so the first free one is 1 despite the slot for the
    // fade. With 2 then filled by hand, the next is 3.
    EXPECT_EQ(slots.startTransition(start()), 1);
    slots.startTransition(2, start());
    EXPECT_EQ(slots.startTransition(start()), 3);
    slots.cancelTransition(3);
    slots.cancelTransition("unknown");
    // The second fade and positions 1 and 2 remain; the unknown name was ignored.
    EXPECT_EQ(transitions().activeCount(), 3);
    slots.cancelAllTransitions();
    EXPECT_EQ(transitions().activeCount(), 0);
}

}  // namespace
}  // namespace kw::test
