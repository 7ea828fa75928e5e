/*
 * Describes what the shop sells and what a player starts with. Products and balances are tied by
 * credit names: a purchase adds to the credit that its product names, and `creditsConfig()` gives
 * the starting balance of that credit. A new product with a credit of its own therefore needs an
 * entry in both.
 */
#include "game/KWConfig/CommerceConfigs.h"

#include "game/Constants.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/services/KWTagsManager.h"

namespace kw::game {

namespace {

// Only whether these two balances are zero matters.
constexpr double kNoAdsCredits = 100;
constexpr double kLevelPackCredits = 10;

Product storeProduct(std::string_view name, std::string_view idSuffix, std::string_view credit,
                     double quantity) {
    // The id is built from `configKW()`, so the core configuration must be defined before the
    // products are. The suffixes must match the ids registered with the stores.
    return {.name = std::string(name),
            .purchaseCredits = {{std::string(credit), quantity}},
            .productId = concat(configKW().androidBundle, idSuffix)};
}

// Consumable, unlike the packs and the removal of ads, so that it can be bought repeatedly. Its
// quantity is a real number of solutions and not just a mark of ownership.
Product solutionsPack(std::string_view name, std::string_view idSuffix, double solutions) {
    Product pack = storeProduct(name, idSuffix, kCreditSolutions, solutions);
    pack.consumable = true;
    return pack;
}

}  // namespace

KWCreditsConfig creditsConfig() {
    KWCreditsConfig config;
    // These begin at 0, which stands for not owned; buying the matching product makes them
    // positive.
    for (const std::string_view credit :
         {kCreditNoAds, kCreditPack2, kCreditPack3, kCreditPack4, kCreditPack6, kCreditPack8}) {
        config.startingBalances.emplace(credit, 0);
    }
    // Without the table this throws, so that the game has no credits configuration at all.
    const Value initialCredits = KWTagsManager::shared().getTable("initialCredits");
    // A table without a number for the solutions is accepted, and then they get no starting
    // balance here.
    if (const auto solutions = initialCredits[kCreditSolutions].number()) {
        config.startingBalances.emplace(kCreditSolutions, *solutions);
    }
    return config;
}

KWProductsConfig productsConfig() {
    return {{
        storeProduct(kProductRemoveAds, ".iap.removeads", kCreditNoAds, kNoAdsCredits),
        storeProduct(kProductLevelPack2, ".iap.level.pack2", kCreditPack2, kLevelPackCredits),
        storeProduct(kProductLevelPack3, ".iap.level.pack3", kCreditPack3, kLevelPackCredits),
        storeProduct(kProductLevelPack4, ".iap.level.pack4", kCreditPack4, kLevelPackCredits),
        storeProduct(kProductLevelPack6, ".iap.level.pack6", kCreditPack6, kLevelPackCredits),
        storeProduct(kProductLevelPack8, ".iap.level.pack8", kCreditPack8, kLevelPackCredits),
        solutionsPack(kProductSolutionsPack1, ".iap.solution.pack1", 10),
        solutionsPack(kProductSolutionsPack2, ".iap.solution.pack2", 25),
        solutionsPack(kProductSolutionsPack3, ".iap.solution.pack3", 60),
        solutionsPack(kProductSolutionsPack4, ".iap.solution.pack4", 100),
    }};
}

KWRemoteIAPConfig remoteProductsConfig() {
    return {.url = ""};
}

KWPromoConfig promotionsConfig() {
    return {.url = ""};
}

}  // namespace kw::game
