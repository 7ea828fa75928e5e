/*
 * Builds the scene of a deal from back to front and answers questions about it by reading the
 * columns afresh. The rules are asked of `GameHelper` with piles copied out of the columns, so no
 * second record of the discs is kept here. A press travels from a column's own signal to
 * `columnPressed`, which adds the column it came from.
 */
#include "game/Screens/ContentGame/Board.h"

#include "game/Constants.h"
#include "game/Rules/GameHelper.h"
#include "game/Screens/ContentGame/ContentGameStylesheet.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

// The lit band before its mask gives it a shape.
constexpr Color kHighlightColor = Color::bytes(255, 220, 120).withAlpha(0.8);
constexpr double kHighlightWidth = 80;
constexpr double kHighlightExtraHeight = 10;
constexpr double kHighlightOffsetY = -40;

/// Keeps a seam from showing along the bottom of the screen.
constexpr double kLimiterOverhang = 1;

/// Stretches a strip across the screen, with its bottom at `bottom`.
void spanScreen(Node& strip, double bottom) {
    strip.setAnchor(ReferencePoint::BottomCenter);
    strip.setPosition(centerX(), bottom);
    // A picture 200 units wide on a screen of 320 gets a scale of 320 / 200 = 1.6.
    strip.xScale = screenWidth() / strip.width();
}

void setTweensPaused(TweenControls& owner, bool isPaused) {
    if (isPaused) {
        owner.pauseAllTransitions();
    } else {
        owner.resumeAllTransitions();
    }
}

}  // namespace

Board::Board(const Deal& deal) : layout_(deal), numberCount_(deal.numberCount()) {
    addBackground();
    // Made before the columns, so that a glow lies behind all the poles, not just its own.
    const auto glows = add<Group>();
    addColumnHighlight();
    solutionArrow_ = add<SolutionArrow>();
    for (const Pile& pile : deal.configuration) {
        // The count is read before the column is stored, so the first pole gets 1. The listener
        // refers to the column itself, which stays put when `columns_` grows.
        Column& added =
            *columns_.emplace_back(add<Column>(columnCount() + 1, pile, layout_, *glows));
        added.pressed.listen(*this, [this, &added] { columnPressed.emit(added); });
    }
    addReflectionLimiter();
}

Column& Board::column(int index) const {
    if (index < 1 || index > columnCount()) fail(format("The board has no pole %d", index));
    return *columns_[static_cast<std::size_t>(index - 1)];
}

std::vector<Pile> Board::piles() const {
    std::vector<Pile> piles;
    for (const auto& column : columns_) {
        piles.push_back(column->pile());
    }
    return piles;
}

bool Board::isSolved() const {
    return GameHelper::isGameFinished(piles(), numberCount_);
}

bool Board::isComplete(const Column& column) const {
    return GameHelper::isCardGroupComplete(column.pile(), numberCount_);
}

Column& Board::getColumnForPosition(double fingerX) const {
    // Goes from left to right, so the first bound beyond the finger wins, and a finger exactly on
    // a bound belongs to the next pole. The fallback needs at least one pole.
    for (const auto& column : columns_) {
        if (fingerX < column->rightBound()) return *column;
    }
    return *columns_.back();
}

Column& Board::getNearestPossibleColumn(const DiscRun& run, const Column& origin,
                                        Column& start) const {
    // From pole 2 of 4 the order is 2, 1, 3, 4, and numbers off the board are skipped. Getting
    // `start` back does not prove that the run may go there.
    for (int distance = 0; distance < columnCount(); ++distance) {
        for (const int index : {start.index - distance, start.index + distance}) {
            const bool exists = index >= 1 && index <= columnCount();
            if (exists && isLegalMove(run, origin, column(index))) return column(index);
        }
    }
    return start;
}

void Board::selectedColumnAnimation(const Column& column) {
    selectColumnOverlay_->setPosition(column.foot());
    selectColumnOverlay_->isVisible = true;
}

void Board::showSolutionArrow(const Column& column, bool isOrigin) {
    solutionArrow_->show(column.topSlot(), isOrigin);
}

void Board::setPaused(bool isPaused) {
    setTweensPaused(*solutionArrow_, isPaused);
    for (const auto& column : columns_) {
        // A disc is shown by three cards, each with a glide of its own, so all three stacks must
        // stop together.
        for (const CardGroup* stack : column->layers().all()) {
            for (const auto& card : stack->cards()) {
                setTweensPaused(*card, isPaused);
            }
        }
    }
}

void Board::addBackground() {
    const auto room = insert(KWStyle::newImage(ContentGameStylesheet::Background()));
    spanScreen(*room, screenBottom());
    room->yScale = screenHeight() / room->height();
}

void Board::addColumnHighlight() {
    selectColumnOverlay_ = add<Group>();
    selectColumnOverlay_->add<Rect>({.y = centerY() + kHighlightOffsetY,
                                     .width = kHighlightWidth,
                                     .height = screenHeight() + kHighlightExtraHeight,
                                     .fill = kHighlightColor});
    selectColumnOverlay_->mask = newMask(concat(gameResourcesFolder, "select_light.png"));
    // The flip turns the band's downward offset into an upward one: with a `centerY()` of 240 its
    // middle is at 240 - 40 = 200 in the group, and so 200 above the foot.
    selectColumnOverlay_->yScale = -1;
    deselectedColumnAnimation();
}

void Board::addReflectionLimiter() {
    spanScreen(*insert(ContentGameStylesheet::newImage("reflex_limiter")),
               screenBottom() + kLimiterOverhang);
}

bool isLegalMove(const DiscRun& run, const Column& origin, const Column& destination) {
    // The rules see only piles, so comparing addresses is what keeps a run off the pole it came
    // from.
    return &destination != &origin &&
           GameHelper::canMoveCardsToCardGroup(run, destination.pile()).allowed;
}

}  // namespace kw::game
