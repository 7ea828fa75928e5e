/*
 * Checks text with shadow copies and text that counts toward a number. A count takes its first
 * step within setValue and the rest on timed ticks, so the tests read the text at once and again
 * as the host's clock moves. A new count starts from the value shown by the one it replaces.
 */
#include "kwlibrary/ui/KWText.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWTextTest : public LibraryTest {
protected:
    /// What a counter shows at once and after each of the next four ticks.
    std::vector<std::string> stepsOf(UpdatableText& counter) {
        std::vector<std::string> shown = {counter.text()};
        while (shown.size() < 5) {
            host.advance(UpdatableText::kDefaultTick);
            shown.push_back(counter.text());
        }
        return shown;
    }
};

TEST_F(KWTextTest, ShadowCopiesLieBehindInOrderAndShareOnlyTheText) {
    const auto text = KWText::newShadowText({.label = "a",
                                             .size = 20,
                                             .shadowSize = 22,
                                             .shadowOffset = std::vector<Vec2>{{1, 1}, {2, 0}}});
    const auto& copies = text->textShadows();
    // Later children are drawn on top, so the last copy lies deepest and the main text in front.
    EXPECT_THAT(text->children(), ElementsAre(copies[1], copies[0], refTo(text->main())));
    // Of several copies, this one is the last.
    EXPECT_EQ(text->shadow()->position(), (Vec2{2, 0}));
    EXPECT_EQ(copies[0]->fontSize(), 22);

    text->setText("b");
    text->setFillColor({1, 0, 0});
    text->setShadowTextColor({0, 0, 1});
    EXPECT_EQ(copies[0]->text() + copies[1]->text() + text->text(), "bbb");
    EXPECT_EQ(text->main().fillColor(), (Color{1, 0, 0}));
    EXPECT_EQ(copies[0]->fillColor(), (Color{0, 0, 1}));

    // Plain shadow text must be told about its shadow, while the updatable kind falls back to a
    // single copy.
    EXPECT_THROW(KWText::newShadowText({.label = "a"}), Error);
    EXPECT_EQ(KWText::newUpdatableShadowText()->textShadows().size(), 1U);
}

TEST_F(KWTextTest, CountsInStepsCutTowardZeroAndEndsExactly) {
    const auto counter = KWText::newUpdatableText({.stringFormat = "%d!"});
    int completions = 0;
    counter->setValue(3, 100, 20, [&] { ++completions; });
    // Five steps of 0.6 give 0.6, 1.2, 1.8, 2.4 and 3, shown without their fractions.
    EXPECT_THAT(stepsOf(*counter), ElementsAre("0!", "1!", "1!", "2!", "3!"));
    EXPECT_EQ(completions, 1);

    // Two and a half steps make three.
    counter->setValue(-7, 50);
    // The step is -10 / 2.5 = -4, so 3 goes to -1 and -5; a full third step would pass the target,
    // so it lands on -7.
    EXPECT_THAT(stepsOf(*counter), ElementsAre("-1!", "-5!", "-7!", "-7!", "-7!"));

    counter->setValue(9, 0, 20, [&] { ++completions; });
    // No time, or a tick this short, sets the value and completes within the call.
    counter->setValue(10, 500, 0.5, [&] { ++completions; });
    EXPECT_EQ(counter->text(), "10!");
    EXPECT_EQ(completions, 3);
}

TEST_F(KWTextTest, ACountCanBeHeldReplacedOrStopped) {
    const auto counter = KWText::newUpdatableText();
    counter->setValue(100, 200, 20, [] { ADD_FAILURE() << "A replaced count must not complete"; });
    counter->pause();
    host.advance(500);
    counter->resume();
    host.advance(20);
    // Steps of 10: one at the start and one after resuming. The 500 ms on hold added none.
    EXPECT_EQ(counter->value(), 20);

    counter->setValue(0, 80);
    // Four steps from 20 down to 0 are 5 each, the first taken at once.
    EXPECT_EQ(counter->value(), 15);
    counter->stop();
    host.advance(500);
    EXPECT_EQ(counter->text(), "15");
}

}  // namespace
}  // namespace kw::test
