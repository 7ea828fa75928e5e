#pragma once

#include <optional>
#include <vector>

#include "game/Screens/ContentGame/Column.h"

namespace kw::game {

/// The moves that stand, newest last, and the score, which is posted with `kGameScoreNotification`
/// whenever it is set. The columns must outlive the history.
class MoveHistory {
public:
    struct Action {
        Column* originColumn = nullptr;
        Column* destinationColumn = nullptr;
        int sequenceSize = 0;
    };

    int score() const { return score_; }
    void setScore(int score);
    void increaseScore(int value) { setScore(score_ + value); }
    void decreaseScore(int value) { setScore(score_ - value); }

    /// Records and counts a move that has been made.
    void pushAction(const Action& action);
    /// Takes the last move off the record, and leaves the board and the score as they are.
    std::optional<Action> popAction();
    /// Carries the discs of a popped move back. It makes no sound and lights no pole.
    void undoAction(const std::optional<Action>& action, bool animated);
    /// Brings the deal back at once.
    void undoAllActions();
    /// Forgets every move, and announces a score of 0 even if it was that already.
    void resetVariables();

private:
    int score_ = 0;
    std::vector<Action> actionStack_;
};

}  // namespace kw::game
