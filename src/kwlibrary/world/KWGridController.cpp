/*
 * Fills a scrolling stage with the cells of a grid, which may repeat a pattern of images
 * endlessly. The constructor buffers the cells of the first screen; after that each update runs
 * the stage's own pass, measures the boundary around the insert frame and the present items, and
 * buffers anew the free cells inside it and in a ring one cell wide. `addItem` turns a buffered
 * record into an image and marks its cell as occupied, and `removeItem` clears the mark. Those
 * marks keep the repeated buffering from making a cell twice.
 */
#include "kwlibrary/world/KWGridController.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Random.h"

namespace kw {
namespace {

/// The buffered record of one cell.
struct CellParams : StageItemParams {
    // The place in the grid, which may lie outside the pattern, and the pattern's cell shown
    // there. In a looping pattern of 3 columns, column 4 shows image column 1.
    GridIndex index;
    GridIndex imageIndex;
};

StageParams stageParamsOf(const GridParams& grid) {
    // Checked while the base is being built, so before anything here divides by a cell's size.
    check(grid.width > 0 && grid.height > 0, "A grid's cells need a width and a height");
    // Offsets count cells outwards from the screen's edge: 2 cells of width 100 put the right edge
    // 200 units beyond the screen. An exit offset that is not given equals the insert offset of
    // its side.
    const auto left = [&](double cells) { return screenLeft() - cells * grid.width; };
    const auto right = [&](double cells) { return screenRight() + cells * grid.width; };
    const auto top = [&](double cells) { return screenTop() - cells * grid.height; };
    const auto bottom = [&](double cells) { return screenBottom() + cells * grid.height; };
    return {.group = grid.group,
            .configuration = {
                .stageOffsetLeft = left(grid.offsetLeft),
                .stageOffsetRight = right(grid.offsetRight),
                .stageOffsetTop = top(grid.offsetTop),
                .stageOffsetBottom = bottom(grid.offsetBottom),
                .stageExitOffsetLeft = left(grid.exitOffsetLeft.value_or(grid.offsetLeft)),
                .stageExitOffsetRight = right(grid.exitOffsetRight.value_or(grid.offsetRight)),
                .stageExitOffsetTop = top(grid.exitOffsetTop.value_or(grid.offsetTop)),
                .stageExitOffsetBottom = bottom(grid.exitOffsetBottom.value_or(grid.offsetBottom)),
            }};
}

GridDimensions dimensionsOf(const GridParams& grid) {
    if (grid.images.empty()) {
        return grid.getGridDimensions ? grid.getGridDimensions() : GridDimensions{};
    }
    // Images are stored row by row, and the first row alone decides the number of columns.
    return {static_cast<int>(grid.images.front().size()), static_cast<int>(grid.images.size())};
}

bool isInside(int index, int count) {
    return index >= 1 && index <= count;
}

/// Along one axis, the place in a pattern of `count` cells that the cell at `index` shows.
std::optional<int> patternIndex(int index, int count, bool loops) {
    // `%` keeps the sign of its left side, hence the second round. With 3 cells, index 4 gives 1
    // and index 0 gives 3. An empty pattern falls through to the range test, which finds nothing.
    if (loops && count > 0) return 1 + ((index - 1) % count + count) % count;
    return isInside(index, count) ? std::optional(index) : std::nullopt;
}

/// The last cell that a span from `start` overlaps; one that it only reaches does not count.
int lastCellOf(double start, double length, double cellSize) {
    // Cells count from 1, so rounding up gives the index itself: with cells of 80, a span from 0
    // to 320 ends in cell 4 and one to 330 in cell 5.
    return static_cast<int>(std::ceil((start + length) / cellSize));
}

}  // namespace

KWGridController::KWGridController(const Def& params)
    : KWStage(stageParamsOf(params)), params_(params), dimensions_(dimensionsOf(params)) {
    // Has to come before the update: it empties the buffer, and would throw away the ring that the
    // update leaves there.
    KWGridController::loadCoordinate(params.xInitial, params.yInitial);
    KWGridController::update(std::nullopt);
}

GridIndex KWGridController::indexForPosition(double x, double y) const {
    // Rounds down rather than towards zero: with a width of 100, x = -1 lies in column 0, and x =
    // 0 and x = 99 both lie in column 1.
    return {1 + static_cast<int>(std::floor(x / params_.width)),
            1 + static_cast<int>(std::floor(y / params_.height))};
}

Vec2 KWGridController::positionForIndex(int column, int row) const {
    return {(column - 0.5) * params_.width, (row - 0.5) * params_.height};
}

std::optional<GridIndex> KWGridController::imageIndexForIndex(int column, int row) const {
    const PerAxis<bool> loops = getLoops();
    const auto imageColumn = patternIndex(column, columns(), loops.x);
    const auto imageRow = patternIndex(row, rows(), loops.y);
    if (!imageColumn || !imageRow) return std::nullopt;
    return GridIndex{*imageColumn, *imageRow};
}

bool KWGridController::getOccupiedForColumnRow(int column, int row) const {
    // Keyed by the place in the grid, not in the pattern, so repeats of one image are tracked
    // separately.
    return occupied_.contains({column, row});
}

void KWGridController::setOccupiedForColumnRow(bool isOccupied, int column, int row) {
    if (isOccupied) {
        occupied_.insert({column, row});
    } else {
        occupied_.erase({column, row});
    }
}

// Buffering

void KWGridController::loadCoordinate(double x, double y) {
    clearBuffer();
    const GridIndex first = indexForPosition(x, y);
    const GridIndex last = {lastCellOf(x, screenWidth(), params_.width),
                            lastCellOf(y, screenHeight(), params_.height)};
    for (int column = first.column; column <= last.column; ++column) {
        bufferRows({column, column, first.row, last.row});
    }
}

void KWGridController::addBufferParamsForColumnRow(int column, int row) {
    const auto imageIndex = imageIndexForIndex(column, row);
    // Leaves out cells beyond a pattern that does not loop, and cells that already hold an item.
    if (!imageIndex || getOccupiedForColumnRow(column, row)) return;

    const auto cell = make<CellParams>();
    const Vec2 centre = positionForIndex(column, row);
    cell->index = {column, row};
    cell->imageIndex = *imageIndex;
    cell->triggerX = centre.x;
    cell->triggerY = centre.y;
    cell->triggerWidth = params_.width;
    cell->triggerHeight = params_.height;
    addParamsToBuffer(cell);
}

void KWGridController::bufferRows(const Boundary& range) {
    for (int row = range.minRow; row <= range.maxRow; ++row) {
        for (int column = range.minCol; column <= range.maxCol; ++column) {
            addBufferParamsForColumnRow(column, row);
        }
    }
}

/// The order is that in which the cells will be made, and so drawn.
void KWGridController::bufferRing(const Boundary& inner) {
    // Around columns 2 to 4 and rows 1 to 3, these are columns 1 and 5 and rows 4 and 0. The sides
    // leave out the corners, which follow under a rule of their own.
    const auto sideColumns = {inner.minCol - 1, inner.maxCol + 1};
    const auto sideRows = {inner.maxRow + 1, inner.minRow - 1};
    for (const int column : sideColumns) {
        bufferRows({column, column, inner.minRow, inner.maxRow});
    }
    for (const int row : sideRows) {
        bufferRows({inner.minCol, inner.maxCol, row, row});
    }

    const PerAxis<bool> loops = getLoops();
    const bool loopsBothWays = loops.x && loops.y;
    for (const int column : sideColumns) {
        for (const int row : sideRows) {
            if (loopsBothWays || (isInside(column, columns()) && isInside(row, rows()))) {
                addBufferParamsForColumnRow(column, row);
            }
        }
    }
}

// The boundary

void KWGridController::addIndexToBoundary(int column, int row) {
    // Without a boundary, the given cell becomes the whole of it.
    const Boundary old = boundary_.value_or(Boundary{column, column, row, row});
    boundary_ = {std::min(old.minCol, column), std::max(old.maxCol, column),
                 std::min(old.minRow, row), std::max(old.maxRow, row)};
}

void KWGridController::updateBoundary() {
    const auto include = [this](Vec2 point) {
        const GridIndex index = indexForPosition(point.x, point.y);
        addIndexToBoundary(index.column, index.row);
    };
    const Bounds frame = getInsertFrame();
    // Starting afresh lets the boundary shrink again. Items count besides the frame because they
    // may still be present outside it.
    boundary_.reset();
    include({frame.xMin, frame.yMin});
    include({frame.xMax, frame.yMax});
    for (const auto& item : items()) {
        include(item->position());
    }
}

void KWGridController::updateBoundaryBuffer() {
    if (!boundary_) return;
    // The buffer is rebuilt whole, so records of cells that are no longer near do not linger.
    // Occupied cells are skipped, which leaves just the gaps within the boundary.
    clearBuffer();
    bufferRows(*boundary_);
    bufferRing(*boundary_);
}

void KWGridController::update(std::optional<int> tick) {
    const auto keep = keepAlive();
    // Goes first, because the boundary is measured from the items that are left after it.
    KWStage::update(tick);
    updateBoundary();
    updateBoundaryBuffer();
}

// Cells

GridCell KWGridController::cellAt(GridIndex imageIndex) {
    if (params_.images.empty()) {
        check(params_.getImageForCoordinates != nullptr, "This grid has no images");
        return params_.getImageForCoordinates(*this, imageIndex.column, imageIndex.row);
    }
    const std::vector<GridCell>& row = params_.images[imageIndex.row - 1];
    // A row may be shorter than the first one; its missing cells count as empty.
    return imageIndex.column <= std::ssize(row) ? row[imageIndex.column - 1] : GridCell{};
}

StageItem KWGridController::addItem(const StageItemParams& params) {
    // A record that is not a `CellParams` makes the cast throw.
    const auto& record = dynamic_cast<const CellParams&>(params);
    const auto [column, row] = record.index;
    addIndexToBoundary(column, row);
    // Marked before the image is known, so a cell without one is not buffered again at every
    // update.
    setOccupiedForColumnRow(true, column, row);

    const GridCell cell = cellAt(record.imageIndex);
    const Vec2 centre = positionForIndex(column, row);
    const Vec2 shift = {cell.offsetX + rng().unit() * cell.offsetXVariation,
                        cell.offsetY + rng().unit() * cell.offsetYVariation};
    const auto image = cell.image ? cell.image() : nullptr;
    // An empty cell is still an item, with the cell's own box in place of a node, and stays
    // occupied until it is removed.
    if (!image) return {.placeholder = boundsAround(centre, params_.width, params_.height)};

    image->setPosition(centre + shift);
    const auto zIndex = params_.getZIndexForItem
                            ? params_.getZIndexForItem(*this, *image, column, row)
                            : std::nullopt;
    Group& cells = requireGroup();
    // Without an index of its own the image goes on top, so the order of buffering shows in the
    // drawing.
    cells.insertAt(zIndex.value_or(cells.numChildren() + 1), image);
    return {.node = image};
}

void KWGridController::removeItem(const StageItem& item) {
    KWStage::removeItem(item);
    const GridIndex index = dynamic_cast<const CellParams&>(*item.params).index;
    // From here on the next update may buffer the cell again.
    setOccupiedForColumnRow(false, index.column, index.row);
}

}  // namespace kw
