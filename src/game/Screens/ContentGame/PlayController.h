#pragma once

#include <functional>
#include <vector>

#include "game/Screens/ContentGame/LiftedRun.h"
#include "game/Screens/ContentGame/MoveHistory.h"
#include "kwlibrary/core/KWStateMachine.h"

namespace kw::game {

enum class GameState {
    kGameStateIdle,
    kGameStateMoving,
    kGameStateReleasing,
    kGameStateUndo,
    kGameStateOver,
    kGameStateSolutionIdle,
    kGameStateSolutionMoving,
    kGameStateSolutionReleasing,
};

struct PlayControllerDef {
    Board& board;
    /// Where a lifted run is shown.
    Group& hand;
    /// Last move first.
    std::vector<Move> solution;
    /// Called as the last run is dropped, before it lands.
    std::function<void()> onSolved;
};

/// Turns touches into moves: the player's own, or those of the stored solution, through which a
/// replay leads the player one drag at a time. A request that comes at the wrong moment is ignored.
class PlayController : public virtual Object {
public:
    using Def = PlayControllerDef;
    explicit PlayController(Def def);

    GameState state() const { return machine_.state(); }
    /// The moves made, less those undone.
    int score() const { return history_.score(); }

    /// Lifts the pole's top run; in a replay, only that of the pole that is pointed out.
    void touchColumn(Column& column);
    /// Returns a lifted run to its pole, counting nothing.
    void putBack();
    void undo();
    /// Begins a replay from the deal, and tells whether it did.
    bool startSolution();
    /// Brings back the deal and free play, from any state.
    void restart();
    /// Starts the count of moves afresh. The board must show the deal.
    void resetVariables() { history_.resetVariables(); }

private:
    enum class Input {
        kGameInputIdle,
        kGameInputTouchedColumn,
        kGameInputReleasedColumn,
        kGameInputPutBack,
        kGameInputEnd,
        kGameInputUndo,
        kGameInputSolution,
        kGameInputSolutionStep,
    };
    /// An input carries the pole that was touched, or the one to drop on.
    using Machine = KWStateMachine<GameState, Input, Column*>;

    Machine::Def definition();

    void enterIdle();
    void enterMoving(Column& origin);
    void enterReleasing(Column& destination);
    void enterUndo();

    void prepareSolution();
    void enterSolutionIdle();
    void enterSolutionMoving(Column& origin);
    void enterSolutionReleasing(Column& destination);
    /// The move that the replay waits for; null when the solution has run out.
    const Move* solutionMove() const;

    void lift(Column& origin);
    void touchMovingGroup(const TouchEvent& event);
    /// Makes the move if it is legal, and otherwise returns the run.
    void drop(Column& destination);
    void onLanded(const Column& column);

    Def def_;
    Board& board_;
    MoveHistory history_;
    Weak<LiftedRun> run_;
    /// The pole under the finger.
    Column* selectedColumn_ = nullptr;
    /// The replay's place in the solution, from 1. It counts down.
    std::size_t currentMoveIndex_ = 0;
    Machine machine_;
};

}  // namespace kw::game
