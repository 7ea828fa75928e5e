/*
 * Checks a scrolling view for large maps and a group manager that creates map pieces when they
 * come near the screen and destroys them when they leave. The tests drag, flick, pinch and focus a
 * map of 1000 x 800 in a view of 200 x 200, and count the frames in which it still moves.
 * Callbacks can veto a move, a glide or its end. Callbacks, the zoom switch and the running glide
 * are shared by all views, so a second view changes how the first one behaves. The last test joins
 * both parts: the view's move callback tells the manager to update its pieces.
 */
#include "MapTest.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/maps/KWBigMapScroll.h"
#include "kwlibrary/kits/maps/KWGroupManager.h"
#include "platform/time/EventLoop.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWBigMapScrollTest : public MapTest {
protected:
    Ref<KWBigMapScroll> scroll(MovementCallbacks callbacks = {}) {
        return KWBigMapScroll::addMapScrolling(
            *map, {.borders = kView, .maxZoomIn = 2, .callbacks = callbacks});
    }
};

TEST_F(KWBigMapScrollTest, EvenASlowLiftGlidesUnlessThatIsVetoed) {
    bool mayGlide = true;
    scroll({.onStartMoving = [&] { return mayGlide; }});
    // 50 in a whole second is slow, but this view has no lower limit on speed that would stop the
    // glide.
    flick(kCenter, {50, 0}, 1000);
    EXPECT_EQ(framesThatMove(*map), 16);

    mayGlide = false;
    const double x = map->x;
    // The veto covers the glide alone, so the drag itself still moves the map by the full 30.
    host.drag(kCenter, kCenter + Vec2{30, 0});
    EXPECT_EQ(framesThatMove(*map), 0);
    EXPECT_NEAR(map->x, x + 30, 1e-9);
}

TEST_F(KWBigMapScrollTest, AVetoFreezesEverythingButZooms) {
    MovingParams asked;
    // The comma expression stores the requested move and then returns false, which refuses it.
    const auto view = scroll({.onMoving = [&](MovingParams move) { return asked = move, false; }});
    host.touchDown(kCenter);
    host.touchMove(kCenter + Vec2{30, -5});
    EXPECT_THAT((Vec2{asked.deltaX, asked.deltaY}), IsAt(30, -5));
    host.advance(50);
    host.touchUp(kCenter + Vec2{30, -5});
    // This drag runs just below the view, along the bottom bar, so moves by slider are vetoed as
    // well.
    host.drag({200, 260}, {240, 260});
    view->focusOnPoint(0, 0);
    EXPECT_EQ(framesThatMove(*map), 0);
    EXPECT_THAT(map->position(), IsAt(kCenter.x, kCenter.y));

    pinchTo(40);
    // A pinch step multiplies the scale by 1.05 and does not ask the move callback.
    EXPECT_DOUBLE_EQ(map->xScale, 1.05);
}

