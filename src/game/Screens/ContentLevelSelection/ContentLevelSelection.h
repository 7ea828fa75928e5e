#pragma once

#include <optional>

#include "game/GamePack.h"
#include "game/Screens/SelectionScreen.h"
#include "kwlibrary/ui/KWScrollList.h"
#include "kwlibrary/widgetLibrary/Button.h"

namespace kw::game {

/// The levels of the current pack, on pages that are turned by a swipe or by the arrows. Any level
/// can be chosen, locked or not.
class ContentLevelSelection : public SelectionScreen {
public:
    explicit ContentLevelSelection(KWContentStack& contentStack);

private:
    void onStart() override;
    void onEntered() override;

    int numberOfPages() const;
    /// `step` is -1 for the left arrow and 1 for the right.
    Ref<Button> addNavigationButton(std::string id, int step);
    void addPages();
    Ref<Node> newTableViewItem(int pageIndex);

    /// Hides the arrow that would lead nowhere from that page.
    void updateNavigationButtons(int pageIndex, bool animated);
    void setNavigationButtonAlpha(Button& button, double alpha, bool animated, const SlotId& id);

    void backButtonEvent() override;
    void navigateButtonEvent(int step);
    void levelSelectButtonEvent(int level);

    /// Absent when the pack's file cannot be read. The screen then has no list, and turns back.
    std::optional<GamePack> pack_;
    Ref<ScrollList> tableView_;
    Ref<Button> navigateLeftButton_;
    Ref<Button> navigateRightButton_;
};

}  // namespace kw::game
