/*
 * Guards the cost of drawing on one board: an idle board must leave nothing to redraw and no frame
 * listeners, while a touch must show in the very next drawing.
 */
#include "platform/time/EventLoop.h"
#include "support/game/PlayTest.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using DrawingCostTest = PlayTest;

TEST_F(DrawingCostTest, AStillBoardDrawsNothingAndATouchShowsAtOnceInFewCalls) {
    launch();
    openLevel(8, 1);
    HiddenWindow window;
    Display& display = window.display();
    display.drawIfChanged();

    host.advance(10'000);
    EXPECT_FALSE(display.drawIfChanged());
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());

    host.touchDown(pole(2));
    EXPECT_TRUE(display.drawIfChanged());
    host.advance(kGlideTime);
    display.drawIfChanged();
    // A move of 3 points, after the lifted disc has come to rest, must already cause a redraw.
    host.touchMove(pole(2) + Vec2{3, 0});
    EXPECT_TRUE(display.drawIfChanged());
    EXPECT_LE(display.statistics().drawCalls, 10);
    RecordProperty("drawCalls", display.statistics().drawCalls);
}

}  // namespace
}  // namespace kw::test
