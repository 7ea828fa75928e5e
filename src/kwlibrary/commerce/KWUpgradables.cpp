/*
 * Sells levels as repeat purchases of one product that belongs to the upgradable: the level is
 * that product's purchase count plus one, so no level is stored here. Before a purchase or an
 * affordability check, the next level's price in the chosen currency is copied onto the product,
 * where the shop or the product then reads it. When a buy notification arrives for that product,
 * the upgrade notification follows.
 */
#include "kwlibrary/commerce/KWUpgradables.h"

#include "kwlibrary/core/Payload.h"

namespace kw {

// Members are initialised in the order name, configuration, product, so the product can read the
// first two after the arguments have been moved from. It is consumable because
// canBuyProductWithCredits would otherwise refuse it once it counts as bought.
Upgradable::Upgradable(std::string upgradableName, UpgradableConfiguration config)
    : name(std::move(upgradableName)),
      configuration(std::move(config)),
      product(make<Product>(Product{
          .name = name, .consumable = true, .disableAnalytics = configuration.disableAnalytics})) {
    KWNotification::shared().registerListener(kNotificationDidBuy, *this, &Upgradable::onDidBuy);
}

int Upgradable::getMaxLevel() const {
    return configuration.maxLevel.value_or(configuration.levels.size());
}

Value Upgradable::getInfoForLevel(int level) const {
    if (level > getMaxLevel()) return {};
    const auto info = settingsForLevel(level).info;
    if (!info) return Value::record();
    const auto* record = std::get_if<Value>(&*info);
    return record ? *record : std::get<1>(*info)(*this);
}

std::optional<CreditMap> Upgradable::getPriceForLevel(int level, std::string_view currency) const {
    const auto prices = settingsForLevel(level).chargeCredits;
    if (level > getMaxLevel() || !prices) return std::nullopt;
    if (const auto* priceOf = std::get_if<PriceFunction>(&*prices))
        return (*priceOf)(*this, currency);

    const auto& byCurrency = std::get<PricesByCurrency>(*prices);
    const auto price = byCurrency.find(currency);
    return price == byCurrency.end() ? std::nullopt : std::optional(price->second);
}

std::optional<CreditMap> Upgradable::getNextLevelPrice(std::string_view currency) const {
    return getPriceForLevel(getLevel() + 1, currency);
}

bool Upgradable::canUpgradeWithCurrency(std::string_view currency) {
    return priceNextLevel(currency) && product->canBuyProductWithCredits();
}

bool Upgradable::upgrade(std::string_view currency, const StoreOffer& offer) {
    if (!priceNextLevel(currency)) return false;
    KWShop::shared().buy(product, false, {.offer = offer});
    return true;
}

// Level 3 is levels[2]. A level outside the list, such as one that only a larger maxLevel allows,
// starts from blank settings; a price or info set for the whole configuration then replaces the
// level's own.
UpgradeLevel Upgradable::settingsForLevel(int level) const {
    const bool isListed = level >= 1 && level <= static_cast<int>(configuration.levels.size());
    UpgradeLevel settings = isListed ? configuration.levels[level - 1] : UpgradeLevel();
    if (configuration.chargeCredits) settings.chargeCredits = configuration.chargeCredits;
    if (configuration.info) settings.info = configuration.info;
    return settings;
}

// True means only that a next level exists. The old price is dropped first, so a level without a
// price in this currency leaves chargeCredits absent, and canUpgradeWithCurrency then answers
// false.
bool Upgradable::priceNextLevel(std::string_view currency) {
    if (getLevel() >= getMaxLevel()) return false;
    product->chargeCredits.reset();
    if (const auto price = getNextLevelPrice(currency)) {
        CreditList& charges = product->chargeCredits.emplace();
        for (const auto& [credit, quantity] : *price) {
            charges.push_back({credit, quantity});
        }
    }
    return true;
}

void Upgradable::onDidBuy(const Notification& notification) {
    const auto bought = productOf(notification);
    // Purchases of other products can arrive here too, so the name decides whether a level was
    // bought.
    if (!bought || bought->name != name) return;
    notification.center.notify(kKWUpgradableDidUpgradeNotification, {toPayload(refTo(*this))});
}

Ref<Upgradable> KWUpgradables::newUpgradable(std::string name,
                                             UpgradableConfiguration configuration) {
    return make<Upgradable>(std::move(name), std::move(configuration));
}

}  // namespace kw
