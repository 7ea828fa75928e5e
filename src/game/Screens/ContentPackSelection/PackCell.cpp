/*
 * Builds one pack's card around its own centre and places two buttons on the same spot beneath it,
 * of which setLocked shows one at most. Presses and focus changes go out through the callbacks
 * with the cell itself as argument, so the owner can serve many cells with one handler. The
 * listeners live from onStart to onStop, so a cell reports no focus until it is started.
 */
#include "game/Screens/ContentPackSelection/PackCell.h"

#include "game/GeneralStylesheet.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionConstants.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/ScrollListItems.h"

namespace kw::game {

namespace {

constexpr Size kBoxSize = {130, 175};

// Down from the box's top edge.
constexpr double kTitleY = 25;
constexpr double kImageTop = 35;
constexpr double kDescriptionY = 125;

/// Between the box and the button beneath it.
constexpr double kButtonGap = 3;
/// Centres an icon on a key's face, above its lip.
constexpr double kIconOffsetY = -1.5;

}  // namespace

// With the origin in the middle, the box's top edge is at -87.5 and the buttons begin at 90.5.
// setLocked comes last because it uses the lock image and both buttons, which the two calls before
// it create.
PackCell::PackCell(const Def& def)
    : KWGameObject(ContentPackSelectionConstants::kGameObjectNotifications.forGameObject()),
      pack_(def.pack),
      packIndex_(def.packIndex),
      callbacks_(def.callbacks) {
    anchorChildren = true;
    addCard(-kBoxSize.height / 2);
    addButtons(kBoxSize.height / 2 + kButtonGap);
    setLocked(pack_.locked);
}

// Changes only this cell's copy of the pack and what is shown; the saved lock is the owner's to
// change.
void PackCell::setLocked(bool locked) {
    pack_.locked = locked;
    lockImage_->isVisible = locked;
    unlockButton_->isVisible = locked && pack_.unlockProduct;
    playButton_->isVisible = !locked;
}

void PackCell::onStart() {
    touches_ = touch.listen(*this, &PackCell::onTouch);
    focus_ = listItem(*this).focus.listen(*this, [this](const FocusEvent& event) {
        if (callbacks_.focusEvent) callbacks_.focusEvent(*this, event);
    });
}

void PackCell::onStop() {
    touches_.remove();
    focus_.remove();
}

void PackCell::addCard(double top) {
    insert(KWStyle::newBox({.x = 0, .y = 0, .width = kBoxSize.width, .height = kBoxSize.height}));
    // The default box is bare paper, on which neither of the two texts could be read.
    insert(KWStyle::newImage(stockAtlas().image("pack_mount")));
    insert(KWStyle::newText({.label = pack_.title,
                             .style = ContentPackSelectionStylesheet::CellTitle,
                             .y = top + kTitleY}));
    const auto image =
        insert(newImageAt(pack_.image, {0, top + kImageTop}, ReferencePoint::TopCenter));
    insert(KWStyle::newText({.label = pack_.description, .y = top + kDescriptionY}));
    // Centred on the picture's real bounds, because only its top edge is fixed: a picture 80 high
    // starts at -52.5 and gets its lock at -12.5.
    lockImage_ = insert(newImageAt(stockAtlas().image("locker"), image->boundsInParent().center()));
}

void PackCell::addButtons(double top) {
    // Keeps a copy of the callback, and an empty one makes the button do nothing.
    const auto calling = [this](const std::function<void(PackCell&)>& callback) {
        return whileAlive([this, callback] {
            if (callback) callback(*this);
        });
    };
    playButton_ = insert(newAnchoredButton(
        ReferencePoint::TopCenter,
        {.label = "PLAY", .y = top, .onRelease = calling(callbacks_.playButton)}));

    const ExtraContent cart = {.group = KWStyle::newImage(stockAtlas().image("icon_cart")),
                               .yOffset = kIconOffsetY};
    unlockButton_ = insert(newAnchoredButton(ReferencePoint::TopCenter,
                                             {.id = "btUnlock",
                                              .y = top,
                                              .extraContent = PerState<ExtraContent>{cart},
                                              .onRelease = calling(callbacks_.unlockButton)}));
}

bool PackCell::onTouch(const TouchEvent& event) {
    auto* list = dynamic_cast<ScrollListItems*>(parent());
    // The parent is looked up at each touch, and outside a list the cast gives null and nothing
    // happens. Waiting for the touch to end leaves the focus alone while the finger is down.
    if (list && event.phase == TouchPhase::Ended) list->focusOnItem(*this);
    return false;
}

}  // namespace kw::game
