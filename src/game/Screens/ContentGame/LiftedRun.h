#pragma once

#include <functional>

#include "game/Screens/ContentGame/Board.h"

namespace kw::game {

/// The discs in the player's hand, from the touch that lifts them to their drop. For that long it
/// gets every touch on the stage. It lies at the origin, above the board and the head-up display,
/// and so does the run's reflection, which goes wherever the run goes.
class LiftedRun : public Group {
public:
    /// Takes the top ordered run off `origin`.
    LiftedRun(Board& board, Column& origin);

    Column& origin() const { return origin_; }
    /// Top first.
    DiscRun discs() const { return discsOf(layers_.front->peekCards()); }

    void moveTo(double fingerX);
    /// Lets the discs glide to `column`, whatever the rules say, and removes the run.
    void dropOn(const Column& column, const std::function<void()>& onLanded);

private:
    Column& origin_;
    CardLayers layers_;
};

}  // namespace kw::game
