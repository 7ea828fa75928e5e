/*
 * Lays out one pack's card as shares of its background's size and adds a store lock, a stars lock
 * or neither, as the definition asks. The definition is used up in the constructor; afterwards
 * only the index, the product and the parts that can still change are kept. Later changes come
 * through setIsAvailabe and removeStoreLock, which are separate: the first switches the buttons
 * and leaves the lock image alone.
 */
#include "game/Screens/ContentPackSelection/PackSelectionCell.h"

#include <algorithm>

#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWScrollList.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentPackSelectionStylesheet;

// Shares of the card's size, from its centre.
constexpr Vec2 kTitlePlace = {0, -0.395};
constexpr Vec2 kSubtitlePlace = {0, -0.18};
constexpr Vec2 kLevelsPlace = {0, -0.105};
constexpr Vec2 kStarsPlace = {0.08, 0.105};
constexpr Vec2 kButtonPlace = {0, 0.3};
constexpr Vec2 kRequirementStart = {-0.38, 0.17};
constexpr Vec2 kRequirementEnd = {0.4, 0.17};

constexpr double kRequirementStarScale = 0.6;
/// From the end of the number to the centre of its star.
constexpr double kRequirementStarGap = 15;
constexpr double kRequirementLineSpacing = 25;

Ref<Label> newTextAt(std::string label, const TextStyle& style, Vec2 position,
                     ReferencePoint anchor = ReferencePoint::Center) {
    return KWStyle::newText({.label = std::move(label),
                             .style = style,
                             .x = position.x,
                             .y = position.y,
                             .referencePoint = anchor});
}

}  // namespace

// The background is made first, since place() measures by it and the later parts have to lie over
// it. setIsAvailabe closes the constructor because it needs the Play button.
PackSelectionCell::PackSelectionCell(const Def& def)
    : packIndex_(def.packIndex),
      product_(def.product),
      background_(insert(KWStyle::newImage(Styles::BackgroundCell(def.packIndex)))) {
    addTexts(def);
    // A product that is not an in-app purchase gets neither this lock nor a "Get!" button.
    if (isForSale() && product_->productIsIAP()) addStoreLock(def);
    if (def.starsToUnlock && !def.isAvailable) addStarsLock(*def.starsToUnlock);
    goButton_ = insert(KWStyle::newButton({.style = Styles::GoButton,
                                           .label = "Play",
                                           .y = place(kButtonPlace).y,
                                           .onRelease = def.goButtonOnRelease,
                                           .onDrag = KWScrollList::passDragToList}));
    setIsAvailabe(def.isAvailable);
}

void PackSelectionCell::setIsAvailabe(bool isAvailable) {
    goButton_->isVisible = isAvailable;
    setBuyButtonsIsVisible(!isAvailable && isForSale());
}

void PackSelectionCell::setBuyButtonsIsVisible(bool isVisible) {
    // The button exists only on cards that were given a store lock.
    if (buyIAPButton_) buyIAPButton_->isVisible = isVisible;
}

// A consumable stays for sale however often it is bought, any other product until it is owned. The
// product is asked each time, so the answer can change after a purchase.
bool PackSelectionCell::isForSale() const {
    return product_ && (product_->consumable || !product_->alreadyBoughtProduct());
}

// On a background of 200 by 300, the button's shares {0, 0.3} give the point {0, 90}.
Vec2 PackSelectionCell::place(Vec2 shares) const {
    return {shares.x * background_->width(), shares.y * background_->height()};
}

void PackSelectionCell::addTexts(const Def& def) {
    const TextStyle detail = Styles::CellDetail();
    insert(newTextAt(def.titleLabel, Styles::CellTitle(), place(kTitlePlace)));
    insert(newTextAt(def.subtitleLabel, detail, place(kSubtitlePlace)));
    insert(newTextAt(concat(def.levels, " levels"), detail, place(kLevelsPlace)));
    insert(newTextAt(format("%s/%s", def.stars.stars, def.stars.totalStars), detail,
                     place(kStarsPlace)));
}

void PackSelectionCell::addStoreLock(const Def& def) {
    // Kept in a member so that removeStoreLock can take it away, unlike the image of the stars
    // lock.
    lockedImage_ = insert(KWStyle::newImage(Styles::LockedImage()));
    buyIAPButton_ = insert(KWStyle::newButton({.id = "btIAP",
                                               .style = Styles::BuyIAP,
                                               .label = "Get!",
                                               .y = place(kButtonPlace).y,
                                               .onRelease = def.buyIAPButtonOnRelease,
                                               .onDrag = KWScrollList::passDragToList}));
}

void PackSelectionCell::addStarsLock(int starsToUnlock) {
    insert(KWStyle::newImage(Styles::LockedImage()));

    const TextStyle style = Styles::StarsToUnlock();
    const Vec2 start = place(kRequirementStart);
    const auto number =
        insert(newTextAt(concat(starsToUnlock), style, start, ReferencePoint::CenterLeft));
    // The star follows the number but never sits left of the card's centre. On a card 200 wide the
    // number starts at -76: a width of 30 would put the star at -31, so it goes to 0, while a
    // width of 80 puts it at 19.
    const double starX = std::max(start.x + number->width() + kRequirementStarGap, 0.0);
    insert(newImageAt(Styles::Star(), {starX, start.y}))->setScale(kRequirementStarScale);
    // Anchored by its right end, so the word grows towards the star and not past the card's edge.
    insert(newTextAt("to", style, place(kRequirementEnd), ReferencePoint::CenterRight));
    insert(newTextAt("unlock", style, {0, start.y + kRequirementLineSpacing}));
}

}  // namespace kw::game
