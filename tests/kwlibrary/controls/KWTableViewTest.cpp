/*
 * Drags, taps and scrolls a pooled list on a 320 by 480 screen and checks which entries its rows
 * show and where they stand. A few rows serve many entries and change their entry as the list
 * moves, so the tests compare ids. The view starts 20 below the top of the screen and ends bottom
 * above its lower edge: 480 - 20 - 48 = 412 in most cases here. After a movement the clock has to
 * be advanced, or the list has not settled yet.
 */
#include "kwlibrary/kits/controls/KWTableView.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KWTableViewTest : public test::LibraryTest {
protected:
    KWTableViewTest() {
        host.profile = {.pixelWidth = 320, .pixelHeight = 480};
        // Launches again so that the game starts with this screen size.
        relaunch();
    }

    void showList(int count, double bottom = 48) {
        PooledListParams params = {.bottom = bottom};
        for (int item = 1; item <= count; ++item) {
            params.data.emplace_back(item);
        }
        params.row = {.defaultImage = "Icon.png",
                      .over = "Icon.png",
                      .bgWidth = 320,
                      .bgHeight = 60,
                      .onRelease = [this](const TouchEvent&, PooledRow& row) {
                          tapped.push_back(row.id());
                          return true;
                      }};
        list = stage().root().insert(KWTableView::shared().newList(params));
    }

    /// The entries that the rows show, from the top.
    std::vector<int> shownIds(bool onlyPressed = false) const {
        std::vector<int> ids;
        for (const auto& child : list->listItems().children()) {
            // The cast is to a reference, so a child of another type throws and fails the test.
            const auto& row = dynamic_cast<const PooledRow&>(*child);
            if (!onlyPressed || row.isPressed()) ids.push_back(row.id());
        }
        return ids;
    }

    /// Drags and comes to a halt before lifting, so that there is no fling.
    void pull(double fromY, double toY) {
        host.touchDown({100, fromY});
        host.touchMove({100, toY});
        host.advance(100);
        host.touchUp({100, toY});
        host.advance(1000);
    }

    Ref<PooledList> list;
    std::vector<int> tapped;
};

TEST_F(KWTableViewTest, NineRowsServeTwentyItemsFromEndToEnd) {
    showList(20);
    EXPECT_THAT(shownIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    for (int fling = 0; fling < 3; ++fling) {
        host.drag({100, 350}, {100, 50});
        host.advance(2000);
    }
    // The end of the list: 412 - 20 * 60 = -788.
    EXPECT_EQ(list->listItems().y, -788);
    EXPECT_THAT(shownIds(), ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_THAT(tapped, IsEmpty());
    // A list at rest must leave no listener behind that runs on each frame.
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(KWTableViewTest, AListThatExactlyFillsItsViewSpringsBackFromBothEnds) {
    // Seven rows of 60 fill the 420 that a bottom of 40 leaves. There is nothing to scroll, so a
    // pull either way must return to 0.
    showList(7, 40);
    for (const double toY : {100, 300}) {
        pull(200, toY);
        EXPECT_EQ(list->listItems().y, 0);
    }
}

TEST_F(KWTableViewTest, TheSelectionStaysWithItsEntryAndNotWithItsRow) {
    showList(40);
    list->enableSelected();
    // (80 - 20) / 60 = 1, counted from zero, so this touches the second row, which shows entry 2.
    host.touchDown({100, 80});
    host.advance(150);
    host.touchUp({100, 80});
    EXPECT_THAT(tapped, ElementsAre(2));

    // Takes entry 2 out of view. Its row may now serve another entry, which must not look pressed.
    list->scrollTo(-900);
    host.advance(1000);
    EXPECT_THAT(shownIds(true), IsEmpty());
    list->scrollTo();
    host.advance(1000);
    EXPECT_THAT(shownIds(true), ElementsAre(2));
}

TEST_F(KWTableViewTest, ATapStraysLessThanTenUnits) {
    showList(20);
    // Ten units already make a drag, while nine still make a tap. The touch at 140 falls on the
    // third row.
    pull(140, 150);
    EXPECT_THAT(tapped, IsEmpty());
    pull(140, 149);
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(KWTableViewTest, CategoriesAreOrderedAndTheirHeadersStayInView) {
    // The category named in order comes first, so b, with the ten odd items, stands before a.
    PooledListParams params = {.cat = "kind", .order = {"b"}};
    for (int i = 0; i < 20; ++i) {
        params.data.push_back(Value::record({{"kind", i % 2 ? "b" : "a"}}));
    }
    list = KWTableView::shared().newList(params);
    EXPECT_EQ(list->itemData()[0].item, Value("b"));

    list->scrollTo(-610);
    host.advance(1000);
    // Headers are 24 high and rows 60. The second header stands at 24 + 600 - 610 = 14 and pushes
    // the first up to 14 - 24 = -10.
    EXPECT_EQ(list->headers()[0]->y, -10) << "pushed out by the next";
    // Far beyond the end, so the list stops at its limit. Its height is 20 * 60 + 2 * 24 = 1248.
    list->scrollTo(-10000);
    host.advance(1000);
    EXPECT_EQ(list->listItems().y, 412 - 1248);
    EXPECT_EQ(list->headers()[1]->y, 0);
    // The two headers count as entries, so the last id is 20 + 2.
    EXPECT_EQ(shownIds().back(), 22);
}

}  // namespace
}  // namespace kw
