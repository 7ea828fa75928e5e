/*
 * Checks the loading screen that a content stack shows before it creates the requested page.
 * loadPage() starts a stack and pushes a page with the parameter 7 behind that screen; the tests
 * then move the clock to the hand-over, stop the stack before it, or run where the wait is left
 * out.
 */
#include "kwlibrary/KWContents/KWContentLoading.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

struct Page : Content {
    using Params = int;
    Page(KWContentStack& stack, int pageNumber) : Content(stack), number(pageNumber) {}

    int number;
};

class KWContentLoadingTest : public LibraryTest {
protected:
    KWContentStack& loadPage() {
        defineContent<Page>("Screens.Page");
        const auto stack = stage().root().add<KWContentStack>();
        stack->gameObject_start();
        stack->pushContentAndStartWithLoading(std::string("Screens.Page"), 7);
        return *stack;
    }
};

TEST_F(KWContentLoadingTest, SpinsAndSwallowsTouchesForFiveSecondsThenHandsOver) {
    // The stage hears a touch if nothing above it takes it, so this handler fails the test when
    // the loading screen lets the tap through.
    stage().touch.listen([](const TouchEvent&) -> bool { fail("A touch got through"); });
    KWContentStack& stack = loadPage();
    const Sprite& spinner = dynamic_cast<KWContentLoading&>(*stack.peekContent()).loadingSprite();
    host.tap({0, 0});

    std::vector<int> frames;
    // Samples fall at 70, 210, 350, 490, 630 and 770 ms, away from multiples of 140. Frame 4 is
    // seen twice before the animation starts over.
    host.advance(70);
    for (int step = 0; step < 6; ++step, host.advance(140)) {
        frames.push_back(spinner.frameNumber());
    }
    EXPECT_THAT(frames, ::testing::ElementsAre(1, 2, 3, 4, 4, 1));

    // The loop has used 70 + 840 = 910 ms, so this brings the total to 4999. The page's module
    // must still be unloaded then, one millisecond before the hand-over.
    host.advance(4999 - 70 - 6 * 140);
    EXPECT_EQ(modules().find("Screens.Page"), nullptr);
    host.advance(1);
    ASSERT_EQ(stack.numContents(), 1);
    EXPECT_EQ(dynamic_cast<Page&>(*stack.peekContent()).number, 7);
    EXPECT_TRUE(stack.peekContent()->isActive());
}

TEST_F(KWContentLoadingTest, StoppingTheStackCallsTheHandOverOff) {
    KWContentStack& stack = loadPage();
    host.advance(1000);
    stack.gameObject_stop();
    // Goes well past the five seconds, so a hand-over still pending would have filled the stack.
    host.advance(9000);
    EXPECT_TRUE(stack.isEmpty());
}

TEST_F(KWContentLoadingTest, TheSimulatorSkipsIt) {
    host.profile.environment = "simulator";
    relaunch();
    // No time passes after the push, so the page must be on the stack at once.
    EXPECT_NE(dynamic_cast<Page*>(loadPage().peekContent().get()), nullptr);
}

}  // namespace
}  // namespace kw::test
