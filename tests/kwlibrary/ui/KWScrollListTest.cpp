/*
 * Drives a scroll list by focus calls, drags and changes to its items, and checks where the row
 * stands, how its items are numbered and what they were told. Each build replaces the list; its
 * items note their creation in one vector and their focus and touch events in a log. Lists with
 * focus come to rest with an item at the centre, while free ones glide between two borders.
 * Animations and glides need the host's clock to advance, so a test has to wait before it reads a
 * final position.
 */
#include "kwlibrary/ui/KWScrollList.h"
#include "kwlibrary/widgetLibrary/Button.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

constexpr double kClose = 1e-6;
constexpr Vec2 kCentre = {160, 100};
/// Where the row stands when its first item is at the focus centre, and how far apart items are.
constexpr double kHome = 100;
// An item of 100 and a gap of 10. The first item's centre lies at 10 + 50 = 60 in the row, so the
// row stands at 160 - 60 = 100, and each page further takes 110 off.
constexpr double kPitch = 110;

/// Items are squares of 100, 10 apart, on a screen that reaches from -44 to 524.
class ScrollListTest : public LibraryTest {
protected:
    Ref<Group> newItem(int name, double size = 100) {
        const auto item = make<Group>();
        item->add<Rect>({.width = size, .height = size});
        listItem(*item).focus.listen([this, name](const FocusEvent& event) {
            log.push_back(concat(event.phase == FocusPhase::Got ? "got " : "lost ", name));
        });
        item->touch.listen([this, name](const TouchEvent& event) {
            if (event.isOver()) log.push_back(concat("touch ", name));
            // Returning false leaves the touch unclaimed, so a drag begun on an item can still
            // move the list.
            return false;
        });
        return item;
    }

    void build(ScrollListParams params, ListOrientation orientation = ListOrientation::Horizontal) {
        // The callback, the centre and both offsets are overwritten here, whatever the caller
        // passed.
        params.itemCallback = [this](int index, int) {
            made.push_back(index);
            return newItem(index);
        };
        params.centerX = kCentre.x;
        params.centerY = kCentre.y;
        params.xOffset = params.yOffset = 10;
        removeNode(list);
        list = stage().root().add<ScrollList>(params, orientation);
        // Drops the events of the initial focus, so the log begins with what the test does. The
        // vectors of made items and headers are not emptied.
        log.clear();
    }

    void buildSections() {
        // Two sections, not two items: the size callback gives section 1 one item and section 2
        // two.
        build({.numItems = 2,
               .disableLazy = true,
               .sectionHeaderCallback =
                   [this](int) {
                       return headers.emplace_back(make<Rect>({.width = 40, .height = 40}));
                   },
               .sectionSizeCallback = [](int section) { return section; },
               .headerPreviousOffSet = 5,
               .headerNextOffSet = 10});
    }

    ScrollListItems& row() { return list->itemsGroup(); }
    // Indices begin at 1, so 0 can stand for no focus, as during a drag.
    int focused() { return list->getFocusedItem() ? listItem(*list->getFocusedItem()).index : 0; }
    void dragBy(double dx, double time) { host.drag(kCentre, kCentre + Vec2{dx, 0}, time); }

    // These are positions inside the row, so scrolling does not change them; only insertion,
    // removal and lazy growth do.
    std::vector<double> xs() {
        std::vector<double> result;
        for (const auto& item : list->getItems())
            result.push_back(item->x);
        return result;
    }
    std::vector<int> indices() {
        std::vector<int> result;
        for (const auto& item : list->getItems())
            result.push_back(listItem(*item).index);
        return result;
    }

    Ref<ScrollList> list;
    std::vector<Ref<Node>> headers;
    std::vector<int> made;
    std::vector<std::string> log;
};

