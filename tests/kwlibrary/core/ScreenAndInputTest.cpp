/*
 * Checks what the library derives from the device and how it directs input. The first two tests
 * change the host's profile and relaunch, because screen metrics and platform flags follow the
 * profile of the launch. The other two send taps and key presses through the host and look at
 * which handler they reach.
 */
#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Dialogs.h"

namespace kw {
namespace {

using ScreenAndInputTest = test::LibraryTest;

TEST_F(ScreenAndInputTest, MetricsDescribeTheVisibleScreenInEitherOrientation) {
    // The content is 480 wide and the screen shows 568, so (568 - 480) / 2 = 44 stick out on
    // either side: from -44 to 480 + 44 = 524.
    EXPECT_EQ(screenLeft(), -44);
    EXPECT_EQ(screenRight(), 524);
    EXPECT_EQ(centerX(), 240);
    EXPECT_EQ(viewport().contentSize, (Size{568, 320}));

    host.profile = {.model = "Kindle Fire", .pixelWidth = 640, .pixelHeight = 1136};
    relaunch();
    EXPECT_EQ(screenTop(), -44);
    // With this profile the usable area ends 10 above 480 + 44 = 524. The centre moves with it,
    // (-44 + 514) / 2 = 235, while the content size still covers the full 568.
    EXPECT_EQ(screenBottom(), 514);
    EXPECT_EQ(centerY(), 235);
    EXPECT_EQ(viewport().contentSize, (Size{320, 568}));
}

TEST_F(ScreenAndInputTest, FlagsFollowTheProfile) {
    // "iPhone10,3" guards against comparing the generation as text, where 10 would sort before 5.
    const std::pair<const char*, bool> generations[] = {
        {"iPhone4,1", false}, {"iPhone5,2", true}, {"iPhone10,3", true}, {"iPod4,1", false}};
    for (const auto& [architecture, isHighPrecision] : generations) {
        host.profile = {.platformName = "iPhone OS", .architecture = architecture};
        relaunch();
        EXPECT_TRUE(platform().ios);
        EXPECT_EQ(platform().shouldEnableHighP, isHighPrecision) << architecture;
    }

    host.profile = test::androidPhone();
    relaunch();
    EXPECT_FALSE(platform().tablet || platform().shouldEnableHighP);
    // The width in inches is the only change, so it alone turns the phone into a tablet.
    host.profile.widthInInches = 7;
    relaunch();
    EXPECT_TRUE(platform().android && platform().tablet);
}

TEST_F(ScreenAndInputTest, OneUnlockUndoesAnyNumberOfLocks) {
    const auto group = stage().root().add<Group>();
    const auto target = group->add<Rect>({.x = 60.6, .y = 50, .width = 100, .height = 100});
    int events = 0;
    target->touch.listen([&events](const TouchEvent&) { return ++events > 0; });
    target->tap.listen([&events](const TapEvent&) { return ++events > 0; });

    // Two locks of different kinds are set on one group, and the single unlock below has to lift
    // both.
    KWTouchLocker::lockGlobalTouch(*group, 8);
    KWTouchLocker::lockLocalTouch(*group, 8);
    // The target spans 10.6 to 110.6 across and 0 to 100 down. The margin of 8 makes that 2.6 to
    // 118.6 and -8 to 108, and the result is rounded to whole units.
    EXPECT_EQ(KWTouchLocker::touchLock(*group)->contentBounds(), (Bounds{3, -8, 119, 108}));
    host.tap({50, 50});
    EXPECT_EQ(events, 0);

    KWTouchLocker::unlockTouch(*group);
    host.tap({50, 50});
    // The touch beginning, its end and the tap itself make three.
    EXPECT_EQ(events, 3);
}

TEST_F(ScreenAndInputTest, BackKeyGoesToTheFrontHandlerAndLastToTheExitConfirmation) {
    auto& keys = KWBackKeyListeners::shared();
    // The back key counts as handled even before any handler has been registered.
    EXPECT_TRUE(host.pressKey("back"));
    EXPECT_FALSE(host.pressKey("b"));

    const auto screen = stage().root().add<Group>();
    int calls = 0;
    const BackKeyHandler handler(*screen, [&calls] { ++calls; });
    // Each insertion makes an entry of its own and a removal takes out one, so a single entry is
    // left. Inserting goes to the front and adding to the back, which is why the home handler must
    // stay silent although it was registered later.
    keys.insertBackKeyListener(handler);
    keys.insertBackKeyListener(handler);
    keys.addHomeBackKeyListener();
    keys.removeBackKeyListener(handler);
    host.pressKey("back");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(test::isAlertShown());

    // A handler whose screen is gone is passed over, so the key now falls through to the exit
    // confirmation.
    screen->removeSelf();
    // "No" has to come first: the check at the top of the second round proves that it did not
    // request the exit.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_FALSE(host.isExitRequested);
        host.pressKey("back");
        test::pressAlertButton(host, answer);
    }
    EXPECT_TRUE(host.isExitRequested);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kw
