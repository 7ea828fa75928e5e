/*
 * Lists the packs, offers those with a product for sale and leads on to a pack's levels. For each
 * row describePack() turns the pack's record into a cell definition, and newTableViewItem() builds
 * the cell and keeps it in cells_. When a purchase is announced, didBuyCallBack() looks through
 * cells_ for the product, unlocks the pack in PacksManager and then updates the cell. Pack indices
 * count from 1.
 */
#include "game/Screens/ContentPackSelection/ContentPackSelection.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionConstants.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"
#include "game/Screens/DamagedFiles.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentPackSelectionStylesheet;

/// The list's focus centre, from the bottom-left corner of the screen.
constexpr Vec2 kListOffset = {100, -137};
/// From the top of a list that stood on the screen's bottom edge up to the top slider.
constexpr double kSliderClearance = 15;

void buyButtonEvent(const Ref<Product>& product) {
    playSound(kSFXButton1);
    KWShop::shared().buy(product, /*isIAP=*/true);
}

}  // namespace

ContentPackSelection::ContentPackSelection(KWContentStack& contentStack)
    : SelectionScreen(contentStack) {
    const auto list = insert(KWStyle::newTableView(
        {.style = Styles::Packs,
         .x = screenLeft() + kListOffset.x,
         .y = screenBottom() + kListOffset.y,
         .numItems = PacksManager().levelCount(),
         .itemCallback = whileAlive([this](int index, int) { return newTableViewItem(index); }),
         .disableFocus = true}));
    addSliders(screenBottom() - list->height() - kSliderClearance);
    addTopBar(Styles::Star());
}

// Purchases are heard from here until onStop(), which removes the listener.
void ContentPackSelection::onShown() {
    purchases_ = KWNotification::shared().registerListener(kNotificationDidBuy, *this,
                                                           &ContentPackSelection::didBuyCallBack);
}

void ContentPackSelection::onStop() {
    SelectionScreen::onStop();
    purchases_.remove();
    KWNotification::shared().notify(ContentPackSelectionConstants::kGameObjectNotifications.stop);
}

PackSelectionCellDef ContentPackSelection::describePack(int packIndex) {
    // The list counts from 1 and the records from 0, so pack 1 is record 0.
    const PackRecord record = PacksManager().packs().at(packIndex - 1);
    // A pack without a product name gets a null product, and so matches no purchase in
    // didBuyCallBack().
    const auto product =
        record.productName ? KWProducts::shared().getProduct(*record.productName) : nullptr;
    PackSelectionCellDef cell = {
        .packIndex = packIndex,
        .titleLabel = record.name,
        .subtitleLabel = "",
        .starsToUnlock = record.starsToUnlock,
        .product = product,
        .isAvailable = !record.locked,
        .buyIAPButtonOnRelease = whileActive([product] { buyButtonEvent(product); }),
        .goButtonOnRelease = whileActive([this, packIndex] { packSelectButtonEvent(packIndex); })};

    // The record gives the name and the lock even when the pack itself cannot be loaded. The row
    // then still appears, with an empty subtitle and without its counts of levels and stars.
    if (const auto pack = PacksManager().getPackForIndex(packIndex)) {
        cell.subtitleLabel = format("%d stacks", pack->suits);
        cell.levels = pack->levelCount();
        cell.stars = pack->getStars();
    } else {
        // Nobody should pay for a pack that cannot be played.
        cell.buyIAPButtonOnRelease = alertUnreadablePack;
        cell.goButtonOnRelease = alertUnreadablePack;
    }
    return cell;
}

Ref<Node> ContentPackSelection::newTableViewItem(int packIndex) {
    const auto cell = make<PackSelectionCell>(describePack(packIndex));
    listItem(*cell).focus.listen([](const FocusEvent& event) {
        if (event.phase == FocusPhase::Got) playSound(kSFXSwipe);
    });
    // Kept so that a purchase can find the cell again and change it in place, without building the
    // list anew.
    cells_.push_back(cell);
    return cell;
}

void ContentPackSelection::backButtonEvent() {
    playSound(kSFXMenuOut);
    leaveFor(homeContentModuleFile);
}

void ContentPackSelection::packSelectButtonEvent(int packIndex) {
    playSound(kSFXButton1);
    // Must come before leaving: the level selection asks PacksManager for the current pack in its
    // constructor.
    PacksManager().setPack(packIndex);
    leaveFor(levelSelectionContentModuleFile);
}

// Consumable products unlock no pack and are passed over, as is a notification without a product.
// The loop does not stop at the first match, so if several packs share a product, each one that
// has a cell is unlocked.
void ContentPackSelection::didBuyCallBack(const Notification& notification) {
    const auto product = productOf(notification);
    if (!product || product->consumable) return;

    for (const auto& cell : cells_) {
        if (cell->product() != product) continue;
        PacksManager().setPackLockedByIndex(cell->packIndex(), false);
        cell->removeStoreLock();
        cell->setIsAvailabe(true);
    }
}

}  // namespace kw::game
