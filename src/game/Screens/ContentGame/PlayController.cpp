/*
 * Runs a level as a state machine: touches and requests become inputs, each state's entry routine
 * does its work, and the passing states send the next input themselves. A lifted run is made by
 * lift(), follows the finger through touchMovingGroup() and ends in drop(), which settles whether
 * it moves or returns. Free play and the replay have states of their own but share these three
 * methods and run_, so drop() may only be reached after a lift().
 */
#include "game/Screens/ContentGame/PlayController.h"

#include "game/Constants.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/core/KWNotification.h"
#include "platform/base/Random.h"

namespace kw::game {

using enum GameState;

namespace {

constexpr double kLowestPitch = 0.9;
constexpr double kPitchRange = 0.2;

/// For sounds that come so often that one pitch would tire the ear.
void playVaried(std::string_view sound) {
    // With unit() between 0 and 1 the pitch lies between 0.9 and 1.1; a draw of 0.5 gives 1.
    playSound(sound, 1, kLowestPitch + kPitchRange * rng().unit());
}

}  // namespace

// board_ is taken from def_, not from the parameter, which has been moved from by then. This
// relies on def_ being declared before board_.
PlayController::PlayController(Def def)
    : def_(std::move(def)), board_(def_.board), machine_(definition()) {}

PlayController::Machine::Def PlayController::definition() {
    using enum Input;
    // These two hang on single transitions instead of on a state's entry: Idle is also reached
    // after a release or an undo, when there is no run to return.
    const Machine::Routine returnRun = [this](auto&&...) { drop(run_->origin()); };
    const Machine::Routine rewind = [this](auto&&...) { prepareSolution(); };

    Machine::Def def{.initialState = kGameStateIdle, .initialParameters = nullptr};
    def.states[kGameStateIdle] = {{{kGameInputTouchedColumn, {kGameStateMoving}},
                                   {kGameInputUndo, {kGameStateUndo}},
                                   {kGameInputSolution, {kGameStateSolutionIdle, rewind}},
                                   {kGameInputEnd, {kGameStateOver}}},
                                  [this](Column*) { enterIdle(); }};
    def.states[kGameStateMoving] = {{{kGameInputReleasedColumn, {kGameStateReleasing}},
                                     {kGameInputPutBack, {kGameStateIdle, returnRun}}},
                                    [this](Column* origin) { enterMoving(*origin); }};
    def.states[kGameStateReleasing] = {{{kGameInputIdle, {kGameStateIdle}}},
                                       [this](Column* target) { enterReleasing(*target); }};
    def.states[kGameStateUndo] = {{{kGameInputIdle, {kGameStateIdle}}},
                                  [this](Column*) { enterUndo(); }};
    // No input leads out of this state, so only the reset in restart() does.
    def.states[kGameStateOver] = {{}, [this](Column*) { def_.onSolved(); }};

    // One input, kGameInputSolutionStep, drives the whole replay cycle: it means the touch of the
    // right pole here, the release in SolutionMoving, and the finished drop in SolutionReleasing.
    def.states[kGameStateSolutionIdle] = {
        {{kGameInputSolutionStep, {kGameStateSolutionMoving}}, {kGameInputEnd, {kGameStateOver}}},
        [this](Column*) { enterSolutionIdle(); }};
    def.states[kGameStateSolutionMoving] = {
        {{kGameInputSolutionStep, {kGameStateSolutionReleasing}},
         {kGameInputPutBack, {kGameStateSolutionIdle, returnRun}}},
        [this](Column* origin) { enterSolutionMoving(*origin); }};
    def.states[kGameStateSolutionReleasing] = {
        {{kGameInputSolutionStep, {kGameStateSolutionIdle}}},
        [this](Column* target) { enterSolutionReleasing(*target); }};
    return def;
}

void PlayController::touchColumn(Column& column) {
    // The glow goes at any touch, even on an empty pole or in a state that lifts nothing.
    column.removeGlowStack();
    if (column.isEmpty()) return;

    if (state() == kGameStateIdle) {
        machine_.transitionWithInput(Input::kGameInputTouchedColumn, &column);
    } else if (state() == kGameStateSolutionIdle) {
        const Move* move = solutionMove();
        if (move && move->origin == column.index) {
            machine_.transitionWithInput(Input::kGameInputSolutionStep, &column);
        }
    }
}

void PlayController::putBack() {
    machine_.transitionWithInput(Input::kGameInputPutBack);
}

void PlayController::undo() {
    machine_.transitionWithInput(Input::kGameInputUndo);
}

bool PlayController::startSolution() {
    // Only Idle takes this input, so a replay cannot begin with a run in hand. Asking first is
    // what lets the caller learn of a refusal.
    if (def_.solution.empty() || !machine_.accepts(Input::kGameInputSolution)) return false;
    machine_.transitionWithInput(Input::kGameInputSolution);
    return true;
}

void PlayController::restart() {
    // The run goes back while the machine is still in a moving state; after the reset, Idle would
    // not take the input.
    putBack();
    board_.deselectedColumnAnimation();
    board_.hideSolutionArrow();
    history_.undoAllActions();
    machine_.resetState();
}

void PlayController::enterIdle() {
    if (board_.isSolved()) machine_.transitionWithInput(Input::kGameInputEnd);
}

void PlayController::enterMoving(Column& origin) {
    board_.selectedColumnAnimation(origin);
    lift(origin);
}

void PlayController::enterReleasing(Column& destination) {
    // The drop does not wait for the landing, so Idle is entered while the run may still be on its
    // way.
    drop(destination);
    machine_.transitionWithInput(Input::kGameInputIdle);
}

void PlayController::enterUndo() {
    history_.undoAction(history_.popAction(), true);
    machine_.transitionWithInput(Input::kGameInputIdle);
}

// The player's moves are undone first because resetVariables() needs the deal on the board. The
// solution is stored last move first, so the index starts at its size: with three moves it is 3,
// and solutionMove() gives element 2, the first to play.
void PlayController::prepareSolution() {
    history_.undoAllActions();
    resetVariables();
    currentMoveIndex_ = def_.solution.size();
}

// With no move left on an unsolved board nothing is pointed out, and touches lift nothing.
void PlayController::enterSolutionIdle() {
    if (board_.isSolved()) {
        machine_.transitionWithInput(Input::kGameInputEnd);
    } else if (const Move* move = solutionMove()) {
        const Column& origin = board_.column(move->origin);
        board_.selectedColumnAnimation(origin);
        board_.showSolutionArrow(origin, true);
    }
}

void PlayController::enterSolutionMoving(Column& origin) {
    lift(origin);
    const Column& destination = board_.column(solutionMove()->destination);
    // The highlight moves on to the destination and stays there, whichever pole the finger
    // crosses.
    board_.selectedColumnAnimation(destination);
    board_.showSolutionArrow(destination, false);
}

void PlayController::enterSolutionReleasing(Column& destination) {
    drop(destination);
    // Counted down before the input is sent, as entering SolutionIdle already asks for the next
    // move. A run that is put back skips this step, so the same move is asked for again.
    --currentMoveIndex_;
    machine_.transitionWithInput(Input::kGameInputSolutionStep);
}

const Move* PlayController::solutionMove() const {
    // Zero must be caught before the subtraction, since the index is unsigned and would wrap
    // round.
    return currentMoveIndex_ > 0 ? &def_.solution[currentMoveIndex_ - 1] : nullptr;
}

void PlayController::lift(Column& origin) {
    selectedColumn_ = &origin;
    // The hand owns the run; run_ only refers to it weakly.
    run_ = def_.hand.add<LiftedRun>(board_, origin);
    run_->touch.listen(*this, [this](const TouchEvent& event) {
        touchMovingGroup(event);
        return true;
    });
    playVaried(kSFXDovaUp);
}

void PlayController::touchMovingGroup(const TouchEvent& event) {
    // A cancelled touch has no place on the screen. The run waits where it is for the next one.
    if (event.phase == TouchPhase::Cancelled) return;
    const bool isReplay = state() == kGameStateSolutionMoving;

    run_->moveTo(event.x);
    Column& column = board_.getColumnForPosition(event.x);
    // The exchange stores the new pole and yields the old one, so sound and highlight follow a
    // change of pole and not every movement of the finger.
    if (std::exchange(selectedColumn_, &column) != &column) {
        playVaried(kSFXDovaMove);
        if (!isReplay) board_.selectedColumnAnimation(column);
    }
    if (event.phase != TouchPhase::Ended) return;

    // A replay sends the run to the solution's destination wherever the finger lets go. In free
    // play the board picks a possible pole, starting from the one under the finger.
    if (isReplay) {
        machine_.transitionWithInput(Input::kGameInputSolutionStep,
                                     &board_.column(solutionMove()->destination));
    } else {
        machine_.transitionWithInput(
            Input::kGameInputReleasedColumn,
            &board_.getNearestPossibleColumn(run_->discs(), run_->origin(), column));
    }
}

void PlayController::drop(Column& destination) {
    const DiscRun discs = run_->discs();
    Column& origin = run_->origin();
    const bool isMove = isLegalMove(discs, origin, destination);
    const Column& target = isMove ? destination : origin;

    // `target` is bound to a pole, not to a local object, so the callback may use it after this
    // method has returned.
    run_->dropOn(target, whileAlive([this, &target] { onLanded(target); }));
    // Only real moves are recorded, so a returned run neither counts nor can be undone.
    if (isMove) history_.pushAction({&origin, &destination, static_cast<int>(discs.size())});
    board_.deselectedColumnAnimation();
    board_.hideSolutionArrow();
}

// Runs for a returned run as well as for a move, at the moment of landing and not of release.
void PlayController::onLanded(const Column& column) {
    if (board_.isComplete(column)) {
        KWNotification::shared().notify(kFinishColumnNotification, {column.index});
    }
    playSound(kSFXDovaDown);
}

}  // namespace kw::game
