/*
 * Walks the five tutorial pages as a player would, by button, by a tap on the page and by the back
 * key, and reads the result from the visible texts, the sounds and the button scales. The fixture
 * goes past the home screen first, so a test begins where btTutorial can be pressed. The last test
 * instead opens three other screens itself, to show that the tutorial returns to whichever one
 * opened it.
 */
#include "MenuTest.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class Tutorial : public MenuTest {
protected:
    Tutorial() {
        launchAsReturningPlayer();
        press("btPlay");
    }

    void tapAnywhere() { host.tap({centerX(), screenBottom() - 10}); }
};

TEST_F(Tutorial, ButtonsAndTapsTurnThePages) {
    press("btTutorial");
    EXPECT_THAT(texts(), ElementsAre("Tutorial", StartsWith("WELCOME TO TOVALO"), "1/5"));
    EXPECT_FALSE(hasButton("btBack"));

    tap(button("btNext"));
    EXPECT_TRUE(heard(kSFXTutorialNextButton));
    settle();
    EXPECT_THAT(texts(), ElementsAre("Tutorial", StartsWith("YOU CAN ONLY"), "2/5", "CORRECT"));

    // So quickly that the mark of page 3 is still fading in.
    tapAnywhere();
    // The second tap comes 50 ms after the first, and both must count: page 2 becomes 3 and then
    // 4, with no leftover of page 3 in the texts.
    host.advance(50);
    tapAnywhere();
    EXPECT_FALSE(heard(kSFXTutorialNextButton));
    settle();
    EXPECT_THAT(texts(), ElementsAre("Tutorial", StartsWith("YOU CANNOT"), "4/5", "WRONG"));

    press("btBack");
    EXPECT_THAT(texts(), Contains("3/5"));
}

TEST_F(Tutorial, NextPulsesOnTheLastPageOnly) {
    press("btTutorial");
    for (int page = 1; page < 5; ++page) {
        tapAnywhere();
    }
    host.advance(1500);
    // The scale is read in y because this button is mirrored, with a resting xScale of -1.
    EXPECT_NEAR(button("btNext").yScale, 1.2, 0.02);

    press("btBack");
    EXPECT_EQ(button("btNext").xScale, -1);
    EXPECT_EQ(button("btNext").yScale, 1);
}

TEST_F(Tutorial, APageReplaysEverySixSecondsFromItsEntry) {
    press("btTutorial");
    tapAnywhere();
    const auto showsMark = [&] { return texts().back() == "CORRECT"; };
    for (int replay = 1; replay <= 2; ++replay) {
        // Page entry is time zero, so nothing may settle between the tap and this step. The mark
        // must hold for 5999 ms and vanish at 6000, and the second round proves that the period
        // does not drift.
        host.advance(5999);
        EXPECT_TRUE(showsMark());
        host.advance(1);
        EXPECT_FALSE(showsMark());
    }
}

TEST_F(Tutorial, TheBackKeyRestsWhileItShowsAndWorksAgainAfterwards) {
    for (const auto screen : {packSelectionContentModuleFile, levelSelectionContentModuleFile,
                              pauseContentModuleFile}) {
        SCOPED_TRACE(screen);
        open(screen);
        const Weak<Content> opener = &top();
        press("btTutorial");
        pressBackKey();
        ASSERT_TRUE(isTop<ContentTutorial>());

        // Four presses turn from page 1 to page 5, and the fifth leaves the tutorial.
        for (int page = 1; page <= 5; ++page) {
            press("btNext");
        }
        ASSERT_EQ(&top(), opener.get());
        pressBackKey();
        // The weak reference has become empty, so the back key really destroyed the opener.
        EXPECT_FALSE(opener);
    }
}

}  // namespace
}  // namespace kw::test
