/*
 * Tests a stack of screen contents by dealing lettered cards onto it and reading the letters back
 * from bottom to top. Each card writes its letter and its stop arguments into a list owned by the
 * fixture, so both the final order and the order of stopping can be checked. Contents are pushed,
 * marked, finished and popped in different orders, with time advanced where fades or timers are
 * involved.
 */
#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/core/KWDefaultContent.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kCard = "Screens.Card";

class Card : public Content {
public:
    struct Params {
        char letter = '?';
        // Has to be set before a card is stopped, since stopping writes through it unchecked. The
        // list belongs to the fixture.
        std::vector<std::string>* stops = nullptr;
    };
    Card(KWContentStack& stack, Params given) : Content(stack), params(given) {}

    const Params params;

private:
    void onStop() override {
        Content::onStop();
        const Arguments& arguments = gameObject_arguments();
        // A card d stopped with "!" leaves "d!", and one stopped without arguments leaves just
        // "d".
        params.stops->push_back(params.letter + (arguments.empty() ? "" : arguments[0].toString()));
    }
};

class KWContentStackTest : public LibraryTest {
protected:
    KWContentStackTest() {
        // The name must be defined before the first push. The stack itself already exists here,
        // because members are initialised before the constructor body runs.
        defineContent<Card>(kCard);
        stack->gameObject_start();
    }

    Card::Params card(char letter) { return {letter, &stops}; }

    void deal(std::string_view letters) {
        for (const char letter : letters) {
            stack->pushContentAndStart(kCard, card(letter));
        }
    }

    /// Bottom first.
    std::string letters() const {
        std::string all;
        for (int position = 1; position <= stack->numContents(); ++position) {
            // The cast to a reference throws if a content is not a card, so this is only for
            // stacks made up of cards.
            all += dynamic_cast<Card&>(*stack->peekContent(position)).params.letter;
        }
        return all;
    }

    std::vector<std::string> stops;
    Ref<KWContentStack> stack = stage().root().add<KWContentStack>();
};

TEST_F(KWContentStackTest, ReachesEightUnitsBeyondTheScreen) {
    const Bounds extent = stack->contentBounds();
    EXPECT_NEAR(extent.xMin, screenLeft() - 8, 1e-9);
    EXPECT_NEAR(extent.yMin, screenTop() - 8, 1e-9);
    EXPECT_NEAR(extent.xMax, screenRight() + 8, 1e-9);
    EXPECT_NEAR(extent.yMax, screenBottom() + 8, 1e-9);
}

TEST_F(KWContentStackTest, AStackThatHasLeftTheDisplayCanStillBeStopped) {
    deal("ab");
    stack->removeSelf();
    // The fixture's reference keeps the removed stack alive. Stopping it must still empty it, from
    // the top down.
    stack->gameObject_stop();
    EXPECT_THAT(stops, ElementsAre("b", "a"));
    EXPECT_TRUE(stack->isEmpty());
}

TEST_F(KWContentStackTest, PositionsCountFromTheBottomOrBackFromTheTop) {
    const auto a = stack->pushContent(kCard, card('a'));
    // Positive indexes count from the bottom, starting at 1. Zero and below count back from the
    // free place above the top: 0 puts b over a, and -1 puts d just below the top. The steps give
    // "a", "ab", "cab", "cadb" and, with e pushed under a, "ceadb".
    const auto b = stack->pushContentAtIndex(0, kCard, card('b'));
    stack->pushContentAtIndex(1, contentModuleOf<Card>(), card('c'));
    const auto d = stack->pushContentAtIndex(-1, kCard, card('d'));
    stack->pushUnderContent(*a, kCard, card('e'));

    EXPECT_EQ(letters(), "ceadb");
    // Pushing alone does not start a content, unlike the push used for dealing.
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(stack->peekContent(), b);
    EXPECT_EQ(stack->peekContent(-2), d);
    EXPECT_EQ(stack->peekContent(6), nullptr);

    EXPECT_EQ(stack->popContentAtIndex(3), a);
    // The neighbour has just been popped, so there is no place to insert and the stack stays as it
    // is.
    EXPECT_EQ(stack->pushUnderContent(*a, kCard, card('f')), nullptr);
    EXPECT_EQ(letters(), "cedb");
}

