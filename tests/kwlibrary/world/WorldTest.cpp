/*
 * Tests the stage that turns buffered records into scene items, the grid that repeats pictures
 * over the screen, and the parallax that moves several grids at different speeds. A record waits
 * in the buffer until its trigger meets the frame; update() then makes its item, and later removes
 * it once it has left. A test moves the group to move the world, and nothing follows until the
 * next update. The fixture logs the phases of the group's events, so both the order and the number
 * of insertions and removals can be compared.
 */
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/world/KWParallax.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/system/EventChannel.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The screen reaches from (-44, 0) to (524, 320).
class WorldTest : public LibraryTest {
protected:
    // Listens before a test builds its world, so insertions made by a constructor are logged too.
    WorldTest() {
        stageEvents(*group).listen([this](const StageEvent& event) {
            // The phase's value is the index, so the names must keep the order of the StagePhase
            // values.
            constexpr const char* kNames[] = {"add", "remove", "didRemove", "low"};
            log.push_back(kNames[static_cast<int>(event.phase)]);
        });
    }

    static Ref<StageItemParams> record(double x) {
        const auto params = make<StageItemParams>();
        params->triggerX = x;
        params->triggerWidth = 40;
        // The position is read from the record that is passed in, so the item stands where its
        // trigger does.
        params->newItem = [](const StageItemParams& own) {
            return make<Rect>({.x = own.triggerX, .width = 40, .height = 40});
        };
        return params;
    }

    /// A picture of 100 by 100 that carries `mark` as its opacity.
    static GridCell cell(int mark) {
        // The opacity serves as a label that markAt() can read back from the finished node.
        return {.image = [mark] {
            const auto image = make<Rect>({.width = 100, .height = 100});
            image->alpha = mark;
            return image;
        }};
    }
    // Gives the cell's mark, 0 for an item without a picture, and -1 where the cell has no item.
    static int markAt(const KWGridController& grid, int column, int row) {
        for (const auto& item : grid.items()) {
            if (item->position() == grid.positionForIndex(column, row)) {
                return item->node ? static_cast<int>(item->node->alpha) : 0;
            }
        }
        return -1;
    }

    Ref<Group> group = stage().root().add<Group>();
    std::vector<std::string> log;
};

TEST_F(WorldTest, ATriggerIsInsertedWhileItTouchesTheFrame) {
    KWStage world({.group = group});
    const auto dropped = record(screenLeft() - 52);
    dropped->isRemovable = true;
    world.addParamsToBuffer(dropped);
    // Triggers are 40 wide, so at 50 the right edge is 30 left of the screen. That still touches
    // the frame; 51 does not.
    for (const double distance : {49, 50, 51})
        world.addParamsToBuffer(record(screenLeft() - distance));
    world.init();

    ASSERT_EQ(world.items().size(), 2u);
    EXPECT_EQ(world.firstItem()->position().x, screenLeft() - 49);
    EXPECT_EQ(world.lastItem()->position().x, screenLeft() - 50);
    // Only the record at 51 still waits: the one at 52 is out of view as well but may be removed,
    // so it was dropped.
    EXPECT_EQ(world.itemParamsBuffer().size(), 1u);

    // Half a step carries the item at 50 out of the frame, while the one at 49 stays.
    group->x = -0.5;
    world.update();
    EXPECT_THAT(log, ElementsAre("add", "add", "remove", "didRemove"));
    EXPECT_EQ(group->numChildren(), 1);
}

TEST_F(WorldTest, AnItemStaysWhileItMeetsEitherFrame) {
    KWStage world({.group = group,
                   .configuration = {.stageExitOffsetLeft = -500, .stageExitOffsetRight = 0}});
    world.addItemToStage(record(100));
    // The item's right edge is at 120 plus the group's x. At 0 it has passed the exit frame's
    // right limit but is still on screen; at -620 it touches the left limit of -500, and at -621
    // it has left both.
    for (const auto& [x, isAlive] : {std::pair(0, true), {-620, true}, {-621, false}}) {
        group->x = x;
        world.update();
        EXPECT_EQ(world.lastItem() != nullptr, isAlive) << x;
    }
}