TEST_F(KWBigMapScrollTest, AGlideGoesOnUntilItsStopIsGranted) {
    bool mayStop = false;
    scroll({.onStopMoving = [&] { return mayStop; }});
    flick(kCenter, {50, 0}, 1000);
    EXPECT_GT(framesThatMove(*map), 90);
    mayStop = true;
    // The glide asks again on every frame, so one frame after the permission it has removed its
    // frame listener.
    host.advanceFrames();
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(KWBigMapScrollTest, TheViewsShareCallbacksZoomSwitchAndGlide) {
    scroll({.onMoving = [](MovingParams) { return false; }});
    const auto other = newMap({400, 150}, {100, 800});
    // Adding this view without callbacks also drops the veto of the first one, and its
    // `canZoom(false)` stops pinches on both maps.
    KWBigMapScroll::addMapScrolling(*other, {.borders = {350, 50, 450, 250}})->canZoom(false);
    pinchTo(40);
    EXPECT_EQ(map->xScale, 1);

    flick(kCenter, {50, 0}, 100);
    host.advanceFrames(3);
    EXPECT_GT(map->x, kCenter.x);
    // The new glide takes the place of the one still running on the first map.
    flick({400, 150}, {0, 50}, 100);
    EXPECT_EQ(framesThatMove(*map), 0);
}

TEST_F(KWBigMapScrollTest, AZoomKeepsItsCentreWhereverTheMapsOriginIs) {
    // The map's origin is now its top left corner, so the centre of the view lies at (200 + 200,
    // 150 + 100) = (400, 250) in the map.
    map->childAt(1)->setAnchor(ReferencePoint::TopLeft);
    map->setPosition(-200, -100);
    const auto view = scroll();
    view->hideBars();
    view->zoom(1.96);
    view->zoom(1.05);
    // 1.96 * 1.05 would be 2.058, so the second zoom is cut to the limit of 2 and must still keep
    // the centre.
    EXPECT_EQ(map->xScale, 2);
    EXPECT_THAT(map->localToContent({400, 250}), IsAt(kCenter.x, kCenter.y));
    EXPECT_TRUE(view->barGroup().sideSlider->isVisible);
    EXPECT_FALSE(view->barGroup().sideBar->isVisible);

    // The lower limit is the scale at which the height just fills the view: 200 / 800 = 0.25.
    view->zoom(0.01);
    EXPECT_NEAR(map->contentBounds().yMin, kView.yMin, 1e-9);
    EXPECT_NEAR(map->contentBounds().yMax, kView.yMax, 1e-9);
}

TEST_F(KWBigMapScrollTest, ANarrowMapSnapsToTheEdgeOppositeItsMove) {
    map = newMap(kCenter, {100, 800});
    scroll();
    host.touchDown(kCenter);
    host.touchMove(kCenter + Vec2{1, 0});
    // The map is 100 wide in a view of 200, so it can't cover both edges. A move to the right puts
    // it at the left edge, and a move back puts it at the right edge.
    EXPECT_EQ(map->contentBounds().xMin, kView.xMin);
    host.touchMove(kCenter);
    EXPECT_EQ(map->contentBounds().xMax, kView.xMax);
}

TEST_F(KWBigMapScrollTest, CentresAndPlacesWithinTheMapsEdges) {
    const auto view = scroll();
    // Points here count from the map's top left corner and keep half a view from its edges: 0
    // becomes 100 and 790 becomes 800 - 100 = 700.
    EXPECT_THAT(view->setNewCenterPoint({0, 790}), IsAt(100, 700));
    EXPECT_THAT(map->position(), IsAt(500 + screenLeft(), -200 + screenTop()));

    const auto pin = make<Rect>({.width = 20, .height = 40});
    view->insertObjectAt(pin, {2000, 5}, {0, 3});
    EXPECT_EQ(pin->parent(), map.get());
    // The pin stays inside the map by half its size: x becomes 1000 - 10 = 990, and y becomes 20,
    // to which the offset of 3 is added.
    EXPECT_THAT(pin->position(), IsAt(screenLeft() + 990, screenTop() + 23));
}

TEST_F(KWBigMapScrollTest, FocusesOnAnItemAndCleansUp) {
    const auto item = map->add<Rect>({.x = 120, .y = -80, .width = 4, .height = 4});
    const auto view = scroll();
    view->focusOnItem(*item);
    EXPECT_EQ(framesThatMove(*map), 25);
    EXPECT_THAT(item->contentBounds().center(), IsAt(kCenter.x, kCenter.y));
    EXPECT_TRUE(view->mapControl() && view->barControl());

    flick(kCenter, {50, 0}, 100);
    // A glide and a focus are both under way when the view is cleaned, so both must give up their
    // frame listeners.
    view->focusOnPoint(0, 0);
    host.advanceFrames();
    view->cleanMapScrolling();
    EXPECT_FALSE(view->barControl());
    const Vec2 resting = map->position();
    host.drag(kCenter, kCenter + Vec2{30, 0});
    EXPECT_EQ(map->position(), resting);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(KWBigMapScrollTest, AFingerHeldThroughAFocusGlidePinchesAfterIt) {
    const auto view = scroll();
    host.touchDown(kCenter);
    view->focusOnPoint(kCenter.x + 100, kCenter.y);
    host.advanceFrames(2);
    // Each step of the glide switches the controls off again.
    view->enableMapControl();
    host.advanceFrames();
    EXPECT_FALSE(view->mapControl());

    // Three steps have already run, so these are exactly the remaining ones.
    host.advanceFrames(MapView::kFocusSteps - 3);
    EXPECT_TRUE(view->mapControl() && view->barControl());
    EXPECT_EQ(view->fingers().numTouches(), 1);
    host.touchDown(kCenter + Vec2{20, 0});
    host.touchMove(kCenter + Vec2{20, 0});
    host.touchMove(kCenter + Vec2{60, 0});
    // The distance grows from 20 to 60, yet this is a single step of 5 percent: the direction of
    // the change counts and not its size.
    EXPECT_DOUBLE_EQ(map->xScale, 1.05);
}

class KWGroupManagerTest : public MapTest {
protected:
    MapElement piece(double x, bool isForeground = false) {
        return {.x = x,
                .width = 50,
                .height = 300,
                .isForeground = isForeground,
                .create =
                    [this](const MapElement& element) {
                        // A plus sign logs a creation and a minus sign a removal, so "--194" is
                        // the removal of the piece at -194.
                        log.push_back(concat("+", element.x));
                        const auto rect =
                            make<Rect>({.width = element.width, .height = element.height});
                        rect->setAnchor(ReferencePoint::TopLeft);
                        return rect;
                    },
                .destroy =
                    [this](const MapElement& element, Node& node) {
                        log.push_back(concat("-", element.x));
                        // The destroy callback has to take the node out of the group itself.
                        node.removeSelf();
                    }};
    }

    std::vector<std::string> log;
};

TEST_F(KWGroupManagerTest, KeepsOnlyThePiecesNearTheScreen) {
    // The limits below depend on this screen. Pieces count as near up to 100 beyond its edges:
    // -194 + 50 = -144 is just within -44 - 100, and -195 is not.
    ASSERT_EQ(screenLeft(), -44);
    const auto manager =
        newGroupManager({{piece(-195), piece(-194, true), piece(624), piece(625, true)}});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("+-194", "+624"));
    // The width spans all pieces, created or not: from -195 to 625 + 50 = 675.
    EXPECT_EQ(manager->getWidth(), 870);
    EXPECT_EQ(manager->width(), 870);

    manager->x = -200;
    manager->onMoving();
    // The second call finds nothing to change, so no piece may be created twice.
    manager->onMoving();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("--194", "+625"));
    // Objects are numbered from 1 in the order of the list. The foreground piece has to be the
    // last child, in front of the others.
    EXPECT_EQ(manager->children().front().get(), manager->object(3));
    EXPECT_EQ(manager->children().back().get(), manager->object(4));
    EXPECT_THROW(newGroupManager({}), Error);
}

TEST_F(KWGroupManagerTest, FollowsADraggedAndZoomedMap) {
    const auto manager = newGroupManager({{piece(0), piece(800), piece(2000)}});
    stage().root().insert(manager);
    KWBigMapScroll::addMapScrolling(
        *manager, {.borders = kView,
                   .callbacks = {.onMoving = manager->whileAlive(&KWGroupManager::onMoving)}});
    host.drag({290, 150}, {40, 150});
    // At x = -250 the first piece ends at -200, too far left, while the second starts at 550 and
    // comes near.
    EXPECT_THAT(log, ElementsAre("+0", "-0", "+800"));

    manager->x = 0;
    manager->setScale(0.25);
    // Setting position and scale directly informs nobody, so the update is called by hand. At a
    // quarter of the size the last piece starts at 500, which is near enough.
    manager->onMoving();
    EXPECT_TRUE(manager->object(1) && manager->object(2) && manager->object(3));
}

}  // namespace
}  // namespace kw::test
