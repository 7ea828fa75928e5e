/*
 * Checks the home screen and the settings screen that opens over it: layout, back key, purchases,
 * links, switches and the passage to other screens. A test launches the game, presses buttons by
 * id and looks at the content stack, the shown alert, the playing sounds or the host's records.
 * Configuration and plugins must be set before the launch that is to use them. Points on a screen
 * are noted before another one covers it, so that raw touches can be aimed at buttons that should
 * no longer answer.
 */
#include "MenuTest.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentPackSelection/ContentPackSelection.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "kwlibrary/KWAds/KWMoreGames.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/scene/Stage.h"
#include "platform/services/KWNGooglePlus.h"
#include "platform/time/EventLoop.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::ElementsAre;

// Remembers just whether the button is up, which is enough to see when the game puts it there and
// takes it away.
struct PlusOneButton : KWNGooglePlus {
    void init(std::string_view) override {}
    bool createPlusOneButton(Vec2, PlusOneSize, PlusOneAnnotation) override {
        return isShown = true;
    }
    // Reports whether there was a button to remove, and clears the flag in the same step.
    bool removePlusOneButton() override { return std::exchange(isShown, false); }

    bool isShown = false;
};

using Home = MenuTest;
using Settings = MenuTest;

// Both names stand for the same fixture, but TEST_F takes its suite name from the alias, so the
// tests are listed as Home and Settings.
TEST_F(Home, ButtonsSlideInToTheEdgesOfTheScreen) {
    host.profile = androidPhone();
    launch();
    // At this moment the home screen is already in front while its buttons have yet to come in,
    // which the loop below relies on.
    host.advance(650);
    ASSERT_TRUE(isTop<ContentHome>());
    for (const char* id :
         {"btMoreGames", "btRemoveAds", "btPlay", "btSettings", "btShop", "btFacebook"}) {
        EXPECT_FALSE(hasButton(id)) << id;
    }

    settle();
    EXPECT_NEAR(button("btMoreGames").contentBounds().xMin, screenLeft(), 0.01);
    EXPECT_NEAR(button("btRemoveAds").contentBounds().xMax, screenRight(), 0.01);
    EXPECT_NEAR(button("btFacebook").contentBounds().xMax, screenRight() - 5, 0.01);
    EXPECT_NEAR(button("btShop").contentBounds().xMin,
                button("btSettings").contentBounds().xMax + 10, 0.01);
    EXPECT_THAT(texts(), ElementsAre("START", "Shop"));
    // Asking also stops the music, so a second question right after this one would find it silent.
    EXPECT_TRUE(heard(kBGMGame));
}

TEST_F(Home, TheBackKeyAsksBeforeQuitting) {
    launchAsReturningPlayer();
    pressBackKey();
    EXPECT_EQ(shownAlert().title, "Exit Game");
    pressAlertButton(host, "No");
    EXPECT_FALSE(host.isExitRequested);

    press("btPlay");
    // Only one handler may be left after the switch. If the home screen's were still registered,
    // the next back key could bring up its question instead of leading back.
    EXPECT_EQ(KWBackKeyListeners::shared().handlerCount(), 1);
    pressBackKey();
    ASSERT_TRUE(isTop<ContentHome>());
    pressBackKey();
    pressAlertButton(host, "Yes");
    EXPECT_TRUE(host.isExitRequested);
}

TEST_F(Home, OnlyRemovingTheAdvertisementsTakesTheirButtonAway) {
    useTestStore();
    launchAsReturningPlayer();
    // An unrelated purchase comes first. Were it to take the button away as well, the press on
    // "btRemoveAds" below would have nothing to press.
    KWShop::shared().buy(KWProducts::shared().getProduct(kProductSolutionsPack1), true);
    confirmPurchase();
    settle();

    press("btRemoveAds");
    confirmPurchase();
    settle();
    EXPECT_GT(KWCredits::shared().getCredits(kCreditNoAds), 0);
    EXPECT_FALSE(hasButton("btRemoveAds"));

    // The button must stay away after a new start too, so the purchase has to be read back from
    // what was saved.
    relaunch();
    settle();
    EXPECT_FALSE(hasButton("btRemoveAds"));
}

TEST_F(Home, ThePlusOneButtonShowsOnlyOverTheBareHomeScreen) {
    const auto plusOne = addPlugin<PlusOneButton>(host);
    launchAsReturningPlayer();
    EXPECT_TRUE(plusOne->isShown);
    press("btSettings");
    EXPECT_FALSE(plusOne->isShown);
    press("btBack");
    EXPECT_TRUE(plusOne->isShown);
    press("btShop");
    EXPECT_FALSE(plusOne->isShown);
    pressBackKey();
    EXPECT_TRUE(plusOne->isShown);
    press("btPlay");
    EXPECT_FALSE(plusOne->isShown);
}

TEST_F(Home, MoreGamesOpensOncePerReleaseAndNotOnACancelledTouch) {
    launchAsReturningPlayer();
    int timesOpened = 0;
    KWNotification::shared().registerListener(kMoreGamesOpenedNotification, top(),
                                              [&] { ++timesOpened; });
    const Vec2 tab = button("btMoreGames").contentBounds().center();
    host.touchDown(tab);
    // A cancelled touch ends without a release, so it must not count as a press although it began
    // on the tab.
    host.touchCancel(tab);
    EXPECT_EQ(timesOpened, 0);
    host.tap(tab);
    EXPECT_EQ(timesOpened, 1);
}