TEST_F(WorldTest, AWaitRunsOnWhileTheRecordIsOutOfView) {
    KWStage world({.group = group});
    const auto waiting = record(0);
    // The wait of 3 runs from the first update. The second, with the record far away, counts as
    // well, so the third is one short and the fourth inserts it.
    waiting->triggerTick = 3;
    world.addParamsToBuffer(waiting);
    world.update(10);
    group->x = 5000;
    world.update();
    group->x = 0;
    world.update();
    EXPECT_THAT(log, IsEmpty());
    world.update();
    EXPECT_THAT(log, ElementsAre("add"));
}

TEST_F(WorldTest, ALowBufferAsksForMoreFromTheStart) {
    int heardEverywhere = 0;
    globalEvents<StageEvent>().listen([&](const StageEvent&) { ++heardEverywhere; });
    KWStage world({.group = group,
                   .configuration = {.shouldAddItemOnUpdate = false, .minimumBufferSize = 2},
                   .addItemParamsToBuffer = [](KWStage& s) { s.addParamsToBuffer(record(0)); }});
    // Each update finds fewer than two records, reports it and gets one more, so the buffer grows
    // from 0 to 2 while nothing is inserted yet.
    world.update();
    world.update();
    EXPECT_THAT(log, ElementsAre("low", "low"));
    EXPECT_EQ(heardEverywhere, 2);

    world.setConfiguration({.shouldAddItemOnUpdate = true});
    world.update();
    EXPECT_EQ(world.items().size(), 2u);
}

TEST_F(WorldTest, AnItemIsRemovedOnceHoweverOftenThatIsAskedFor) {
    KWStage world({.group = group,
                   .configuration = {.onFinish = [&](KWStage&) { log.push_back("finish"); }}});
    world.addItemToStage(record(0));
    world.removeItemOnUpdate(world.lastItem());
    // Asking twice before the update must still give a single "remove".
    world.removeItemOnUpdate(world.lastItem());
    // Would be inserted by the update if finish() did not end it, and the log would then show a
    // second "add".
    world.addParamsToBuffer(record(0));
    stageEvents(*group).listen([&](const StageEvent& event) {
        // Finishes the world from inside a removal, which must still run to its end with
        // "didRemove". The fixture's listener came first, so "remove" is logged before "finish".
        if (event.phase == StagePhase::Remove) world.finish();
    });
    world.update();
    EXPECT_THAT(log, ElementsAre("add", "remove", "finish", "didRemove"));
}