TEST_F(KWContentStackTest, OnePopAboveTwoMarkedContentsRemovesAllThree) {
    deal("abcd");
    // Finishing a covered content stops it at once but leaves it in place. Marking c only notes
    // that it is to go, without stopping it.
    stack->peekContent(2)->finish();
    stack->setWillPopContent(*stack->peekContent(3));
    EXPECT_EQ(letters(), "abcd");
    EXPECT_THAT(stops, ElementsAre("b"));

    // Removes d and then the marked c and b below it, ending at the unmarked a. The argument
    // reaches d and c, while b has already stopped and is not stopped again.
    stack->popContent({"!"});
    EXPECT_EQ(letters(), "a");
    EXPECT_THAT(stops, ElementsAre("b", "d!", "c!"));
    EXPECT_TRUE(stack->peekContent()->isActive());
}

TEST_F(KWContentStackTest, AContentMayPopItselfFromItsOwnTimerAndIsFreedAfterwards) {
    deal("a");
    const std::weak_ptr<Content> watched = stack->peekContent();
    Content& content = *stack->peekContent();
    // The timer's owner is popped while its own callback is running, so it has to live until that
    // call returns. The reference to the content dangles afterwards and must not be used after the
    // advance.
    content.startTimer(10, [&] { content.finish([&] { deal("b"); }); }, {.repeats = kForever});
    host.advance(100);
    EXPECT_EQ(letters(), "b");
    EXPECT_TRUE(watched.expired());
}

TEST_F(KWContentStackTest, StoppingTheStackCallsItsOwnCallbackAndThenEmptiesIt) {
    stack = make<KWContentStack>({.onStop = [this] { stops.push_back("stack"); }});
    stack->gameObject_start();
    deal("ab");
    stack->gameObject_stop({"!"});
    // The stack's own callback runs before its contents are stopped, and the contents receive the
    // stack's arguments.
    EXPECT_THAT(stops, ElementsAre("stack", "b!", "a!"));
    EXPECT_TRUE(stack->isEmpty());
}

TEST_F(KWContentStackTest, PoppingNothingWarnsAndPoppingAGapThrows) {
    EXPECT_EQ(stack->popContent(), nullptr);
    EXPECT_EQ(host.timesPrinted("attempting to popContent on an empty contentStack ."), 1);
    deal("a");
    // With one content, index 0 means the free place above it, position 2, where there is nothing
    // to pop.
    EXPECT_THAT([&] { stack->popContentAtIndex(0); },
                ::testing::ThrowsMessage<Error>(::testing::EndsWith("no content at index 2 .")));
}

TEST_F(KWContentStackTest, ABadPathShowsTheDefaultContentWhichATouchSendsAway) {
    stack->pushContentAndStart("Screens.Nowhere", card('x'));
    const auto content = std::dynamic_pointer_cast<KWDefaultContent>(stack->peekContent());
    ASSERT_NE(content, nullptr);

    // This tap comes while the stack is still locked and must be ignored. Full alpha after 600 ms
    // proves that it did not start the fade out.
    host.tap({centerX(), centerY()});
    host.advance(600);
    EXPECT_EQ(content->alpha, 1) << "the touch came while the stack was locked";

    host.tap({centerX(), centerY()});
    // The second tap makes the content inactive at once, but it stays on the stack until its fade
    // is over, and the lock goes with it.
    EXPECT_FALSE(content->isActive());
    host.advance(600);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(KWTouchLocker::touchLock(*stack), nullptr);
}

TEST_F(KWContentStackTest, TheDefaultContentPoppedInMidFadeTakesOnlyItselfAndItsLock) {
    deal("a");
    // The first round interrupts the fade in, the second the fade out. A content that is already
    // leaving must still count as the top, or the pop would take the card below it as well.
    for (const bool isLeaving : {false, true}) {
        stack->pushContentAndStart(make<ContentModule>(nullptr));
        if (isLeaving) stack->peekContent()->finish();
        host.advance(100);
        stack->popContent();
        EXPECT_EQ(letters(), "a");
        EXPECT_EQ(KWTouchLocker::touchLock(*stack), nullptr);
    }
}

}  // namespace
}  // namespace kw::test
