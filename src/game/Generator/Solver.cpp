/*
 * Searches outwards from the deal, taking states from the queue and storing their unseen children
 * until one has no entropy left. The queue names states by their id in `visitedStates_`. The model
 * does not follow the search: `load()` resets it and replays a chain, for the best-move check and
 * for the answer.
 */
#include "game/Generator/Solver.h"

#include <algorithm>

namespace kw::game {
namespace {

constexpr StateId kInitialState = 0;

}  // namespace

// Members are initialised in the order of their declaration: `space_` reads the deal before
// `gameController_` takes it over, and `initialState_` needs the finished controller.
Solver::Solver(Params params)
    : maxMovements_(params.maxMovements),
      space_(params.gameConfiguration),
      gameController_(std::move(params.gameConfiguration)),
      initialState_(gameController_.getState()) {
    restart();
}

std::optional<FinalState> Solver::solve(bool ignoreBestMoves) {
    restart();
    std::optional<StateId> solved;
    if (initialState_.entropy == 0) solved = kInitialState;
    while (!solved) {
        const auto entry = stateQueue_.dequeue();
        if (!entry || entry->movements > maxMovements_) return std::nullopt;
        solved = expand(*entry, ignoreBestMoves);
    }
    // Must come before `getState()`, as it leaves the model in the solved position.
    std::vector<Move> solution = load(*solved);
    return FinalState{gameController_.getState(), std::move(solution)};
}

bool Solver::isNewState(const ModelState& state) const {
    const auto position = space_.pack(state.configuration);
    // Piles that do not pack cannot have been stored, so they count as new.
    return !position || !visitedStates_.contains(*position);
}

std::size_t Solver::bytesHeld() const {
    return sizeof(*this) + visitedStates_.bytesHeld() + stateQueue_.bytesHeld();
}

void Solver::restart() {
    visitedStates_ = {};
    // The first insertion gets id 0, which is `kInitialState`.
    visitedStates_.insert({.position = *space_.pack(initialState_.configuration)});
    stateQueue_ = {};
    stateQueue_.enqueue({.state = kInitialState, .heuristic = initialState_.entropy});
}

std::optional<StateId> Solver::expand(Queue::Entry entry, bool ignoreBestMoves) {
    space_.findSuccessors(visitedStates_[entry.state].position, successors_);
    if (!ignoreBestMoves) keepOnlyBestMove(entry.state);

    const int movements = entry.movements + 1;
    for (const PositionSpace::Successor& successor : successors_) {
        const auto child = visitedStates_.insert(
            {.position = successor.position, .father = entry.state, .step = successor.step});
        if (!child) continue;
        // Moves made plus entropy left. From a start with entropy 3, a move that lowers it gives 1
        // + 2 = 3, and another gives 1 + 3 = 4.
        const int heuristic = entry.heuristic + (successor.lowersEntropy ? 0 : 1);
        if (heuristic == movements) return child;  // No entropy is left.
        stateQueue_.enqueue({.state = *child, .heuristic = heuristic, .movements = movements});
    }
    return std::nullopt;
}

void Solver::keepOnlyBestMove(StateId state) {
    // Which best move comes first depends on the order of the poles, and only the model knows that.
    load(state);
    const auto best = gameController_.checkForBestMove();
    if (!best) return;
    std::erase_if(successors_, [&](const PositionSpace::Successor& successor) {
        return PositionSpace::toMove(successor.step, gameController_.configuration()) != *best;
    });
}

// A step becomes a move only on the piles that it was made from, so the chain is collected
// backwards and then played from the start. For states 0, 4, 9 the step into 4 is played first and
// fills `moves[1]`.
std::vector<Move> Solver::load(StateId state) {
    std::vector<SearchStep> steps;
    for (; state != kInitialState; state = visitedStates_[state].father) {
        steps.push_back(visitedStates_[state].step);
    }
    gameController_.setState(initialState_);
    std::vector<Move> moves(steps.size());
    for (std::size_t index = steps.size(); index-- > 0;) {
        moves[index] = PositionSpace::toMove(steps[index], gameController_.configuration());
        gameController_.move(moves[index].origin, moves[index].destination);
    }
    return moves;
}

}  // namespace kw::game
