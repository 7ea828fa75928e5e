#pragma once

#include <optional>
#include <vector>

#include "game/Generator/GameController.h"
#include "game/Generator/Position.h"
#include "game/Generator/Queue.h"
#include "game/Generator/VisitedStates.h"

namespace kw::game {

/// The solved position, with the moves that reach it.
struct FinalState : ModelState {
    /// LAST move first, as in a level file.
    std::vector<Move> solution;
};

/// A best-first search for the shortest solution of one deal. docs/levels.md tells why it is exact.
class Solver {
public:
    struct Params {
        Deal gameConfiguration;
        /// The search gives up when it comes to a state with more moves than this, so a solution
        /// can be one move longer.
        int maxMovements;
    };

    /// Throws unless the deal's discs are valid and all different.
    explicit Solver(Params params);

    /// Gives nothing when there is no solution within the limit. With `ignoreBestMoves` every move
    /// is tried and the solution is a shortest one. Without, a best move is taken wherever there
    /// is one, which visits fewer positions but promises nothing.
    std::optional<FinalState> solve(bool ignoreBestMoves = false);

    /// False when the last search has been to these piles, in whatever order of poles.
    bool isNewState(const ModelState& state) const;

    /// How many positions the last search stored, and the memory that it holds.
    std::size_t visitedCount() const { return visitedStates_.size(); }
    std::size_t bytesHeld() const;

private:
    void restart();
    /// Queues the new children of a state; gives the solved one, if there is one.
    std::optional<StateId> expand(Queue::Entry entry, bool ignoreBestMoves);
    void keepOnlyBestMove(StateId state);
    /// Plays the chain of moves that leads to `state` on the model, and gives it, last move first.
    std::vector<Move> load(StateId state);

    int maxMovements_;
    PositionSpace space_;
    GameController gameController_;
    ModelState initialState_;
    VisitedStates visitedStates_;
    Queue stateQueue_;
    /// Of the state being expanded; a member so that expanding allocates nothing.
    std::vector<PositionSpace::Successor> successors_;
};

}  // namespace kw::game