TEST_F(WorldTest, AnUpdateGoesThroughTheOperationsThatASubclassReplaces) {
    /// Sees everywhere, keeps its records and makes its items quietly.
    struct Fountain : KWStage {
        using KWStage::KWStage;
        bool rectIsInFrame(const Bounds&) const override { return true; }
        // Positions count from 1. The record is not taken out of the buffer, so init() and
        // update() each make an item from it, two in all.
        void addItemFromBuffer(int position) override {
            addItemToStage(itemParamsBuffer()[position - 1]);
        }
        void dispatchAddItemStageEvent(const Ref<StageItem>&) override {}
    };
    Fountain world({.group = group});
    // Far off the screen, so it is inserted only because rectIsInFrame() is replaced.
    world.addParamsToBuffer(record(5000));
    world.init();
    world.update();
    EXPECT_EQ(group->numChildren(), 2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(WorldTest, AGridRepeatsItsPatternAndKeepsOnlyWhatIsNear) {
    KWGridController grid({.group = group,
                           .images = {{cell(1), cell(2)}, {cell(3), {}}},
                           .width = 100,
                           .height = 100,
                           .xInitial = screenLeft()});
    // Six columns cover the 568 of the screen and the one to the left touches its edge, which
    // makes 7; the rows are 1 to 4.
    EXPECT_EQ(grid.items().size(), 7u * 4);
    // The pattern is a list of rows. Column 0 wraps round to the second column, so row 1 gives 2;
    // column 3 wraps to the first, so row 2 gives 3.
    EXPECT_EQ(markAt(grid, 0, 1), 2);
    EXPECT_EQ(markAt(grid, 3, 2), 3);
    // The blank cell has an item but no node, which keeps it occupied.
    EXPECT_EQ(markAt(grid, 2, 2), 0);

    // The row above touches the screen's edge.
    grid.update();
    EXPECT_EQ(grid.items().size(), 7u * 5);

    for (int step = 0; step < 100; ++step) {
        group->translate(30, 0);
        grid.update();
        // Checked after each step, since a gap at the left edge could open for a moment and be
        // closed by a later update.
        ASSERT_LE(group->contentBounds().xMin, screenLeft());
    }
    EXPECT_EQ(grid.items().size(), 7u * 5);
    // After 100 steps of 30 the grid has moved 3000, or 30 columns, so column -29 stands where
    // column 1 began. It is odd, as column 1 is, and shows the same picture.
    EXPECT_EQ(markAt(grid, -29, 1), 1);
    // A cell that has gone must be given free, or it could not be made again on the way back.
    EXPECT_FALSE(grid.getOccupiedForColumnRow(2, 2));
}

TEST_F(WorldTest, AGridGoesThroughTheOperationsThatASubclassReplaces) {
    /// A pattern that repeats to the right only.
    struct Wall : KWGridController {
        using KWGridController::KWGridController;
        std::optional<GridIndex> imageIndexForIndex(int column, int row) const override {
            if (column < 1) return std::nullopt;
            return KWGridController::imageIndexForIndex(column, row);
        }
    };
    Wall grid({.group = group, .images = {{cell(1)}}, .width = 100, .height = 100});
    // A base constructor does not reach overrides in a derived class, so the grid made there
    // repeats to the left as well. It is cleared and loaded again to go through Wall's own
    // version.
    grid.finish();
    grid.loadCoordinate(0, 0);
    grid.update();
    grid.update();
    EXPECT_EQ(grid.items().size(), 6u * 5);
    EXPECT_EQ(markAt(grid, 0, 1), -1);
    EXPECT_EQ(markAt(grid, 1, 0), 1);
}

TEST_F(WorldTest, AGridsOwnStepsGoThroughEachOperationThatASubclassReplaces) {
    /// Replaces one of the grid's operations, each by one that leaves its mark on the cells.
    struct Replacing : KWGridController {
        using KWGridController::KWGridController;
        using Grid = KWGridController;
        // Still empty while the grid is made; the test sets it afterwards, so that only the
        // updates meet the replacement.
        std::string_view replaced;
        // The result is also added to a row or column, where true moves it by one.
        bool is(std::string_view operation) const { return replaced == operation; }

        // Nothing repeats.
        PerAxis<bool> getLoops() const override {
            return is("getLoops") ? false : Grid::getLoops();
        }
        // Every point lies in the first cell.
        GridIndex indexForPosition(double x, double y) const override {
            return is("indexForPosition") ? GridIndex{1, 1} : Grid::indexForPosition(x, y);
        }
        // Every cell stands where the one below it would.
        Vec2 positionForIndex(int column, int row) const override {
            return Grid::positionForIndex(column, row + is("positionForIndex"));
        }
        // Nothing left of the first column.
        std::optional<GridIndex> imageIndexForIndex(int column, int row) const override {
            if (is("imageIndexForIndex") && column < 1) return std::nullopt;
            return Grid::imageIndexForIndex(column, row);
        }
        // Nothing above the first row.
        void addBufferParamsForColumnRow(int column, int row) override {
            if (!is("addBufferParamsForColumnRow") || row >= 1) {
                Grid::addBufferParamsForColumnRow(column, row);
            }
        }
        // The third column is taken.
        bool getOccupiedForColumnRow(int column, int row) const override {
            return (is("getOccupiedForColumnRow") && column == 3) ||
                   Grid::getOccupiedForColumnRow(column, row);
        }
        // Taken means free and free means taken: every update makes the cells again, and a cell
        // that has gone never comes back.
        void setOccupiedForColumnRow(bool isOccupied, int column, int row) override {
            // Comparing with "not equal" flips the flag when the replacement is on and passes it
            // through otherwise.
            Grid::setOccupiedForColumnRow(isOccupied != is("setOccupiedForColumnRow"), column, row);
        }
        // Each cell counts as the one to its right.
        void addIndexToBoundary(int column, int row) override {
            Grid::addIndexToBoundary(column + is("addIndexToBoundary"), row);
        }
        // The boundary stays where the grid was made.
        void updateBoundary() override {
            if (!is("updateBoundary")) Grid::updateBoundary();
        }
        // So does the buffer.
        void updateBoundaryBuffer() override {
            if (!is("updateBoundaryBuffer")) Grid::updateBoundaryBuffer();
        }
    };
    /// How many cells are alive, and the box around their positions.
    const auto cellsOf = [](const KWGridController& grid) {
        if (grid.items().empty()) return std::string("none");
        const Vec2 first = grid.items().front()->position();
        Bounds box = {first.x, first.y, first.x, first.y};
        for (const auto& item : grid.items()) {
            const Vec2 at = item->position();
            box = {std::min(box.xMin, at.x), std::min(box.yMin, at.y), std::max(box.xMax, at.x),
                   std::max(box.yMax, at.y)};
        }
        return concat(grid.items().size(), " from ", box.xMin, ",", box.yMin, " to ", box.xMax, ",",
                      box.yMax);
    };
    // On a screen whose top-left corner is on that of cell (1, 1), rows 1 to 4 and columns 1 to 6
    // are in view, and the cells that touch the top and left edges join them. A cell to the left,
    // column 7 comes into view and column 0 goes; back again, they change places.
    const struct {
        std::string_view replaced;
        std::string cells;
    } cases[] = {
        {"", "45 made, 35 from -50,-50 to 550,350"},
        {"getLoops", "1 made, 1 from 50,50 to 50,50"},
        {"indexForPosition", "12 made, 9 from -50,-50 to 150,150"},
        {"positionForIndex", "36 made, 28 from -50,50 to 550,350"},
        {"imageIndexForIndex", "35 made, 30 from 50,-50 to 550,350"},
        {"addBufferParamsForColumnRow", "36 made, 28 from -50,50 to 550,350"},
        {"getOccupiedForColumnRow", "40 made, 30 from -50,-50 to 550,350"},
        {"setOccupiedForColumnRow", "200 made, 180 from 50,-50 to 550,350"},
        {"addIndexToBoundary", "35 made, 30 from 50,-50 to 550,350"},
        {"updateBoundary", "0 made, none"},
        {"updateBoundaryBuffer", "0 made, none"},
    };
    for (const auto& [replaced, cells] : cases) {
        // Made out of sight, by the grid's own operations.
        const auto cellGroup = stage().root().add<Group>();
        // At 5000 no cell is in view, so construction leaves no items and the counts below come
        // from the updates alone.
        cellGroup->x = 5000;
        int made = 0;
        stageEvents(*cellGroup).listen([&made](const StageEvent& event) {
            made += event.phase == StagePhase::Add;
        });
        Replacing grid({.group = cellGroup, .images = {{cell(1)}}, .width = 100, .height = 100});
        ASSERT_THAT(grid.items(), IsEmpty());

        // Brought into view, then a cell to the left and back, so that the column that went
        // comes again.
        grid.replaced = replaced;
        // With nothing replaced, the updates at 0 fill 7 columns by 5 rows, which is 35. The step
        // to -100 makes the 5 cells of column 7 and the step back the 5 of column 0 again: 45
        // made, 35 alive.
        for (const double x : {0, 0, 0, -100, -100, 0, 0}) {
            cellGroup->x = screenLeft() + x;
            grid.update();
        }
        EXPECT_EQ(concat(made, " made, ", cellsOf(grid)), cells) << replaced;
        // Takes this case's group off the stage before the next one is built.
        cellGroup->removeSelf();
    }
}

TEST_F(WorldTest, AGridEndsAlongAnAxisThatDoesNotLoop) {
    KWGridController grid(
        {.group = group,
         .width = 100,
         .height = 100,
         .offsetLeft = 1,
         .loops = {true, false},
         .getImageForCoordinates = [](KWGridController&, int column, int) { return cell(column); },
         .getGridDimensions =
             [] {
                 return GridDimensions{3, 1};
             },
         .getZIndexForItem = [](KWGridController&, Node&, int, int) { return 1; }});
    grid.update();
    // Seven columns would meet the screen, and offsetLeft adds column -1. The single row does not
    // repeat, so there are 8 cells.
    EXPECT_EQ(grid.items().size(), 8u);
    // The callback gets the wrapped column: with three columns, 0 becomes 3 and -1 becomes 2.
    EXPECT_EQ(markAt(grid, -1, 1), 2);
    // Each node goes in at position 1, so the latest one ends up as the first child.
    EXPECT_EQ(group->childAt(1), grid.lastItem()->node);
}

TEST_F(WorldTest, AShiftedPictureFreesTheCellThatItWasMadeFor) {
    GridCell shifted = cell(1);
    // The picture of cell (1, 1) stands at 250 instead of 50, where the third column would be.
    shifted.offsetX = 200;
    KWGridController grid(
        {.group = group, .images = {{shifted}}, .width = 100, .height = 100, .loops = false});
    for (const auto& [x, isAlive] : {std::pair(-400, false), {0, true}}) {
        group->x = x;
        grid.update();
        grid.update();
        // The cell to be freed is the one that the picture was made for, not the one it covers. If
        // (1, 1) stayed taken at -400, it would not be made again at 0.
        EXPECT_EQ(grid.getOccupiedForColumnRow(1, 1), isAlive);
    }
    EXPECT_EQ(grid.lastItem()->position(), (Vec2{250, 50}));
}

TEST_F(WorldTest, ParallaxLayersMoveByTheirFactors) {
    const GridParams grid = {.images = {{cell(1)}}, .width = 100, .height = 100};
    const auto parallax =
        group->add<KWParallax>({.layers = {{.grid = grid},
                                           {.grid = grid, .velocityFactor = 0.5},
                                           {.grid = grid, .velocityFactor = {0, 1}}},
                                .velocity = 2});
    const auto onScreen = [&] {
        std::vector<double> xs;
        for (const auto& layer : parallax->layers())
            xs.push_back(layer.group->localToContent({}).x);
        return xs;
    };
    // The last layer is the first child, so the first layer is drawn in front.
    EXPECT_EQ(parallax->childAt(1), parallax->layers().back().group);

    parallax->setPosition(100, 0);
    EXPECT_THAT(onScreen(), ElementsAre(100, 50, 0));
    parallax->start();
    // A second start must not double the speed: 10 frames at a velocity of 2 make 20, from 100 to
    // 80 and, at half the factor, from 50 to 40. The frames after stop() change nothing.
    parallax->start();
    host.advanceFrames(10);
    parallax->stop();
    host.advanceFrames(10);
    EXPECT_THAT(onScreen(), ElementsAre(80, 40, 0));

    // Loading a position empties the layers; the next move fills them again, even one by zero.
    parallax->loadPosition(0, 0);
    EXPECT_EQ(parallax->layers().front().group->numChildren(), 0);
    parallax->move(0, 0);
    EXPECT_GT(parallax->layers().front().group->numChildren(), 0);
}

}  // namespace
}  // namespace kw::test
