#pragma once

#include <vector>

#include "game/Screens/ContentPackSelection/PackSelectionCell.h"
#include "game/Screens/SelectionScreen.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw::game {

/// The packs, as a row of cards that scrolls freely. A pack that is bought opens on the spot.
class ContentPackSelection : public SelectionScreen {
public:
    explicit ContentPackSelection(KWContentStack& contentStack);

private:
    void onShown() override;
    void onStop() override;

    /// Reads the pack as it is now, since the list asks for a cell only as it nears the screen.
    PackSelectionCellDef describePack(int packIndex);
    Ref<Node> newTableViewItem(int packIndex);

    void backButtonEvent() override;
    void packSelectButtonEvent(int packIndex);
    void didBuyCallBack(const Notification& notification);

    /// Those that have been built so far.
    std::vector<Ref<PackSelectionCell>> cells_;
    Listener purchases_;
};

}  // namespace kw::game
