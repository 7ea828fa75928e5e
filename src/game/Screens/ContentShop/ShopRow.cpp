/*
 * Lays out one product row around the centre of its plate: the picture at the left, the
 * description beside it and, if a subclass asks for it, a button at the right. The constructor
 * places the fixed parts and stores `buttonRight_`, from which `addBuyButton` later works.
 * `addCaption` likewise relies on the `description_` made there.
 */
#include "game/Screens/ContentShop/ShopRow.h"

#include <algorithm>

#include "game/Screens/ContentShop/ContentShopStylesheet.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/Diagnostics.h"

namespace kw::game {

namespace {

constexpr double kIconMargin = 3;
constexpr double kTextGap = 3;
constexpr double kDescriptionWidth = 80;
/// The button's frame leaves room for its shadow, so it sits a little low to look centred.
constexpr Vec2 kButtonOffset = {-2, 1};

// Without a credit the text is used as it stands. With one, the purchased quantity is put into the
// pattern, and the raw pattern is shown if formatting fails.
std::string descriptionOf(const Product& product, const ShopRowParams& params) {
    if (!params.descriptionCredit) return params.description;
    const double quantity = product.purchasedCreditsOfType(*params.descriptionCredit);
    return tryFormat(params.description, {quantity}).value_or(params.description);
}

}  // namespace

ShopRow::Layout ShopRow::productLayout() {
    return {.plate = ContentShopStylesheet::atlas().image("product_bg"),
            .iconMargin = kIconMargin,
            .buttonOffset = kButtonOffset};
}

ShopRow::ShopRow(const Params& params, const Layout& layout)
    : product(productCatalogue().getProduct(params.productId)) {
    // The description below dereferences `product`, so an unknown id has to stop construction
    // here.
    checkIn(product != nullptr, "ContentShop", "new", "no product is named " + params.productId);

    // Positions count from the plate's centre, so half its width is the right edge and the
    // negative of that the left.
    const double plateRight = insert(KWStyle::newImage(layout.plate))->width() / 2;
    buttonRight_ = Vec2{plateRight, 0} + layout.buttonOffset;

    const auto icon = insert(KWStyle::newImage(params.image));
    icon->x = -plateRight + layout.iconMargin + icon->width() / 2;

    description_ = insert(KWStyle::newText({.label = descriptionOf(*product, params),
                                            .style = ContentShopStylesheet::CellDescription,
                                            .x = icon->x + icon->width() / 2 + kTextGap,
                                            .anchorX = 0,
                                            .width = kDescriptionWidth}));
    // The text is anchored at its left, so half its width is taken off the wanted centre: a centre
    // of 20 gives a left edge of -20. The larger value wins, which keeps the text clear of the
    // picture.
    if (layout.descriptionCenterX) {
        description_->x =
            std::max(description_->x, *layout.descriptionCenterX - kDescriptionWidth / 2);
    }
}

void ShopRow::update() {
    if (buyButton && !product->consumable && product->getPurchaseCount() > 0) {
        buyButton->isVisible = false;
    }
}

void ShopRow::addCaption(const std::string& text, const StyleRef<TextStyle>& style) {
    const auto caption = insert(
        KWStyle::newText({.label = text, .style = style, .x = description_->x, .anchorX = 0}));
    // An empty caption leaves the description centred on its own.
    if (text.empty()) return;
    // The two lines together are centred on the plate.
    description_->y = -caption->height() / 2;
    // With a description 20 high and a caption 10 high, the centres are at -5 and 10, so the pair
    // spans -15 to 15.
    caption->y = description_->height() / 2;
}

void ShopRow::addBuyButton(const KWStyle::ButtonParams& params) {
    buyButton = insert(KWStyle::newButton(params));
    // `buttonRight_` marks the button's right edge, while a position is that of its centre.
    buyButton->setPosition(buttonRight_.x - buyButton->width() / 2, buttonRight_.y);
    // A non-consumable product that is already owned must not show its new button even once.
    update();
}

}  // namespace kw::game
