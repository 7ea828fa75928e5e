/*
 * Keeps the moves as a stack beside the score. A recorded move adds one and an undone move
 * subtracts one, and each change goes through `setScore`, which tells the listeners.
 */
#include "game/Screens/ContentGame/MoveHistory.h"

#include "game/Constants.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw::game {

void MoveHistory::setScore(int score) {
    score_ = score;
    KWNotification::shared().notify(kGameScoreNotification, {score});
}

void MoveHistory::pushAction(const Action& action) {
    actionStack_.push_back(action);
    increaseScore(1);
}

std::optional<MoveHistory::Action> MoveHistory::popAction() {
    if (actionStack_.empty()) return std::nullopt;
    const Action action = actionStack_.back();
    actionStack_.pop_back();
    return action;
}

// An empty action, as popped from an empty history, changes neither board nor score.
void MoveHistory::undoAction(const std::optional<Action>& action, bool animated) {
    if (!action) return;
    Column& destination = *action->destinationColumn;
    destination.removeGlowStack();
    destination.layers().moveRunTo(action->originColumn->layers(), action->sequenceSize, animated);
    decreaseScore(1);
}

void MoveHistory::undoAllActions() {
    // Newest first, since an earlier run may lie beneath discs that a later move put on it.
    while (const auto action = popAction()) {
        undoAction(action, false);
    }
}

void MoveHistory::resetVariables() {
    actionStack_.clear();
    setScore(0);
}

}  // namespace kw::game