TEST_F(ScrollListTest, RefusesMissingParametersAndMissingItems) {
    EXPECT_THAT([] { KWScrollList::newVerticalScrollList({.numItems = 1}); },
                ThrowsMessage<Error>(StrEq("Error: missing input arguments!")));
    // The comparison is exact, including the leading space of the message.
    const auto isOutOfBounds = ThrowsMessage<Error>(StrEq(" Index out of bounds"));
    EXPECT_THAT([&] { build({.numItems = 0}); }, isOutOfBounds);
    EXPECT_THAT([&] { build({.numItems = 2, .initialFocus = 3, .disableLazy = true}); },
                isOutOfBounds);
    build({.numItems = 2});
    EXPECT_THAT([&] { list->focusOnItem(3); }, isOutOfBounds);
}

TEST_F(ScrollListTest, FocusMovesTheRowAndTellsBothItems) {
    build({.numItems = 3});
    EXPECT_THAT(xs(), ElementsAre(60, 170, 280));
    EXPECT_EQ(row().position(), (Vec2{kHome, kCentre.y}));

    // Focusing the item that already has the focus tells nobody, so the log starts with the second
    // call.
    list->focusOnItem(1);
    list->focusOnItem(2, 300);
    EXPECT_THAT(log, ElementsAre("lost 1", "got 2"));
    // The items are told at once and only the row takes 300 ms: halfway it has done 55 of its 110
    // units, and it ends at 100 - 110 = -10.
    host.advance(150);
    EXPECT_NEAR(row().x, kHome - kPitch / 2, kClose);
    host.advance(150);
    EXPECT_EQ(row().x, -10);
}

TEST_F(ScrollListTest, ARunningFocusAnimationOutlastsANewFocusAndADrag) {
    constexpr double kAtThird = kHome - 2 * kPitch;
    build({.numItems = 3});
    list->focusOnItem(3, 1000);
    // The second focus takes effect at once, but the first animation keeps running and brings the
    // row to 100 - 220 = -120, while item 1 stays the focused one.
    list->focusOnItem(1);
    EXPECT_EQ(row().x, kHome);
    host.advance(1000);
    EXPECT_EQ(row().x, kAtThird);
    EXPECT_EQ(focused(), 1);

    build({.numItems = 3});
    list->focusOnItem(3, 1000);
    // The drag takes the focus away and does not stop the animation either.
    host.touchDown(kCentre);
    host.touchMove(kCentre + Vec2{20, 0});
    EXPECT_EQ(focused(), 0);
    host.advance(1000);
    EXPECT_EQ(row().x, kAtThird);
}

TEST_F(ScrollListTest, ALazyListGrowsBothWaysFromItsInitialFocus) {
    build({.numItems = 40, .initialFocus = 20});
    // The focused item is made first, then six after it and six before it, each going outwards
    // from the centre.
    EXPECT_THAT(made, ElementsAre(20, 21, 22, 23, 24, 25, 26, 19, 18, 17, 16, 15, 14));
    EXPECT_EQ(focused(), 20);
    EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCentre);

    for (const int index : {2, 39}) {
        list->focusOnItem(index);
        EXPECT_EQ(focused(), index);
        EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCentre);
    }
    // Reaching both ends makes the remaining items, each of them once. Forty items with 39 gaps
    // between them measure 40 * 110 - 10 = 4390.
    EXPECT_EQ(made.size(), 40u);
    EXPECT_EQ(xs().back() - xs().front(), 39 * kPitch);
    EXPECT_EQ(row().overlay().width(), 40 * kPitch - 10);
}

TEST_F(ScrollListTest, TenUnitsAreATapAndElevenADrag) {
    build({.numItems = 3});
    // Up to 10 units the touch belongs to the item, and the row does not move.
    dragBy(-10, 100);
    EXPECT_EQ(row().x, kHome);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("touch 1"));

    host.touchDown(kCentre);
    // From 11 units on the row follows by the full distance, not just by the part beyond the
    // limit. The 30 units across its axis are ignored.
    host.touchMove(kCentre + Vec2{-11, 30});
    EXPECT_EQ(row().position(), (Vec2{kHome - 11, kCentre.y}));
    EXPECT_THAT(log, ElementsAre("lost 1"));
    EXPECT_EQ(focused(), 0);
}

