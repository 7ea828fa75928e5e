/*
 * Runs a pack screen from its params: the constructor builds the paged list, shop buttons, stars
 * and trials display, and onStart brings them up to date. The levels manager holds the lock state
 * and the cells only mirror it, so a change goes to the manager first and then to the cell.
 * Purchases come back as notifications between onShown and onStop, and lead to a refresh of the
 * cells and the ads button. A timer keeps the trials countdown running. Pack indices count from 1
 * throughout.
 */
#include "game/Screens/ContentPackSelection/ContentPackSelectionTemplate.h"

#include <cmath>

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionConstants.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"
#include "game/Screens/ContentShop/ContentShopShareCell.h"
#include "game/Screens/ContentShop/ContentShopSoftCurrencyData.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

constexpr int kStarsPerPack = 3;
constexpr int kSecondsPerMinute = 60;

constexpr double kListAboveCenter = 10;
constexpr double kPageMarkerBelowCenter = 111;
constexpr double kPageDotStep = 14;
constexpr Vec2 kStarsLabelPlace = {10, 2};
/// From the right side of the screen to the centre of the trials.
constexpr double kTrialsInset = 60;
/// From one shop button's centre to the next.
constexpr double kShopButtonStep = 94;

constexpr double kUpdateInterval = 1000;  // ms
constexpr double kRemoveAdsTime = 500;    // ms
constexpr const char* kUpdateTimer = "update";
constexpr const char* kRemoveAdsSlot = "removeAds";

// Null for a pack that names no product, so callers have to test the result before using it.
Ref<Product> unlockProductOf(const TemplatePack& pack) {
    return pack.unlockProduct ? KWProducts::shared().getProduct(*pack.unlockProduct) : nullptr;
}

