#pragma once

#include <functional>

#include "game/Configs/PacksManagerConfig.h"
#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/ui/ScrollListItem.h"
#include "kwlibrary/widgetLibrary/Button.h"

namespace kw::game {

class PackCell;

/// Any of them may be left out.
struct PackCellCallbacks {
    std::function<void(PackCell&)> playButton;
    std::function<void(PackCell&)> unlockButton;
    std::function<void(PackCell&, const FocusEvent&)> focusEvent;
};

struct PackCellDef {
    /// With its lock as it is now.
    TemplatePack pack;
    int packIndex = 1;
    PackCellCallbacks callbacks;
};

/// A pack of the template pack screen: a card with its title, picture and description, over PLAY or
/// the button that unlocks it. While started it reports its focus, and takes the focus when
/// touched.
class PackCell : public Group, public KWGameObject {
public:
    using Def = PackCellDef;
    explicit PackCell(const Def& def);

    const TemplatePack& pack() const { return pack_; }
    int packIndex() const { return packIndex_; }
    Node& lockImage() const { return *lockImage_; }

    /// A locked pack that is not sold has no button at all.
    void setLocked(bool locked);

private:
    void onStart() override;
    void onStop() override;

    void addCard(double top);
    void addButtons(double top);
    bool onTouch(const TouchEvent& event);

    TemplatePack pack_;
    int packIndex_;
    PackCellCallbacks callbacks_;

    Ref<Node> lockImage_;
    Ref<Button> playButton_;
    Ref<Button> unlockButton_;
    Listener touches_;
    Listener focus_;
};

}  // namespace kw::game
