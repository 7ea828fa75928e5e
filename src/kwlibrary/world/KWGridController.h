#pragma once

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "kwlibrary/world/KWStage.h"

namespace kw {

class KWGridController;

/// Cell (1, 1) has its top-left corner at the group's origin. There is no limit in any direction.
struct GridIndex {
    int column = 1;
    int row = 1;
};

struct GridDimensions {
    int columns = 0;
    int rows = 0;
};

/// A value for each axis, or one for both: `true`, or `{true, false}`.
template <class T>
struct PerAxis {
    PerAxis(T both) : x(both), y(both) {}
    PerAxis(T horizontal, T vertical) : x(horizontal), y(vertical) {}

    T x;
    T y;
};

struct GridCell {
    /// Makes the picture, usually by `KWStyle::newImage`. Without it the cell is empty.
    std::function<Ref<Node>()> image;
    /// From the centre of the cell.
    double offsetX = 0, offsetY = 0;
    /// A random share of this is added each time the cell is made.
    double offsetXVariation = 0, offsetYVariation = 0;
};

struct GridParams {
    Weak<Group> group;
    /// The pattern, row by row. Where a row is shorter than the first, the cells are empty.
    std::vector<std::vector<GridCell>> images;
    double width = 320;  ///< Of one cell.
    double height = 480;
    /// How many cells beyond each edge of the screen are made.
    double offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// How many are kept. Absent: as many.
    std::optional<double> exitOffsetLeft, exitOffsetRight, exitOffsetTop, exitOffsetBottom;
    /// The top-left corner of the first screenful.
    double xInitial = 0, yInitial = 0;
    /// Whether the pattern repeats.
    PerAxis<bool> loops = true;

    /// Together these two stand in for `images`.
    std::function<GridCell(KWGridController&, int imageColumn, int imageRow)>
        getImageForCoordinates;
    std::function<GridDimensions()> getGridDimensions;
    /// The position in the group for a new picture; absent puts it in front.
    std::function<std::optional<int>(KWGridController&, Node& image, int column, int row)>
        getZIndexForItem;
};

/// Tiles a group with a repeating pattern, keeping alive only the cells near the screen. Move the
/// group, then call `update`.
///
/// A subclass may replace any operation, as it may those of the stage, and the grid's own steps
/// then go through it. The first screenful is made before that, by the grid's own operations.
class KWGridController : public KWStage {
public:
    /// The range of cells that the grid keeps covered.
    struct Boundary {
        int minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
    };

    using Def = GridParams;
    /// Makes the cells of the first screenful.
    explicit KWGridController(const Def& params);

    /// The size of one cell.
    double width() const { return params_.width; }
    double height() const { return params_.height; }
    /// The size of the pattern, in cells and in units.
    int columns() const { return dimensions_.columns; }
    int rows() const { return dimensions_.rows; }
    double maxWidth() const { return columns() * params_.width; }
    double maxHeight() const { return rows() * params_.height; }
    virtual PerAxis<bool> getLoops() const { return params_.loops; }

    virtual GridIndex indexForPosition(double x, double y) const;
    /// The centre of the cell.
    virtual Vec2 positionForIndex(int column, int row) const;
    /// The place in the pattern that a cell shows; absent beyond a pattern that does not repeat.
    virtual std::optional<GridIndex> imageIndexForIndex(int column, int row) const;

    /// Replaces the buffer by the screenful whose top-left corner is at that point of the group.
    virtual void loadCoordinate(double x, double y);
    /// Does nothing for a cell that is alive or shows no part of the pattern.
    virtual void addBufferParamsForColumnRow(int column, int row);

    virtual bool getOccupiedForColumnRow(int column, int row) const;
    virtual void setOccupiedForColumnRow(bool isOccupied, int column, int row);

    const std::optional<Boundary>& boundary() const { return boundary_; }
    /// Widens the boundary to that cell.
    virtual void addIndexToBoundary(int column, int row);
    /// Makes the boundary the insert frame, widened to every live item.
    virtual void updateBoundary();
    /// Replaces the buffer by the missing cells of the boundary and of the ring around it.
    virtual void updateBoundaryBuffer();

    using KWStage::update;
    /// The stage's step, after which the boundary and the buffer follow the group's new place.
    void update(std::optional<int> tick) override;
    /// Takes only records that the grid has buffered itself.
    StageItem addItem(const StageItemParams& params) override;
    void removeItem(const StageItem& item) override;

private:
    GridCell cellAt(GridIndex imageIndex);
    void bufferRows(const Boundary& range);
    void bufferRing(const Boundary& inner);

    GridParams params_;
    GridDimensions dimensions_;
    /// Columns and rows.
    std::set<std::pair<int, int>> occupied_;
    std::optional<Boundary> boundary_;
};

inline Ref<KWGridController> newGridController(const GridParams& params) {
    return make<KWGridController>(params);
}

}  // namespace kw
