/*
 * Sets up a game with known credits and products, and lets shop tests launch it, press its alerts
 * and read what it saved. A test calls openShop, acts through shop(), then compares balances,
 * saved files and the strings gathered in heard. The constructor sets the configuration and the
 * members add the recording analytics plugin, so both are in place before openShop launches the
 * game.
 */
#pragma once

#include <string>
#include <vector>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/Dialogs.h"

namespace kw::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

inline constexpr const char* kCreditsFile = "KWCreditsFile.json";
inline constexpr const char* kCountsFile = "KWProductsFile.json";

/// A small game: it starts with 3 coins, and sells one product of each kind.
class CommerceTest : public LibraryTest {
protected:
    CommerceTest() {
        setConfig(KWCreditsConfig{{{"coins", 3}}});
        setConfig(KWProductsConfig{products()});
    }

    static std::vector<Product> products() {
        // Arrows have no productId but a price of 2 coins, which the 3 starting coins cover
        // exactly once.
        return {{.name = "purse",
                 .purchaseCredits = {{"coins", 25}},
                 .productId = "id.purse",
                 .consumable = true},
                {.name = "map", .purchaseCredits = {{"maps", 10}}, .productId = "id.map"},
                {.name = "crown",
                 .purchaseCredits = {{"crowns", 1}},
                 .productId = "id.crown",
                 .limitRestore = true},
                {.name = "arrows",
                 .purchaseCredits = {{"arrows", 10}},
                 .extraCredits = {{"arrows", 5}},
                 .chargeCredits = {{{"coins", 2}}},
                 .consumable = true}};
    }

    static KWShop& shop() { return KWShop::shared(); }
    static Ref<Product> product(std::string_view name) {
        return productCatalogue().getProduct(name);
    }
    static double balance(std::string_view name) { return KWCredits::shared().getCredits(name); }
    static bool isSpinning() { return activityIndicator().isVisible(); }

    // A missing document is decoded as empty text, and text that fails to decode gives a default
    // Value, so a caller can index the result without checking first.
    Value saved(std::string_view file) const {
        return json::decode(host.readDocument(file).value_or("")).value_or(Value());
    }

    /// Relaunches and loads the shop, whose notifications go to `heard` as "DidBuy purse".
    void openShop() {
        relaunch();
        // Registered again at each launch, since listeners do not outlive relaunch, and before
        // shop() is called, so that nothing it announces is missed.
        for (const std::string_view name :
             {kNotificationDidBuy, kNotificationDidNotBuy, kNotificationProductNotAvailable,
              kNotificationWillBuyIAP, kNotificationDidSell, kNotificationDidRefund}) {
            KWNotification::shared().registerListener(name, [this, name](const Notification& note) {
                const auto about = productOf(note);
                // Cuts the common prefix by its length, so a name added above must be at least
                // that long, or substr throws. A notification without a product reads "DidNotBuy
                // nothing".
                heard.push_back(concat(name.substr(std::string_view("ShopNotification").size()),
                                       " ", about ? about->name : "nothing"));
            });
        }
        shop();
        host.advance(0);
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    void press(std::string_view label) {
        pressAlertButton(host, label);
        host.advance(0);
    }

    // Keeps growing across launches until takeHeard empties it.
    std::vector<std::string> heard;
    Ref<RecordingAnalytics> analytics = addPlugin<RecordingAnalytics>(host);
};

}  // namespace kw::test