TEST_F(Home, TheSocialPageFallsBackOnItsWebAddressAndElseSaysItIsUnavailable) {
    for (const char* appLink : {"social://tovalo", ""}) {
        // The configuration is set anew before each launch. The host's list of opened addresses
        // runs on through both rounds and is compared once, in order, after the loop.
        setConfig(KWFBConfig{.pageAppLink = appLink, .pageWebAddress = "https://example.org"});
        launchAsReturningPlayer();
        press("btFacebook");
        EXPECT_FALSE(isAlertShown());
    }
    EXPECT_THAT(host.openedUrls, ElementsAre("social://tovalo", "https://example.org"));

    setConfig(KWFBConfig{});
    launchAsReturningPlayer();
    press("btFacebook");
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Page Alert", "Our page is unavailable at the moment.", {"Close"}}));
}

TEST_F(Home, ASwitchOfScreenIsAlwaysCoveredAndLetsNoTouchThrough) {
    launchAsReturningPlayer();
    const Vec2 settings = button("btSettings").contentBounds().center();
    // Worked out from the screen's edges, since pack selection does not exist yet and has no
    // button to ask.
    const Vec2 backOfPackSelection = {screenLeft() + 30, centerY() - 139};
    tap(button("btPlay"));

    while (!isTop<ContentPackSelection>()) {
        const auto* home = content<ContentHome>();
        const auto* packs = content<ContentPackSelection>();
        const bool isAScreenShown = (home && home->isVisible) || (packs && packs->isVisible);
        // At each step of the switch either one of the two screens is visible or the top content
        // is fully opaque, so the player never looks at a bare stage.
        ASSERT_TRUE(isAScreenShown || top().alpha == 1);
        // Both taps aim at places that would lead elsewhere: one on the screen being left, one on
        // the screen being entered.
        host.tap(settings);
        host.tap(backOfPackSelection);
        host.advance(1);
        ASSERT_FALSE(content<ContentSettings>());
    }
    settle();
    EXPECT_TRUE(isTop<ContentPackSelection>());
    EXPECT_EQ(stack().numContents(), 1);
}

TEST_F(Home, LeavesNothingBehind) {
    launchAsReturningPlayer();
    press("btPlay");
    // Counted on pack selection and compared there again after the detour, because the number of
    // nodes can only be matched on the same screen.
    const int nodes = stage().liveNodeCount();

    press("btBack");
    // A long stay gives whatever runs on the home screen time to pile up nodes or frame listeners.
    host.advance(30000);
    press("btSettings");
    press("btBack");
    press("btPlay");
    EXPECT_EQ(stage().liveNodeCount(), nodes);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(Settings, SwitchesFlipAndAreRemembered) {
    const std::pair<const char*, const char*> switches[] = {
        {"btMusic", "kKWBgmEnabled"},
        {"btSoundEffects", "kKWSfxEnabled"},
        {"btNotifications", "kKWLocalNotificationsEnabled"}};
    launchAsReturningPlayer();
    // The first round turns the switches off, the second on again. If a relaunch forgot the first
    // round, the second would start from on and end at off, and the comparison with true would
    // fail.
    for (const bool expected : {false, true}) {
        press("btSettings");
        for (const auto& [id, key] : switches) {
            press(id);
            EXPECT_EQ(KWSettings::shared().read(key), Value(expected)) << id;
        }
        EXPECT_EQ(heard(kBGMGame), expected);
        relaunch();
        settle();
    }
}

TEST_F(Settings, TurningEffectsOffIsSilentAndTurningThemOnIsNot) {
    launchAsReturningPlayer();
    press("btSettings");
    tap(button("btSoundEffects"));
    // Asked straight after the tap, while the click could still be sounding.
    EXPECT_FALSE(heard(kSFXSettingsCheckBoxOut));
    tap(button("btSoundEffects"));
    EXPECT_TRUE(heard(kSFXSettingsCheckBoxIn));
}

TEST_F(Settings, CoversTheHomeScreenUntilTheBackKeyClosesIt) {
    launchAsReturningPlayer();
    const Vec2 shop = button("btShop").contentBounds().center();
    press("btSettings");
    // A raw touch at the old place of the shop button; it must end at the settings screen and open
    // nothing.
    host.tap(shop);
    settle();
    ASSERT_TRUE(isTop<ContentSettings>());

    pressBackKey();
    EXPECT_TRUE(isTop<ContentHome>());
    EXPECT_FALSE(isAlertShown());
}

TEST_F(Settings, RestoredPurchasesReachTheHomeScreenBeneath) {
    useTestStore();
    launchAsReturningPlayer();
    press("btSettings");
    press("btRestore");
    // Restoring takes its time, and the button has to be gone from a home screen that was already
    // built beneath.
    host.advance(10000);
    press("btBack");
    ASSERT_TRUE(isTop<ContentHome>());
    EXPECT_FALSE(hasButton("btRemoveAds"));
}

}  // namespace
}  // namespace kw::test
