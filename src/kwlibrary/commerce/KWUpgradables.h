#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/commerce/KWShop.h"

namespace kw {

class Upgradable;

/// Carries the upgradable; see `fromPayload`.
inline constexpr std::string_view kKWUpgradableDidUpgradeNotification =
    "kKWUpgradableDidUpgradeNotification";

/// A price: quantities by credit name. An empty one is free.
using CreditMap = std::map<std::string, double>;
using PricesByCurrency = std::map<std::string, CreditMap, std::less<>>;
using PriceFunction =
    std::function<std::optional<CreditMap>(const Upgradable&, std::string_view currency)>;
using PriceSet = std::variant<PricesByCurrency, PriceFunction>;

/// Whatever the game wants to know about a level, or a function that works it out.
using UpgradeInfo = std::variant<Value, std::function<Value(const Upgradable&)>>;

struct UpgradeLevel {
    std::optional<PriceSet> chargeCredits;
    std::optional<UpgradeInfo> info;
};

struct UpgradableConfiguration {
    /// The first is level 1.
    std::vector<UpgradeLevel> levels;
    /// These two hold for every level, in place of the level's own.
    std::optional<PriceSet> chargeCredits;
    std::optional<UpgradeInfo> info;
    /// Absent: as many as `levels` has.
    std::optional<int> maxLevel;
    bool disableAnalytics = true;
};

/// Something with levels, each bought with credits. Its level is one more than the purchase count
/// of a product of its own. Made by `KWUpgradables::newUpgradable`.
class Upgradable : public virtual Object {
public:
    Upgradable(std::string upgradableName, UpgradableConfiguration config);

    int getLevel() const { return product->getPurchaseCount() + 1; }
    int getMaxLevel() const;
    void resetLevel() { product->resetPurchaseCount(); }

    /// Nothing above the highest level, and an empty record for a level without info.
    Value getInfoForLevel(int level) const;
    Value getLevelInfo() const { return getInfoForLevel(getLevel()); }
    Value getNextLevelInfo() const { return getInfoForLevel(getLevel() + 1); }

    std::optional<CreditMap> getPriceForLevel(int level, std::string_view currency) const;
    std::optional<CreditMap> getNextLevelPrice(std::string_view currency) const;

    bool canUpgradeWithCurrency(std::string_view currency);
    /// Asks the shop for the next level, whose notifications tell the outcome. False at the top.
    bool upgrade(std::string_view currency, const StoreOffer& offer = {});

    const std::string name;
    const UpgradableConfiguration configuration;
    /// Not in the catalogue, but counted like any other.
    const Ref<Product> product;

private:
    UpgradeLevel settingsForLevel(int level) const;
    bool priceNextLevel(std::string_view currency);
    void onDidBuy(const Notification& notification);
};

namespace KWUpgradables {

inline constexpr std::string_view didUpgradeNotification = kKWUpgradableDidUpgradeNotification;

Ref<Upgradable> newUpgradable(std::string name, UpgradableConfiguration configuration);

}  // namespace KWUpgradables

}  // namespace kw
