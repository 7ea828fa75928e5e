/*
 * Builds the table of packs and opens the locked ones once their product is owned or enough stars
 * are saved. The levels manager base takes the names and locks, packs_ keeps the full records, and
 * recordOf joins the two again with the base's lock as the current one. Stars work in two steps:
 * calculateStars saves a total, and updateUnlockPacks compares that saved total, not a fresh sum,
 * with the thresholds. So a caller recounts first and unlocks second, or newly won stars open
 * nothing.
 */
#include "game/GamePacksManager.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/HighscoreManager.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/services/KWTagsManager.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

constexpr std::string_view kStars = "stars";

// The file name pads the index to two digits while the key does not: pack 3 has "Pack3InfoKey" and
// "Packs/Pack03.json".
PackRecord freePack(int index) {
    return {.index = index,
            .key = format("Pack%dInfoKey", index),
            .name = format("Pack %d", index),
            .packFilename = format("Packs/Pack%02d.json", index)};
}

PackRecord productPack(int index, std::string_view productName) {
    PackRecord pack = freePack(index);
    pack.productName = productName;
    pack.locked = true;
    return pack;
}

PackRecord starPack(int index, const Value& tuning) {
    PackRecord pack = freePack(index);
    // When the tuning gives no integer this stays absent, and stars cannot open the pack; a
    // default of 0 would open it at once.
    pack.starsToUnlock = tuning["unlockStars"].integer();
    pack.locked = true;
    return pack;
}

// The order matters: recordOf finds pack n at position n - 1, so a new pack goes at the end with
// the next index.
std::vector<PackRecord> packRecords() {
    const Value packsConfig = KWTagsManager::shared().findTable("packsConfig");
    return {freePack(1),
            productPack(2, kProductLevelPack2),
            productPack(3, kProductLevelPack3),
            productPack(4, kProductLevelPack4),
            starPack(5, packsConfig["Pack5"]),
            productPack(6, kProductLevelPack6),
            starPack(7, packsConfig["Pack7"]),
            productPack(8, kProductLevelPack8)};
}

LevelsManagerDef asLevels(const std::vector<PackRecord>& packs) {
    LevelsManagerDef def{.key = "kPackManagerKey"};
    for (const PackRecord& pack : packs) {
        def.levels.push_back({.name = pack.name, .locked = pack.locked});
    }
    return def;
}

bool isOwnedForGood(std::string_view productName) {
    const auto product = KWProducts::shared().getProduct(productName);
    return product && product->alreadyBoughtProduct() && !product->consumable;
}

}  // namespace

GamePacksManager::GamePacksManager() : GamePacksManager(packRecords()) {}

// The base is initialised before packs_, so asLevels reads the list while it is still whole; the
// move comes after.
GamePacksManager::GamePacksManager(std::vector<PackRecord> packs)
    : KWGameLevelsManager(asLevels(packs)), packs_(std::move(packs)) {}

void GamePacksManager::load() {
    // The last run may have ended between a purchase and the saving of its pack's lock.
    for (const PackRecord& pack : packs_) {
        if (pack.productName) updateUnlockPackForIndex(pack.index);
    }
    KWNotification::shared().registerListener(kNotificationDidBuy, *this,
                                              [this](const Notification& notification) {
                                                  const auto product = productOf(notification);
                                                  // A purchase checks all the packs, so it can also
                                                  // open a star pack whose threshold the saved total
                                                  // has reached.
                                                  if (product && !product->consumable)
                                                      updateUnlockPacks();
                                              });
}

std::vector<PackRecord> GamePacksManager::packs() const {
    std::vector<PackRecord> records;
    for (int index = 1; index <= levelCount(); ++index) {
        records.push_back(recordOf(*getLevelForIndex(index)));
    }
    return records;
}

std::optional<GamePack> GamePacksManager::getPack() const {
    const auto pack = getLevel();
    return pack ? GamePack::open(recordOf(*pack)) : std::nullopt;
}

std::optional<GamePack> GamePacksManager::getPackForIndex(int index) const {
    const auto pack = getLevelForIndex(index);
    return pack ? GamePack::open(recordOf(*pack)) : std::nullopt;
}

int GamePacksManager::calculateStars() {
    const int total = sumOfPackStars();
    savedInfos().set(kStars, total);
    HighscoreManager::shared().setHighscoreForCategory(kCategoryTotalStars, total);
    // A total below the best on record is not written there, and new stars must not wait.
    save();
    return total;
}

UnlockedPacks GamePacksManager::updateUnlockPacks() {
    UnlockedPacks unlocked;
    for (int index = 1; index <= levelCount(); ++index) {
        const auto reason = updateUnlockPackForIndex(index);
        if (reason == UnlockReason::Stars) unlocked.byStars.push_back(index);
        if (reason == UnlockReason::Purchase) unlocked.byPurchase.push_back(index);
    }
    return unlocked;
}

std::optional<UnlockReason> GamePacksManager::updateUnlockPackForIndex(int index) {
    const auto level = getLevelForIndex(index);
    // An open pack ends here, so a second call for it gives no reason and it is not reported
    // twice.
    if (!level || !level->locked) return std::nullopt;

    const PackRecord pack = recordOf(*level);
    std::optional<UnlockReason> reason;
    if (pack.starsToUnlock && *pack.starsToUnlock <= savedTotal()) reason = UnlockReason::Stars;
    // Ownership is tested last and replaces a star reason, so a pack that meets both conditions is
    // reported as bought.
    if (pack.productName && isOwnedForGood(*pack.productName)) reason = UnlockReason::Purchase;
    if (reason) setPackLockedByIndex(index, false);
    return reason;
}

PackRecord GamePacksManager::recordOf(const LevelRecord& pack) const {
    PackRecord record = packs_[static_cast<std::size_t>(pack.index - 1)];
    record.locked = pack.locked;
    return record;
}

// With 500 saved but packs that add up to 120, the result is 120; a total that is absent or no
// integer counts as 0.
int GamePacksManager::savedTotal() const {
    // A damaged total must not open a pack, since it would stay open for good.
    return std::min(savedInfos()[kStars].integer().value_or(0), sumOfPackStars());
}

int GamePacksManager::sumOfPackStars() const {
    int total = 0;
    for (const PackRecord& pack : packs_) {
        total += GamePack::savedStars(pack.key);
    }
    return total;
}

}  // namespace kw::game