// The callbacks in the params are optional, and calling an empty std::function would throw.
void callIfGiven(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// The managers are built from the params before the body runs, because addPages already asks for
// the level count, the locks and the current pack. The pages and the ads button must exist by
// onStart, which uses both without a null check.
ContentPackSelectionTemplate::ContentPackSelectionTemplate(KWContentStack& contentStack,
                                                           const Params& params)
    : SelectionScreen(contentStack, params.gameObjectNotifications),
      params_(params),
      packsManager_(params.packsManagerConfig.levelsManagerDef()),
      trialsManager_(params.trialsManagerConfig) {
    trialsManager_.init();
    addPages();
    addShopButtons();
    addBackButton();
    insert(newStarsGroup())->setPosition(centerX(), barY());
    if (!trialsManager_.params.trialsCredit.empty()) {
        trialsHolder_ =
            insert(KWStyle::newHolder({.x = screenRight() - kTrialsInset, .y = barY()}));
    }
}

// A pack with no saved stars counts as zero but still adds three to the total: two packs, one with
// 2 stars and one never played, give 2 of 6.
PackStars ContentPackSelectionTemplate::getStars() const {
    PackStars sum = {.totalStars = kStarsPerPack * packsManager_.levelCount()};
    for (int index = 1; index <= packsManager_.levelCount(); ++index) {
        sum.stars +=
            packsManager_.getLevelForIndex(index)->savedInfos["stars"].integer().value_or(0);
    }
    return sum;
}

std::string ContentPackSelectionTemplate::starsLabel(int currentStars, int totalStars) {
    return format("%d/%d", currentStars, totalStars);
}

// Minutes are not carried over into hours, so 3725 seconds read "62:05".
std::string ContentPackSelectionTemplate::timeString(int seconds) {
    return format("%2.2d:%2.2d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// Life cycle

void ContentPackSelectionTemplate::onStart() {
    SelectionScreen::onStart();
    // Nothing has to be seen moving yet, so the button is put straight into its place.
    updateRemoveAdsButton(false);
    updateCells();
    // Fills in the trials at once, as the timer first fires only after a full interval.
    updateTrials();
    const auto update = [this] {
        updateTrials();
        callIfGiven(params_.update);
    };
    startTimer(kUpdateTimer, kUpdateInterval, update, {.repeats = kForever});
    callIfGiven(params_.startAutoUpdate);
}

// Both notifications end in the same refresh. A product that was already owned before this point
// is picked up by updateCells in onStart.
void ContentPackSelectionTemplate::onShown() {
    const auto didBuy = [this] { didBuyNotificationListener(); };
    shopListener_ = KWNotification::shared().registerListeners(
        *this, {{kNotificationDidBuy, didBuy}, {kDidBuyFacebookNotification, didBuy}});
}

void ContentPackSelectionTemplate::onStop() {
    SelectionScreen::onStop();
    shopListener_.removeAll();
    // PackCell is constructed with these same names, whatever names the params give to the screen
    // itself.
    KWNotification::shared().notify(ContentPackSelectionConstants::kGameObjectNotifications.stop);
}

void ContentPackSelectionTemplate::onPause() {
    callIfGiven(params_.onPause);
}

void ContentPackSelectionTemplate::onResume() {
    callIfGiven(params_.onResume);
}

// The display

Ref<Group> ContentPackSelectionTemplate::newStarsGroup() const {
    // The stars are counted once, when the group is built, and the label keeps that text.
    const PackStars stars = getStars();
    auto group = make<Group>();
    group->anchorChildren = true;
    group->insert(KWStyle::newImage(stockAtlas().image("holder_bg_stars")));
    group->insert(KWStyle::newText({.label = starsLabel(stars.stars, stars.totalStars),
                                    .x = kStarsLabelPlace.x,
                                    .y = kStarsLabelPlace.y}));
    return group;
}

void ContentPackSelectionTemplate::addPages() {
    // The marker comes first, since a cell gets the focus while the list is being built.
    pageMarker_ = insert(KWStyle::newPageMarker({.pageNumber = packsManager_.levelCount(),
                                                 .y = centerY() + kPageMarkerBelowCenter,
                                                 .xOffset = kPageDotStep}));
    // There may be no current pack, in which case the list opens on the first one.
    const auto currentPack = packsManager_.getLevel();
    tableView_ = insert(KWStyle::newTableView(
        {.style = ContentPackSelectionStylesheet::TemplatePacks,
         .y = centerY() - kListAboveCenter,
         .numItems = packsManager_.levelCount(),
         .itemCallback = whileAlive([this](int index, int) { return newTableViewItem(index); }),
         .initialFocus = currentPack ? currentPack->index : 1,
         // A purchase has to find every cell, not only those near the screen.
         .disableLazy = true}));
}

// The index counts from 1 and the configured packs from 0. The pack is copied so that its lock can
// be replaced by the manager's present one without altering the params. `at` throws if the config
// has fewer packs than the manager has levels.
Ref<Node> ContentPackSelectionTemplate::newTableViewItem(int index) {
    TemplatePack pack = params_.packsManagerConfig.levels.at(index - 1);
    pack.locked = packsManager_.getLevelForIndex(index)->locked;
    const auto cell = make<PackCell>(
        {.pack = std::move(pack),
         .packIndex = index,
         .callbacks = {.playButton = whileAlive(&ContentPackSelectionTemplate::playButtonEvent),
                       .unlockButton = whileAlive(&ContentPackSelectionTemplate::unlockButtonEvent),
                       .focusEvent = whileAlive(&ContentPackSelectionTemplate::focusEvent)}});
    // Starting the cell before the list receives it puts its focus listener in place in time for
    // the initial focus, which then reaches the page marker.
    cell->gameObject_start();
    return cell;
}

// Places are fixed, so a button that is left out leaves its gap and the others stay where they
// are. EQUIP at place -2 is centred 188 to the left of the middle.
void ContentPackSelectionTemplate::addShopButtons() {
    using Self = ContentPackSelectionTemplate;
    // `place` counts from the middle of the row.
    const auto addButton = [this](const char* label, int place, void (Self::*handler)()) {
        return insert(newAnchoredButton(ReferencePoint::BottomCenter,
                                        {.label = label,
                                         .x = centerX() + place * kShopButtonStep,
                                         .y = screenBottom(),
                                         .onRelease = whileActive(whileAlive(handler))}));
    };
    if (!params_.selectEquipsContentModuleFile.empty()) {
        addButton("EQUIP", -2, &Self::selectEquipsButtonEvent);
    }
    addButton("SHOP", -1, &Self::softCurrencyButtonEvent);
    removeAdsButton_ = addButton("NO ADS", 0, &Self::removeAdsButtonEvent);
    if (!params_.hardCurrencyData.empty()) addButton("GEMS", 1, &Self::hardCurrencyButtonEvent);
    if (!params_.trialsShopContentModuleFile.empty()) {
        addButton("TRIALS", 2, &Self::trialsButtonEvent);
    }
}

// Runs at the start and on each tick of the timer, and does nothing in a game without trials. The
// negative time is dealt with first, because the steps after it rely on timeToUpdate().
void ContentPackSelectionTemplate::updateTrials() {
    if (!trialsHolder_) return;
    // A check may save the settings, so there is none until it is due.
    trialsManager_.checkForNegativeTime(/*shouldFix=*/true);
    if (trialsManager_.timeToUpdate() <= 0) trialsManager_.check();

    std::string text =
        format("%d/%d", trialsManager_.getCurrentTrials(), trialsManager_.getMaxTrials());
    // With every trial in hand there is nothing to wait for, so the countdown is dropped. Rounding
    // up keeps it from reading 00:00 while part of a second remains: 3 of 5 trials and 249.2
    // seconds give "3/5   04:10".
    if (!trialsManager_.isMaxed()) {
        text += "   " + timeString(static_cast<int>(std::ceil(trialsManager_.timeToUpdate())));
    }
    trialsHolder_->setValue(text);
}

void ContentPackSelectionTemplate::updateRemoveAdsButton(bool animated) {
    const bool hasNoAds = KWAds::shared().hasNoAdsCredits();
    // The button stands on the screen's bottom edge, so moving it down by its own height takes it
    // just out of sight.
    const double y = screenBottom() + (hasNoAds ? removeAdsButton_->height() : 0);
    // Visibility changes only here, after the slide if there is one, so the button is still seen
    // while it sinks. The values are captured by copy because this may run after the method has
    // returned.
    const auto settle = [this, y, hasNoAds] {
        removeAdsButton_->y = y;
        removeAdsButton_->isVisible = !hasNoAds;
    };
    if (!animated) return settle();
    transitionTo(
        *removeAdsButton_,
        {.time = kRemoveAdsTime, .transition = Ease::OutQuad, .y = y, .onComplete = settle},
        kRemoveAdsSlot);
}

void ContentPackSelectionTemplate::updateCells() {
    for (const auto& item : tableView_->getItems()) {
        // The items all come from newTableViewItem; one of another type would make this cast
        // throw.
        auto& cell = dynamic_cast<PackCell&>(*item);
        // Asked twice on purpose, since the step in between may change the answer. For a locked
        // pack whose product is owned, the first call gives true, the manager is then unlocked,
        // and the second gives false, so the cell turns to PLAY.
        const auto isLocked = [&] {
            return packsManager_.getLevelForIndex(cell.packIndex())->locked;
        };
        const auto product = unlockProductOf(cell.pack());
        if (isLocked() && product && product->alreadyBoughtProduct()) {
            packsManager_.setLevelLockedByIndex(cell.packIndex(), false);
        }
        cell.setLocked(isLocked());
    }
}

void ContentPackSelectionTemplate::didBuyNotificationListener() {
    updateRemoveAdsButton(true);
    updateCells();
}

// The screen's buttons

void ContentPackSelectionTemplate::backButtonEvent() {
    playSound(kSFXButton1);
    leaveFor(homeContentModuleFile);
}

void ContentPackSelectionTemplate::selectEquipsButtonEvent() {
    // Either callback may be missing: without the first the item data is a null Value, and without
    // the second the screen is opened with an empty std::any.
    const Value itemData = params_.newItemData ? params_.newItemData() : Value();
    openOver(params_.selectEquipsContentModuleFile,
             params_.parseItemData ? params_.parseItemData(itemData) : std::any());
}

void ContentPackSelectionTemplate::softCurrencyButtonEvent() {
    openOver(shopContentModuleFile, ContentShopParams{.data = std::string(kSoftCurrencyDataPath)});
}

void ContentPackSelectionTemplate::hardCurrencyButtonEvent() {
    openOver(shopContentModuleFile, ContentShopParams{.data = params_.hardCurrencyData});
}

void ContentPackSelectionTemplate::trialsButtonEvent() {
    openOver(params_.trialsShopContentModuleFile);
}

// Only asks for the purchase. The button stays until didBuyNotificationListener finds that the
// no-ads credit is there.
void ContentPackSelectionTemplate::removeAdsButtonEvent() {
    KWShop::shared().buy(KWProducts::shared().getProduct(kProductRemoveAds), /*isIAP=*/true);
}

// Pushes the new screen without finishing this one, unlike playButtonEvent.
void ContentPackSelectionTemplate::openOver(std::string_view contentModuleFile,
                                            const std::any& params) {
    playSound(kSFXButton1);
    contentStack().pushContentAndStart(contentModuleFile, params);
}

// The cells

void ContentPackSelectionTemplate::playButtonEvent(PackCell& cell) {
    // The callbacks given to the cells are wrapped in whileAlive alone, not in whileActive like
    // those of the shop buttons, so the check is made here.
    if (!isActive()) return;
    playSound(kSFXButton1);
    // Has to come before getLevel(), which is then dereferenced as the chosen pack. It is also the
    // pack that addPages focuses on when the screen is next built.
    packsManager_.setLevel(cell.packIndex());
    const TemplateLevelSelectionParams chosen = {*packsManager_.getLevel(),
                                                 cell.pack().levelsManagerConfig};
    // Holds the stack and a copy of the choice, but neither this screen nor the cell, as both may
    // be gone by the time it runs.
    finish([&stack = contentStack(), chosen] {
        stack.pushContentAndStart(levelSelectionContentModuleFile, chosen);
    });
}

void ContentPackSelectionTemplate::unlockButtonEvent(PackCell& cell) {
    const auto product = unlockProductOf(cell.pack());
    if (product && isActive()) KWShop::shared().buy(product, /*isIAP=*/true);
}

void ContentPackSelectionTemplate::focusEvent(PackCell& cell, const FocusEvent& event) {
    // Other phases are ignored, so the marker moves only when a cell gains the focus, not when one
    // loses it.
    if (event.phase == FocusPhase::Got) pageMarker_->setIndex(cell.packIndex());
}

}  // namespace kw::game
