#pragma once

#include <vector>

#include "game/Screens/ContentGame/Column.h"
#include "game/Screens/ContentGame/SolutionArrow.h"

namespace kw::game {

/// The room, its poles, and the light and the arrow that point one of them out. It shows a deal
/// and answers questions about it; `PlayController` decides what happens. It lies at the origin.
class Board : public Group {
public:
    explicit Board(const Deal& deal);

    /// Counted from 1. Throws when there is no such pole.
    Column& column(int index) const;
    int columnCount() const { return static_cast<int>(columns_.size()); }
    std::vector<Pile> piles() const;
    double cardScale() const { return layout_.cardScale; }

    bool isSolved() const;
    /// The pole holds a whole suit in order.
    bool isComplete(const Column& column) const;

    /// The pole that a finger at `x` is over. The outer two reach without end.
    Column& getColumnForPosition(double x) const;
    /// The pole nearest to `start` that takes the run, left before right and never `origin`; or
    /// else `start` itself.
    Column& getNearestPossibleColumn(const DiscRun& run, const Column& origin, Column& start) const;

    /// A finger has come down on that pole.
    Signal<Column&> columnPressed;

    /// Turns the light on one pole.
    void selectedColumnAnimation(const Column& column);
    void deselectedColumnAnimation() { selectColumnOverlay_->isVisible = false; }
    void showSolutionArrow(const Column& column, bool isOrigin);
    void hideSolutionArrow() { solutionArrow_->hide(); }
    const Node& selectColumnOverlay() const { return *selectColumnOverlay_; }
    const Node& solutionArrow() const { return *solutionArrow_; }

    /// Freezes the gliding discs and the arrow where they are, or lets them go on.
    void setPaused(bool isPaused);

private:
    void addBackground();
    void addColumnHighlight();
    void addReflectionLimiter();

    BoardLayout layout_;
    int numberCount_;
    std::vector<Ref<Column>> columns_;
    Ref<Group> selectColumnOverlay_;
    Ref<SolutionArrow> solutionArrow_;
};

/// Whether the rules let a run that was lifted from `origin` move to `destination`.
bool isLegalMove(const DiscRun& run, const Column& origin, const Column& destination);

}  // namespace kw::game