TEST_F(ScrollListTest, AReleaseTurnsThePageOrSettles) {
    const struct {
        int from;
        double distance, time;
        int to;
    } cases[] = {
        {1, -40, 300, 2}, {1, -40, 500.001, 1}, {2, 40, 300, 1},   {3, -40, 300, 3},
        {1, 40, 300, 1},  {1, -70, 300, 2},     {1, -55, 1000, 2}, {1, -190, 1000, 3},
    };
    // A quick release turns one page however far it went, unless the row is at its end: 40 in 300
    // ms reaches item 2, and so does 70. A slow one settles on the nearest item: 40 falls short of
    // half a pitch and comes back, 55 reaches item 2, and 190 is nearest to two pages.
    for (const auto& [from, distance, time, to] : cases) {
        SCOPED_TRACE(concat(from, " by ", distance, " in ", time));
        build({.numItems = 3, .initialFocus = from});
        dragBy(distance, time);
        host.advance(200);
        EXPECT_THAT(log, ElementsAre(concat("lost ", from), concat("got ", to)));
        EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCentre);
        // No frame listener may remain once the row has settled.
        EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
    }
}

TEST_F(ScrollListTest, AVerticalListPagesAlongItsOwnAxis) {
    build({.numItems = 3}, ListOrientation::Vertical);
    // Only the 40 units along the axis count. The second item's centre is at 170 in the row, so y
    // becomes 100 - 170 = -70 and x stays.
    host.drag(kCentre, kCentre + Vec2{-30, -40});
    host.advance(200);
    EXPECT_EQ(row().position(), (Vec2{kCentre.x, kCentre.y - 170}));
}

TEST_F(ScrollListTest, ADragBegunOnAButtonPagesWithoutPressingIt) {
    build({.numItems = 3});
    int releases = 0;
    // Giving up the touch focus once the finger is outside the button lets the list take over the
    // drag, and the button sees no release.
    const auto letGoOutside = [](const ButtonEvent& event) {
        if (!event.withinBounds) stage().releaseFocus();
    };
    dynamic_cast<Group&>(*list->getFocusedItem())
        .insert(widget::newButton({.x = 0,
                                   .y = 0,
                                   .width = 30,
                                   .height = 30,
                                   .shape = ButtonShape{},
                                   .onRelease = [&] { ++releases; },
                                   .onDrag = letGoOutside}));
    host.tap(kCentre);
    EXPECT_EQ(releases, 1);
    dragBy(-40, 300);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(focused(), 2);
    host.advance(100);

    // The list never saw the end of a button's touch, and must not go on from it.
    list->focusOnItem(1);
    host.tap(kCentre);
    // The drag starts below the row, which reaches from 50 to 150, and ends on it. A list that
    // still believed in a touch would follow it.
    host.drag({300, 300}, {300, kCentre.y});
    EXPECT_EQ(row().x, kHome);
}

TEST_F(ScrollListTest, AnInterruptedDragStillEndsOnAPage) {
    build({.numItems = 3, .initialFocus = 2});
    host.touchDown(kCentre);
    host.touchMove(kCentre + Vec2{30, 0});
    // A cancelled touch counts as a release, so the 30 units to the right turn the page back to
    // item 1.
    stage().cancelTouches();
    EXPECT_EQ(focused(), 1);

    host.advance(200);
    const TouchId first = host.touchDown(kCentre);
    host.touchMove(kCentre + Vec2{-30, 0});
    host.tap(kCentre);
    host.touchUp(kCentre, first);
    host.advance(200);
    // Stops the test if nothing is focused, since the next line dereferences the focused item.
    ASSERT_EQ(focused(), 1);
    EXPECT_EQ(list->getFocusedItem()->contentBounds().center(), kCentre);
}

