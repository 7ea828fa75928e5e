#pragma once

#include <vector>

#include "game/Screens/ContentGame/Column.h"

namespace kw::game {

/// The moves that stand, newest last. Their number is the score, which is posted with
/// `kGameScoreNotification` whenever it changes. The columns must outlive the history.
class MoveHistory {
public:
    struct Action {
        Column* originColumn = nullptr;
        Column* destinationColumn = nullptr;
        int sequenceSize = 0;
    };

    int score() const { return static_cast<int>(actionStack_.size()); }

    /// Counts a move that has been made.
    void pushAction(const Action& action);
    /// Takes the last move back, if there is one. It makes no sound and lights no pole.
    void undoAction(bool animated);
    /// Brings the deal back at once.
    void undoAllActions();

private:
    void postScore() const;

    std::vector<Action> actionStack_;
};

}  // namespace kw::game
