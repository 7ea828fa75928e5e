#pragma once

#include <string>

#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw::game {

struct HudParams {
    int minimumMovements = 0;
    /// The level opens in a replay, so the two buttons for solutions start off.
    bool showSolution = false;
};

/// The strip along the top of the play screen: pause, solutions, the goal, the moves and undo. It
/// reaches the board only through notifications, and opens the shop and the offer on `stack`.
class Hud : public Group, public KWGameObject {
public:
    Hud(KWContentStack& stack, const HudParams& params);

    /// Shows the present balance of solutions.
    void updateSolutionCounter();
    void setScoreLabel(int score);
    void setBestLabel(int best);

    const Label& solutionCounter() const { return *solutionCounter_; }
    const Label& bestCounter() const { return *bestCounter_; }
    const Label& scoreCounter() const { return *scoreCounter_; }

private:
    void onStart() override;
    /// Also brings the strip back from wherever it was slid.
    void onStop() override;

    void addPauseButton();
    void addSolutionButtons(bool isOn);
    Ref<StateButton> addSwitchedButton(const std::string& id, int style, bool isOn,
                                       void (Hud::*action)());
    void addSolutionTexts();
    void addMoveTexts(int minimumMovements);
    Ref<Label> addText(std::string text, StyleRef<TextStyle> style, Vec2 left);
    void addUndoButton();
    ButtonCallback buttonAction(void (Hud::*action)());

    void pause();
    void undo();
    void solve();
    void openShop();

    KWContentStack& contentStack_;
    Ref<StateButton> pauseButton_;
    Ref<StateButton> moreSolutionsButton_;
    Ref<StateButton> solutionButton_;
    Ref<Label> solutionCounter_;
    Ref<Label> bestCounter_;
    Ref<Label> scoreCounter_;
    Listeners listeners_;
};

}  // namespace kw::game