TEST_F(ScrollListTest, ASecondFingerOnAButtonDoesNotStrandTheRow) {
    build({.numItems = 3});
    const auto button =
        dynamic_cast<Group&>(*list->getFocusedItem())
            .insert(widget::newButton(
                {.x = 0, .y = 0, .width = 30, .height = 30, .shape = ButtonShape{}}));
    // The first finger lands 40 from the centre, beside the button, which reaches only 15 each
    // way. The second one taps the button while the row is being dragged.
    const TouchId first = host.touchDown(kCentre + Vec2{40, 0});
    host.touchMove(kCentre + Vec2{20, 0});
    host.tap(button->contentBounds().center());
    host.touchUp(kCentre + Vec2{20, 0}, first);
    host.advance(200);
    EXPECT_EQ(focused(), 1);
    EXPECT_EQ(row().x, kHome);
}

TEST_F(ScrollListTest, AFocusListenerMayRemoveTheList) {
    build({.numItems = 3});
    // The item's own logging listener was added first, so "lost 1" is written before the list
    // goes. After that, item 2 must not be told anything.
    listItem(*list->getFocusedItem()).focus.listen([&](const FocusEvent&) { list->removeSelf(); });
    list->focusOnItem(2);
    EXPECT_THAT(log, ElementsAre("lost 1"));
}

TEST_F(ScrollListTest, AFreeListGlidesToRestOrUntilTouched) {
    build({.numItems = 30, .disableFocus = true, .leftBorder = 0, .rightBorder = 480});
    ASSERT_EQ(row().x, 0);
    // A release at 200 / 250 = 0.8 units per ms carries the row 158.08 further, after which it
    // gives up its frame listener.
    dragBy(-200, 250);
    host.advance(2000);
    EXPECT_NEAR(row().x, -200 - 158.08, 0.01);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());

    const double start = row().x;
    // A drag that takes no time must still give a finite speed. The frame step moves the row 24
    // beyond the drag, and the touch then holds it there.
    dragBy(-20, 0);
    host.advanceFrames();
    host.touchDown(kCentre);
    host.advance(1000);
    EXPECT_NEAR(row().x, start - 20 - 24, kClose);
}

TEST_F(ScrollListTest, BordersRefuseADragStepWholeAndClampTheGlide) {
    build({.numItems = 6, .disableFocus = true, .leftBorder = 0, .rightBorder = 480});
    list->alignWithMinBorder();
    EXPECT_EQ(row().contentBounds().xMin, 0);

    host.touchDown(kCentre);
    host.touchMove(kCentre + Vec2{-20, 0});
    // This step would take the left edge from -20 to 5, past the border at 0. It is dropped
    // altogether instead of stopping at 0, so the edge stays at -20.
    host.touchMove(kCentre + Vec2{5, 0});
    EXPECT_EQ(row().contentBounds().xMin, -20);
    host.touchUp(kCentre + Vec2{-100, 0});
    host.advance(2000);
    EXPECT_NEAR(row().contentBounds().xMax, 480, kClose);

    // Moves made by code are cut off at the border instead: 1000 units bring the left edge exactly
    // to 0.
    list->moveGroup(1000, 0);
    EXPECT_NEAR(row().contentBounds().xMin, 0, kClose);
    list->alignWithMaxBorder();
    EXPECT_NEAR(row().contentBounds().xMax, 480, kClose);
}

