/*
 * Checks two kinds of button that hold several looks and show one at a time. The state button is
 * switched from code by value or by stepping, and a tap just calls the handler of the shown state.
 * The cycling button moves to its next look on release and calls afterwards. Handlers write
 * numbers into a shared list, whose order is the evidence.
 */
#include "kwlibrary/ui/CyclingButton.h"
#include "kwlibrary/ui/KWStyle.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWStateButtonTest : public StyleTest {
protected:
    // Builds states at positions 1 to 3 whose values are true, false and nothing; each handler
    // logs its own position.
    Ref<StateButton> threeStates(Value initialState) {
        const auto state = [&](Value name, int number) {
            return KWStyle::ButtonParams{.state = name,
                                         .style = atlas.button("up", "down"),
                                         .onRelease = [this, number] { calls.push_back(number); }};
        };
        return show(
            KWStyle::newStateButton({.states = {state(true, 1), state(false, 2), state({}, 3)},
                                     .initialState = initialState,
                                     .x = 100,
                                     .y = 100}));
    }

    std::vector<int> calls;
};

TEST_F(KWStateButtonTest, OnlyTheShownStateAnswersAndATouchChangesNothing) {
    const auto button = threeStates(false);
    EXPECT_THAT(button->contentBounds(), isBox(60, 80, 140, 120));
    host.tap({100, 100});
    EXPECT_EQ(button->currentState(), false);
    button->setState(true);
    host.tap({100, 100});
    button->removeTouchListeners();
    host.tap({100, 100});
    // The first tap meets state 2, the second state 1, and the third finds no listeners.
    EXPECT_THAT(calls, ElementsAre(2, 1));
    EXPECT_EQ(StateButton::holding(*button->currentStateButton()), button.get());
}

TEST_F(KWStateButtonTest, WrapsAroundAndIgnoresWhatNamesNoState) {
    // An unknown initial value falls back to the first state, which is why one step back wraps
    // round to the third.
    const auto button = threeStates("unknown");
    button->goToPreviousState();
    EXPECT_EQ(button->currentStateIndex(), 3);
    EXPECT_TRUE(button->currentState().isNothing());
    button->goToNextState();
    // Nothing matches no state here, even though the third was made with it. 0 and 4 lie just
    // outside the positions, 1.5 is not whole, and the string "true" is not the flag.
    for (const Value& nothing : {Value(), Value(0), Value(4), Value(1.5), Value("true")}) {
        button->setState(nothing);
        EXPECT_EQ(button->currentStateIndex(), 1);
        EXPECT_EQ(button->getButtonForState(nothing), nullptr);
    }
}

TEST_F(KWStateButtonTest, ACyclingButtonMovesOnBeforeItCalls) {
    // Each call makes a new node, since a node can have just one parent.
    const auto picture = [] { return Ref<Node>(make<Rect>({.width = 40, .height = 40})); };
    Ref<Group> button;
    const auto noteShown = [&] { calls.push_back(button->childAt(1)->isVisible ? 1 : 2); };
    button = show(KWStateButton::newCyclingButton({.buttons = {picture(), picture()},
                                                   .buttonsOver = {picture(), picture()},
                                                   .onPressArray = {noteShown},
                                                   .onReleaseArray = {noteShown, noteShown},
                                                   .defaultVisible = 2}));
    button->setPosition(100, 100);
    host.tap({100, 100});
    host.tap({100, 100});
    // Tap one: button 2 has no press handler, and its release shows button 1 before logging 1. Tap
    // two: the press logs 1 while button 1 still shows, then the release moves on and logs 2.
    EXPECT_THAT(calls, ElementsAre(1, 1, 2));
    EXPECT_THROW(KWStateButton::newCyclingButton({.buttons = {picture()}}), Error);
}

}  // namespace
}  // namespace kw::test
