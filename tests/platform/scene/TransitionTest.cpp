/*
 * Checks how transitions carry a node's values, or plain numbers behind a getter and a setter,
 * from start to end. Time moves only when a test advances the host, so each expected value follows
 * from the milliseconds passed and the easing. The callbacks add words to a log, which shows their
 * order and how often they ran.
 */
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transition.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

constexpr double kClose = 1e-6;

class TransitionTest : public EngineTest {
protected:
    std::function<void()> note(const char* word) {
        // Only the pointer is kept, so word must outlive the callback, as a string literal does.
        return [this, word] { log.emplace_back(word); };
    }

    Ref<Rect> box = stage().root().add<Rect>({.x = 10, .width = 20, .height = 20});
    std::vector<std::string> log;
};

TEST_F(TransitionTest, StartsFromTheValuesAfterTheDelayAndEndsExactly) {
    transitions().to(*box, {.time = 200,
                            .delay = 100,
                            .transition = Ease::InQuad,
                            .x = 0.1,
                            .width = 60,
                            .onStart = note("start"),
                            .onComplete = note("complete")});
    host.advance(90);
    // Still within the delay, so this becomes the start value.
    box->x = 40.1;
    EXPECT_TRUE(log.empty());
    host.advance(110);
    // Half of the 200 ms gives 0.25 with InQuad: 40.1 - 40 * 0.25 = 30.1, and 20 + 40 * 0.25 = 30
    // for the width.
    EXPECT_NEAR(box->x, 30.1, kClose);
    EXPECT_NEAR(box->width(), 30, kClose);
    host.advance(100);
    // Compared exactly, since start plus difference could miss 0.1 by a rounding error.
    EXPECT_EQ(box->x, 0.1);
    EXPECT_THAT(log, ElementsAre("start", "complete"));
}

TEST_F(TransitionTest, FromJumpsAtOnceAndOffsetsRepeatFromTheSameStart) {
    transitions().from(*box, {.time = 100, .delta = true, .x = 50});
    EXPECT_EQ(box->x, 60);
    host.advance(100);
    EXPECT_EQ(box->x, 10);

    transitions().to(*box, {.time = 100,
                            .iterations = 3,
                            .delta = true,
                            .x = 20,
                            .onRepeat = note("repeat"),
                            .onComplete = note("complete")});
    host.advance(150);
    // Halfway through the second round: 10 + 20 / 2. Each round starts from 10 again, so the end
    // is 30 and not 70.
    EXPECT_NEAR(box->x, 20, kClose);
    host.advance(150);
    EXPECT_EQ(box->x, 30);
    EXPECT_THAT(log, ElementsAre("repeat", "repeat", "complete"));
}

TEST_F(TransitionTest, APauseStopsItsClockAndLetsTheLoopSleep) {
    const auto transition = transitions().to(*box, {.time = 200, .x = 110});
    host.advance(50);
    transition.pause();
    host.advance(1000);
    EXPECT_TRUE(transition.isActive());
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
    transition.resume();
    host.advance(50);
    // Only 50 + 50 of the 200 ms count, which is half of the way from 10 to 110.
    EXPECT_NEAR(box->x, 60, kClose);
}

TEST_F(TransitionTest, CancellingTellsOnceAndRemovalIsSilent) {
    Transition victim;
    // Made first, so it completes first and cancels the victim in the very frame in which that
    // would have jumped to 99.
    transitions().to(*box, {.time = 0, .onComplete = [&] { victim.cancel(); }});
    victim = transitions().to(
        *box, {.time = 0, .x = 99, .onComplete = note("complete"), .onCancel = note("cancel")});
    host.advanceFrames();
    victim.cancel();
    EXPECT_EQ(box->x, 10);

    transitions().to(*box, {.x = 99, .onComplete = note("complete"), .onCancel = note("cancel")});
    box->removeSelf();
    host.advance(1000);
    EXPECT_THAT(log, ElementsAre("cancel"));
    EXPECT_EQ(transitions().activeCount(), 0);
}

TEST_F(TransitionTest, AFailingNumberEndsOnlyItsOwnTransition) {
    Object proxy;
    double level = 0;
    const auto get = [&] { return level; };
    // The setter throws, which must end this transition after one error and leave the other on the
    // same object running.
    transitions().to(proxy, {.numbers = {{get, [](double) { fail("No paint"); }, 1}}});
    transitions().to(proxy, {.transition = easingFunction(Ease::OutBack),
                             .numbers = {{get, [&](double value) { level = value; }, 8}}});
    host.advance(500);
    EXPECT_NEAR(level, 8, kClose);
    EXPECT_THAT(takeErrors(), ElementsAre("No paint"));
}

}  // namespace
}  // namespace kw::test