TEST_F(ScrollListTest, ARowBetweenItsBordersDoesNotGlide) {
    // Two items take up 210 units, less than the 480 between the borders, so there is nothing to
    // scroll.
    build({.numItems = 2, .disableFocus = true, .leftBorder = 0, .rightBorder = 480});
    dragBy(-50, 100);
    host.advanceFrames();
    EXPECT_EQ(row().x, 0);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(ScrollListTest, InsertionAndRemovalShiftRenumberAndRefocus) {
    build({.numItems = 3});
    list->addItemToList(2, newItem(9, 40));
    // The new item is 40 wide and starts at 120, so its centre is 140 and the items behind it move
    // by 50. The width becomes 320 + 50 = 370, and the focus goes to the newcomer.
    EXPECT_THAT(xs(), ElementsAre(60, 140, 220, 330));
    EXPECT_THAT(indices(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(row().overlay().width(), 370);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("lost 1", "got 9"));

    // There is no item 7, so this changes nothing. Removing the focused item 2 passes the focus to
    // the one that takes its place, and the removed one is not told of a loss.
    list->removeItemFromList(7);
    list->removeItemFromList(2);
    EXPECT_THAT(xs(), ElementsAre(60, 170, 280));
    EXPECT_THAT(indices(), ElementsAre(1, 2, 3));
    EXPECT_EQ(row().overlay().width(), 320);
    EXPECT_THAT(log, ElementsAre("got 2"));
}

TEST_F(ScrollListTest, AnimatedChangesMayOverlap) {
    build({.numItems = 3});
    list->removeItemFromList(1, {.animated = true});
    // Item 1 is still leaving when it is named again, so only one item goes. After 350 ms the next
    // one has done 40 percent of its way from 170 to 60 and stands at 126.
    list->removeItemFromList(1, {.animated = true});
    host.advance(350);
    EXPECT_NEAR(xs().front(), 170 - 0.4 * kPitch, kClose);
    EXPECT_THAT(log, IsEmpty());

    // Both insertions begin before the earlier shifts are over. The shifts must add up to whole
    // pitches for the 3 - 1 + 2 = 4 items to end evenly spaced.
    list->addItemToList(1, newItem(8), {.animated = true});
    host.advance(100);
    list->addItemToList(1, newItem(9), {.animated = true});
    host.advance(300);
    EXPECT_THAT(xs(), ElementsAre(60, 170, 280, 390));
    EXPECT_THAT(indices(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(row().x, kHome);
}

TEST_F(ScrollListTest, CanBeEmptiedAndFilledAgain) {
    build({.numItems = 1});
    list->removeItemFromList(1);
    EXPECT_THAT(list->getItems(), IsEmpty());
    // With no item left, the new one takes the focus by itself and is brought to the centre, where
    // the tap finds it.
    list->addItemToList(1, newItem(5));
    host.advance(200);
    host.tap(kCentre);
    EXPECT_THAT(log, ElementsAre("got 5", "touch 5"));
}

TEST_F(ScrollListTest, ALazyListKeepsEveryItemThroughAChange) {
    build({.numItems = 30, .initialFocus = 15});
    list->removeItemFromList(15);
    // Item 30 had not been made when the removal renumbered the list. At index 29 it must still be
    // requested from the callback under its old number.
    list->focusOnItem(29);
    EXPECT_EQ(log.back(), "got 30");
    EXPECT_EQ(list->getItems().size(), 29u);
}

TEST_F(ScrollListTest, HeadersStayBeforeTheItemsOfTheirSections) {
    buildSections();
    // Each header starts 5 after what precedes it: 5 + 20 = 25 for the first centre, and 160 + 5 +
    // 20 = 185 behind the item that ends at 160.
    EXPECT_EQ(headers[0]->x, 25);
    EXPECT_EQ(headers[1]->x, 185);
    EXPECT_THAT(xs(), ElementsAre(110, 270, 380));

    // Without a section the item goes into the first one, so the second header and its items move
    // by one pitch. Numbering starts again in each section.
    list->addItemToList(2, newItem(9));
    EXPECT_EQ(headers[0]->x, 25);
    EXPECT_EQ(headers[1]->x, 185 + kPitch);
    EXPECT_THAT(xs(), ElementsAre(110, 220, 380, 490));
    EXPECT_THAT(indices(), ElementsAre(1, 2, 1, 2));

    // Emptying section 2 from its end keeps the remaining index valid. Its header stays, so the
    // new item lands at 380, where the section's first item was.
    list->removeItemFromList(2, {.section = 2});
    list->removeItemFromList(1, {.section = 2});
    list->addItemToList(1, newItem(8), {.section = 2});
    EXPECT_THAT(xs(), ElementsAre(110, 220, 380));
}

}  // namespace
}  // namespace kw::test
