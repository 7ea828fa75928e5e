/*
 * Measures the black fades between screens by what is seen and what can be touched. A fade lies on
 * the content stack like a screen, blocks touches while it runs and reports its stages through
 * callbacks, which the tests collect in calls. The tests also disturb a fade by covering it, by
 * failing inside it and by removing it, and then check that touches get through again.
 */
#include "PlayAloneTest.h"
#include "game/Screens/Fades.h"
#include "platform/scene/Stage.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FadeTest : public PlayAloneTest {
protected:
    // The stage's listener hears the tap only if nothing above has taken it. It is removed before
    // returning because it refers to a local variable.
    bool doesATouchGetThrough() {
        bool isThrough = false;
        Listener listener =
            stage().touch.listen([&](const TouchEvent&) { return isThrough = true; });
        host.tap({centerX(), centerY()});
        listener.remove();
        return isThrough;
    }
    auto note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    std::vector<std::string> calls;
};

TEST_F(FadeTest, ASwitchIsBlackInTheMiddleAndTakesNoTouchThroughout) {
    // A bright area over the whole screen makes the strength of the black readable from a single
    // pixel.
    const auto paintScreen = [this] {
        top().add<Rect>({.x = centerX(), .y = centerY(), .width = 1000, .height = 1000});
    };
    const auto enterNext = [&] {
        stack().pushContentAndStart(homeContentModuleFile);
        paintScreen();
        fadeFromBlack(stack(), note("shown"), note("clear"));
    };
    paintScreen();
    // The old screen has to be remembered before the fade starts, since the fade then becomes the
    // top of the stack.
    Content& old = top();
    fadeToBlack(
        stack(), [&] { old.finish(note("left")); }, enterNext);

    HiddenWindow window({{284, 160}});
    std::vector<double> light;
    // One sample per 10 ms until the third callback. About 42 samples make the whole switch some
    // 420 ms long.
    while (calls.size() < 3) {
        ASSERT_FALSE(doesATouchGetThrough()) << "after " << light.size() << " steps";
        light.push_back(window.screenshot().colorAt({screenLeft() + 1, screenBottom() - 1}).r);
        host.advance(10);
    }
    const auto darkest = std::min_element(light.begin(), light.end());
    EXPECT_EQ(*darkest, 0);
    // Brightness may only fall up to the darkest sample and only rise after it, so a flash of
    // either screen would break the order.
    EXPECT_TRUE(std::is_sorted(light.begin(), darkest, std::greater()));
    EXPECT_TRUE(std::is_sorted(darkest, light.end()));
    EXPECT_NEAR(static_cast<double>(light.size()), 42, 3);
    EXPECT_THAT(calls, ElementsAre("left", "shown", "clear"));
    EXPECT_EQ(stack().numContents(), 1);
    EXPECT_TRUE(doesATouchGetThrough());
}

TEST_F(FadeTest, NeverCallsBackAtOnceAndCanStay) {
    stack().pushContentAndStart(fadeContentModuleFile, ContentFadeParams{.fadeOutAlpha = 0.5,
                                                                         .onFadeIn = note("in"),
                                                                         .onFadeOut = note("out"),
                                                                         .keepAlive = true});
    // Even a fade without any duration waits for time to pass, so a caller can finish its own work
    // before the callbacks run.
    EXPECT_THAT(calls, IsEmpty());
    host.advance(5);
    EXPECT_THAT(calls, ElementsAre("in", "out"));
    // With keepAlive the half-dark fade stays on the stack but lets touches through.
    EXPECT_EQ(top().alpha, 0.5);
    EXPECT_TRUE(doesATouchGetThrough());
}

TEST_F(FadeTest, NothingThatHappensMeanwhileLeavesTheStackLocked) {
    dipThroughBlack(stack(), [this] { stack().pushContentAndStart(homeContentModuleFile); });
    settle();
    EXPECT_TRUE(doesATouchGetThrough());
    stack().popContent();
    EXPECT_EQ(stack().numContents(), 1) << "a covered fade goes with what covered it";

    // The error is reported rather than lost, and the fade still removes itself.
    dipThroughBlack(stack(), [] { fail("broken screen"); });
    settle();
    EXPECT_THAT(takeErrors(), ElementsAre("broken screen"));
    EXPECT_EQ(stack().numContents(), 1);

    dipThroughBlack(stack(), note("black"), note("clear"));
    host.advance(100);
    // Removing the fade before it is fully black drops both callbacks.
    stack().popContent();
    settle();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(doesATouchGetThrough());
}

}  // namespace
}  // namespace kw::test
