/*
 * Drives achievement banners by a controlled clock, from completion to the end of the slide. The
 * manager announces completed achievements, the display queues them, and one banner at a time
 * slides in, rests and slides out before the next is taken. The tests read the banner's position
 * and title at chosen moments, so their times depend on a cycle of 2500 per banner.
 */
#include "kwlibrary/achievements/KWAchievementsDisplay.h"
#include "kwlibrary/achievements/KWAchievementsManager.h"
#include "kwlibrary/ui/KWText.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

/// Each slide ends on a frame, so later banners are a few units behind.
constexpr double kLateness = 8;

Achievement titled(const char* title) {
    return {.conditions = Conditions{{"play", {1}}}, .info = {.titleLabel = title}};
}

class BannersTest : public StyleTest {
protected:
    // The styles are set here over whatever the caller passed, so tests can vary just positions,
    // animations and the manager.
    void place(AchievementsDisplayParams params = {}) {
        params.boxStyle = BoxStyle{.color = Color::gray(1)};
        params.titleStyle = params.descriptionStyle = TextStyle{};
        display = show(make<KWAchievementsDisplay>(params));
    }

    // The parts sit in the banner's last child: 1 is the title, 2 the description and 3 the image.
    // There must be a notification, as it is dereferenced unchecked.
    Node& part(int position) const {
        const Group& banner = *display->notification();
        return *dynamic_cast<Group&>(*banner.children().back()).childAt(position);
    }

    std::string shownTitle() const {
        return display->notification() ? dynamic_cast<Label&>(part(1)).text() : "none";
    }

    // All three share one condition and fit in the buffer, so a single post completes them
    // together.
    const Ref<KWAchievementsManager> manager = KWAchievementsManager::create(
        {.achievements = {titled("A"), titled("B"), titled("C")}, .achievementsBufferSize = 3});
    Ref<KWAchievementsDisplay> display;
};

TEST_F(BannersTest, ThreeCompletionsShowThreeBannersInTurn) {
    place();
    manager->postEvent("play", 1);
    manager->updateLevel();
    EXPECT_TRUE(manager->showBanner());
    // The banner starts hidden, its lower edge on the top of the screen.
    EXPECT_THAT(display->notification()->contentBounds(),
                isBox(centerX() - 100, screenTop() - 50, centerX() + 100, screenTop()));

    for (const char* title : {"A", "B", "C"}) {
        host.advance(1250);
        EXPECT_EQ(shownTitle(), title);
        EXPECT_EQ(display->numChildren(), 1);
        EXPECT_DOUBLE_EQ(display->notification()->y, screenTop() + 25);
        // Halfway out, the centre lies on the screen edge, between the resting place 25 below it
        // and the start 25 above.
        host.advance(750);
        EXPECT_NEAR(display->notification()->y, screenTop(), kLateness);
        host.advance(500);
    }
    // Makes up for the frames by which three banners have fallen behind.
    host.advance(200);
    EXPECT_EQ(display->numChildren(), 0);
}

TEST_F(BannersTest, SwitchedOffItLeavesBannersToTheServiceButFinishesItsQueue) {
    // Given the manager, the display clears its showBanner flag; without it, as in the test above,
    // the flag stays true.
    place({.achievementsManager = manager});
    EXPECT_FALSE(manager->showBanner());
    const Achievements& all = manager->loadedAchievements();
    manager->forceCompleteAchievement(all[0]);
    host.advance(2000);
    manager->forceCompleteAchievement(all[1]);
    display->setDisplayNotification(false);
    EXPECT_TRUE(manager->showBanner());
    manager->forceCompleteAchievement(all[2]);
    // A is still on screen, B was queued before the switch and C came after it, so B alone waits.
    EXPECT_THAT(display->queue(), ::testing::ElementsAre(all[1]));

    host.advance(1000);
    EXPECT_EQ(shownTitle(), "B");
    host.advance(2500);
    EXPECT_EQ(shownTitle(), "none");
}

TEST_F(BannersTest, AnUnknownAnimationDrainsTheQueueAtOnce) {
    // With no slide to wait for, each banner is over as soon as it is taken from the queue.
    place({.animateIn = {.animationType = 2}, .animateOut = {.animationType = 2}});
    manager->postEvent("play", 1);
    EXPECT_EQ(display->numChildren(), 0);
    EXPECT_FALSE(display->dequeueAchievement());
}

TEST_F(BannersTest, ARemovedDisplayStopsListeningAndSliding) {
    place();
    manager->postEvent("play", 1);
    host.advance(500);
    removeNode(display);
    manager->forceCompleteAchievement(manager->loadedAchievements()[0]);
    host.advance(100);
    EXPECT_EQ(KWTransitionImproved::shared().activeCount(), 0);
}

// With the notification at 0, bounds equal offsets. The description's right edge is at 90, so a
// width of 120 puts its left at -30, and its height of 20 is centred on 10. The image is centred
// on -70.
TEST_F(BannersTest, EachPartLiesAtItsOwnOffsetAndAnchor) {
    place({.notificationX = 0,
           .notificationY = 0,
           .titleXOffset = -40,
           .titleYOffset = -20,
           .titleReferencePoint = ReferencePoint::TopLeft,
           .descriptionXOffset = 90,
           .descriptionYOffset = 10,
           .descriptionAnchorX = 1,
           .descriptionWidth = 120,
           .descriptionHeight = 20,
           .imageXOffset = -70});
    display->displayAchievement(
        make<Achievement>(Achievement{.info = {"Title", "Description", atlas.image("small")}}));
    EXPECT_DOUBLE_EQ(part(1).contentBounds().xMin, -40);
    EXPECT_DOUBLE_EQ(part(1).contentBounds().yMin, -20);
    EXPECT_THAT(part(2).contentBounds(), isBox(-30, 0, 90, 20));
    EXPECT_THAT(part(3).contentBounds(), isBox(-75, -5, -65, 5));
}

}  // namespace
}  // namespace kw::test
