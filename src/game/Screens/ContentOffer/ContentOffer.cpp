/*
 * Fills a popup with two lines of text, a question and three buttons, and decides what comes after
 * it. The shop and the free button both go through giveWayTo(), which finishes the popup first and
 * pushes the next content from the callback; the close button merely finishes it. Positions are
 * counted from the centre of the box, with y growing downwards.
 */
#include "game/Screens/ContentOffer/ContentOffer.h"

#include "game/Constants.h"
#include "game/Screens/ContentOffer/ContentOfferStylesheet.h"
#include "game/Screens/ScreenParams.h"
#include "kwlibrary/core/KWContentStack.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentOfferStylesheet;

constexpr Size kBoxSize = {210, 220};
constexpr double kCloseButtonInset = 8;

// From the centre of the box.
constexpr double kFirstLineY = -83;
constexpr double kSecondLineY = -63;
constexpr double kGetMoreY = -33;
constexpr double kShopY = 13;
constexpr double kFreeY = 65;

}  // namespace

ContentOffer::ContentOffer(KWContentStack& stack)
    : StorePopup(stack, Styles::Default, Styles::SilverBox, kBoxSize,
                 StrayTouches::ReachTheScreenBeneath) {
    box().insert(
        KWStyle::newText({.label = "You are out", .style = Styles::Description, .y = kFirstLineY}));
    box().insert(KWStyle::newText(
        {.label = "of solutions", .style = Styles::Description, .y = kSecondLineY}));
    box().insert(
        KWStyle::newText({.label = "Get More ?", .style = Styles::GetMore, .y = kGetMoreY}));

    box().insert(KWStyle::newButton({.id = "btShop",
                                     .style = Styles::Shop,
                                     .label = "Buy More",
                                     .y = kShopY,
                                     .onRelease = whileAlive(&ContentOffer::openShop)}));
    box().insert(KWStyle::newButton({.id = "btFree",
                                     .style = Styles::Free,
                                     .label = "Free",
                                     .y = kFreeY,
                                     .onRelease = whileAlive(&ContentOffer::openVideoOffer)}));
    // Half the box is 105 by 110, so the button sits at {97, -102}, 8 units in from the top right
    // corner.
    box().insert(KWStyle::newButton({.id = "btClose",
                                     .style = Styles::Close,
                                     .x = kBoxSize.width / 2 - kCloseButtonInset,
                                     .y = -kBoxSize.height / 2 + kCloseButtonInset,
                                     .onRelease = whileAlive(&ContentOffer::close)}));
}

void ContentOffer::openShop() {
    giveWayTo(shopContentModuleFile,
              ContentShopParams{.data = concat(shopContentPath, "ContentShopSoftCurrencyData")});
}

void ContentOffer::openVideoOffer() {
    // Sent when the button is pressed, before the popup has finished, so it counts the press even
    // if the video offer is not opened in the end.
    KWAnalytics::shared().sendEventHit("Video Ad", "Video Ad Offered");
    giveWayTo(videoAdContentModuleFile);
}

// The parameters move into the callback because they must last until the popup has finished. The
// module's name is captured as a view, without its characters, so callers must pass a string that
// lives at least as long, not a temporary one. The video offer passes no parameters and so hands
// on an empty value.
void ContentOffer::giveWayTo(std::string_view contentModuleFile, std::any params) {
    finish([this, contentModuleFile, params = std::move(params)] {
        // Still on the stack, it has been covered by a pause, and nothing may open above that.
        if (isRemoved()) contentStack().pushContentAndStart(contentModuleFile, params);
    });
}

}  // namespace kw::game
