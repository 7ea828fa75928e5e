/*
 * Keeps a settings table of achievement unlocks and passes scores and unlocks to the game service
 * plugin. Loading finds the plugin, merges the configured achievements into the table and, on iOS,
 * signs in; a successful sign-in then sends the unlocks not yet marked as sent. An unlock is
 * written to the table before it is reported, and the mark is set only when the answer is no
 * error, so a failed report can be repeated.
 */
#include "kwlibrary/services/KWGameNetwork.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTable.h"
#include "platform/base/Console.h"
#include "platform/services/GameService.h"

namespace kw {

namespace {

constexpr std::string_view kGameCenterProvider = "gamecenter";
constexpr double kPercentComplete = 100;

/// The live table of records by achievement id.
Value storedAchievements() {
    const Value stored = KWSettings::shared().read(kGameNetworkAchievementsKey);
    // When nothing usable is stored, the fresh record is not part of the settings until store()
    // writes it.
    return stored.isTable() ? stored : Value::record();
}

void store(const Value& achievements) {
    KWSettings::shared().write(kGameNetworkAchievementsKey, achievements);
}

Value toRecord(const GameNetworkIds& ids) {
    Value record = Value::record();
    // An empty identifier is left out, so that a later build can still supply it.
    if (!ids.gamecenterID.empty()) record.set("gamecenterID", ids.gamecenterID);
    if (!ids.openfeintID.empty()) record.set("openfeintID", ids.openfeintID);
    return record;
}

}  // namespace

void KWGameNetwork::load() {
    service_ = plugins().find<GameService>(GameService::kPluginName);
    loadAchievements();
}

void KWGameNetwork::loadAchievements() {
    if (!service_) return;
    config_ = serviceConfigOrDefault<KWGameNetworkConfig>();

    const Value achievements = storedAchievements();
    for (const auto& [id, ids] : config_.achievements) {
        const Value record = achievements[id].isTable() ? achievements[id] : Value::record();
        // Defaults fill only missing keys, so the "unlocked" and "sent" marks of earlier runs
        // survive, and a stored identifier wins over a changed one in the configuration. Stored
        // achievements that are no longer configured stay in the table.
        achievements.set(id, table::insertDefaultKeys(record, toRecord(ids)));
    }
    // Must come before the sign-in, whose callback reads the table from the settings again.
    store(achievements);

    if (!platform().ios) return;
    // Set without waiting for the sign-in to be answered, so scores and unlocks are passed to the
    // service in the meantime too.
    usesGameCenter_ = true;
    service_->init(kGameCenterProvider, whileAlive([this](bool isSignedIn) {
                       if (isSignedIn) sendUnsentUnlocks();
                   }));
}

void KWGameNetwork::sendUnsentUnlocks() {
    for (const auto& [id, record] : storedAchievements().entries()) {
        if (record["unlocked"].isSet() && !record["sent"].isSet()) {
            // Hands the stored banner choice back, because unlockAchievement overwrites it with
            // whatever it is given.
            unlockAchievement(id.toString(), {}, record["showBanner"].flag());
        }
    }
}

void KWGameNetwork::postHighScore(std::string_view boardID, std::optional<double> score) {
    if (!service_) return;
    if (!score) return print("WARNING : KWGameNetwork : trying to post nil score to Game Center");
    check(!boardID.empty(), "ERROR : KWGameNetwork : postHighScore - boardID cannot be nil");
    const auto board = config_.leaderboards.find(boardID);
    // Checked before the platform is considered, so a misspelt board throws wherever the service
    // exists, not just on iOS.
    check(board != config_.leaderboards.end(),
          concat("ERROR : KWGameNetwork : postHighScore - No leaderboard was found with boardID ",
                 boardID));

    const std::string& identifier = board->second.gamecenterID;
    if (usesGameCenter_ && !identifier.empty()) service_->setHighScore(identifier, *score);
}

void KWGameNetwork::unlockAchievement(std::string_view id, std::function<void()> extraCallback,
                                      std::optional<bool> showBanner) {
    if (!service_) return;
    const Value achievements = storedAchievements();
    const Value record = achievements[id];
    // An id that is neither configured nor stored has no record and is ignored.
    if (!record.isTable()) return;

    record.set("showBanner", showBanner);
    record.set("unlocked", true);
    store(achievements);
    // Unlocking an achievement already sent updates the record but makes no report, so
    // extraCallback is not called.
    if (usesGameCenter_ && !record["sent"].isSet()) report(record, std::move(extraCallback));
}

void KWGameNetwork::report(const Value& record, std::function<void()> onAnswer) {
    const std::optional<std::string> identifier = record["gamecenterID"].text();
    // Without an identifier the unlock stays stored and unsent, and onAnswer is dropped. A later
    // sign-in can send it once the configuration supplies the identifier.
    if (!identifier) return;
    service_->unlockAchievement({.identifier = *identifier,
                                 .percentComplete = kPercentComplete,
                                 .showsCompletionBanner = record["showBanner"].isSet()},
                                whileAlive([record, onAnswer = std::move(onAnswer)](bool isError) {
                                    // Left for the next save: losing it costs one more report.
                                    if (!isError) record.set("sent", true);
                                    if (onAnswer) onAnswer();
                                }));
}

bool KWGameNetwork::isAchievUnlocked(std::string_view id) const {
    return service_ && storedAchievements()[id]["unlocked"].isSet();
}

void KWGameNetwork::showLeaderboard(std::string_view boardID) {
    if (!service_) return;
    std::optional<LeaderboardView> view;
    const auto board = config_.leaderboards.find(boardID);
    if (usesGameCenter_ && board != config_.leaderboards.end() &&
        !board->second.gamecenterID.empty()) {
        view = {.identifier = board->second.gamecenterID, .timeScope = TimeScope::Week};
    }
    service_->showLeaderboards(view);
}

void KWGameNetwork::showAchievements() {
    if (service_) service_->showAchievements();
}

}  // namespace kw
