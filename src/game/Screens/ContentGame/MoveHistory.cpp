#include "game/Screens/ContentGame/MoveHistory.h"

#include "game/Constants.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw::game {

void MoveHistory::pushAction(const Action& action) {
    actionStack_.push_back(action);
    postScore();
}

void MoveHistory::undoAction(bool animated) {
    if (actionStack_.empty()) return;
    const Action action = actionStack_.back();
    actionStack_.pop_back();

    action.destinationColumn->removeGlowStack();
    action.destinationColumn->layers().moveRunTo(action.originColumn->layers(), action.sequenceSize,
                                                 animated);
    postScore();
}

void MoveHistory::undoAllActions() {
    while (!actionStack_.empty()) {
        undoAction(false);
    }
}

void MoveHistory::postScore() const {
    KWNotification::shared().notify(kGameScoreNotification, {score()});
}

}  // namespace kw::game
