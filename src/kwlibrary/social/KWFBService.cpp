/*
 * Keeps a local record of the user's profile, requests and pictures in step with the network. A
 * fetch goes out through KWFB, and its answer comes back to a store method that checks it and
 * writes it to asyncData_, which saves and posts it. Methods that act check isActive_, and the
 * answers check it again, because the service may be stopped while a request is under way.
 */
#include "kwlibrary/social/KWFBService.h"

#include <utility>

#include "kwlibrary/core/KWTable.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/social/KWFB.h"

namespace kw {

namespace {

AsyncDataConfig recordConfig(const KWFBServiceConfig& config) {
    AsyncDataConfig record = {.filename = config.filename,
                              .notificationsPrefix = config.notificationsPrefix,
                              .shouldNotifyNils = config.shouldNotifyNils,
                              .staticFields = true};
    // Registers the three stored keys. kLoggedIn is left out, as it is announced without being
    // stored.
    for (const std::string_view key :
         {KWFBService::kUserInfo, KWFBService::kInboundRequests, KWFBService::kPictures}) {
        record.dataNotifications.try_emplace(std::string(key));
    }
    return record;
}

/// A table with something in it, which is no error mark.
bool isGoodRecord(const Value& value) {
    return !value.entries().empty() && !value["isError"].isSet();
}

// Two requests without an id match only if they are equal as a whole; with an id, the other fields
// may differ.
bool isSameRequest(const Value& a, const Value& b) {
    return a == b || (a["id"].isSet() && a["id"] == b["id"]);
}

}  // namespace

KWFBService::KWFBService(const KWFBServiceConfig& config) : asyncData_(recordConfig(config)) {}

void KWFBService::start() {
    // A second start does nothing, so the file is not read over newer data in memory.
    if (!std::exchange(isActive_, true)) asyncData_.restoreLocalData();
}

void KWFBService::stop() {
    // A repeated stop must not get further, since the record has been emptied by then and would be
    // saved that way.
    if (!isActive_) return;
    asyncData_.hibernateData();
    isActive_ = false;
}

void KWFBService::connect() {
    if (!isActive_) return;
    KWFB::shared().login({.permissions = KWFB::basicPermissions(),
                          .callback = whileAlive(&KWFBService::onFacebookLogin)});
}

void KWFBService::onFacebookLogin(const SocialResult& result) {
    // A login that the user cancelled is not marked as an error.
    if (!isActive_ || result.isError || !KWFB::shared().isLoggedIn()) return;
    fetchUserInfo();
    announceConnection(true);
}

void KWFBService::disconnect() {
    if (isActive_) KWFB::shared().logout({.callback = whileAlive(&KWFBService::onFacebookLogout)});
}

void KWFBService::onFacebookLogout() {
    if (!isActive_) return;
    // Cleared before the announcement, so that a listener that looks at the record finds the user
    // gone.
    asyncData_.clearLocalDataAndSave();
    announceConnection(false);
}

void KWFBService::announceConnection(bool isLoggedIn) {
    // Passes the state straight to the listeners under the prefix, with no write to the record.
    asyncData_.notifyWithPrefix({std::string(kLoggedIn)}, isLoggedIn, kLoggedIn);
    KWAnalytics::shared().sendEventHit("KW-FacebookService",
                                       isLoggedIn ? "Just Connected" : "Just Disconnected");
}

void KWFBService::broadcastCurrentState() {
    if (isActive_) asyncData_.notifyAllCurrentData();
}

void KWFBService::fetchUserInfo() {
    if (!isActive_) return;
    KWFB::shared().getUserInfo({.callback = whileAlive(&KWFBService::storeUserInfo)});
}

void KWFBService::storeUserInfo(const Value& profile) {
    // A table must have entries and no error mark; another kind of value need only be something.
    // Otherwise the stored profile stays.
    const bool isUsable = profile.isTable() ? isGoodRecord(profile) : !profile.isNothing();
    if (isActive_ && isUsable) asyncData_.writeLocalDataAndSave(kUserInfo, profile);
}

std::optional<std::string> KWFBService::storedUserId() const {
    const Value id = asyncData_.getLocalData(kUserInfo)["id"];
    // Converted to text, so a numeric id also serves as a key.
    return id.isSet() ? std::optional(id.toString()) : std::nullopt;
}

void KWFBService::fetchInboundRequests() {
    if (!isActive_) return;
    KWFB::shared().getReceivedRequests(
        {.callback = whileAlive(&KWFBService::storeInboundRequests)});
}

void KWFBService::storeInboundRequests(const Value& requests) {
    // An answer that is no table is taken as a failed fetch and leaves the stored list alone.
    if (!requests.isTable()) return;
    const Value kept = Value::list();
    for (const Value& request : requests.items()) {
        if (request["data"].isSet()) {
            kept.append(request);
        } else {
            // Also takes the request off the stored list, if it is there.
            deleteRequest(request);
        }
    }
    // The new list replaces the stored one and is not merged with it. Of three requests, one
    // without data, two are stored and one is deleted at the network.
    if (isActive_ && kept.length() > 0) {
        asyncData_.writeLocalDataAndSave(kInboundRequests, kept);
    }
}

void KWFBService::fetchPicture(const FetchPictureParams& params) {
    if (!isActive_) return;
    FetchPictureParams asked = params;
    // Settled when asking, so that a picture arriving after the stored profile has changed is
    // still filed under the user it was asked for.
    if (!asked.userId) asked.userId = storedUserId();
    KWFB::shared().getPicture(
        {.userId = asked.userId.value_or(kCurrentUser),
         .requestParams = {.width = asked.width, .height = asked.height},
         .callback = whileAlive([this, asked](const std::optional<DownloadFile>& file) {
             // A failed download is ignored, and an earlier picture of that user stays on record.
             if (isActive_ && file) storePicture(asked, *file);
         })});
}

void KWFBService::storePicture(const FetchPictureParams& params, const DownloadFile& file) {
    Value pictures = asyncData_.getLocalData(kPictures);
    // The first picture finds no table yet and starts one. Later ones change a single entry and
    // write the whole table back, which keeps the other users' pictures.
    if (!pictures.isTable()) pictures = Value::record();
    // If no id was known when asking, the profile may have arrived since, so it is looked up
    // again.
    pictures.set(params.userId.value_or(storedUserId().value_or("")),
                 Value::record({{"filename", file.filename},
                                {"directory", directoryName(file.baseDirectory)},
                                {"width", params.width},
                                {"height", params.height}}));
    asyncData_.writeLocalDataAndSave(kPictures, pictures);
}

void KWFBService::sendRequest(const Value& request, DataCallback callback) {
    if (!isActive_) return;
    // Hands on a copy, so that the request does not share the caller's own table.
    KWFB::shared().showRequestDialog(
        {.requestParams = table::copy(request), .callback = std::move(callback)});
}

void KWFBService::deleteRequest(const Value& request, DataCallback callback,
                                bool doNotDeleteLocal) {
    // Empty tables and error marks are refused, so the result of a failed fetch can be passed in
    // without effect.
    if (!isActive_ || !isGoodRecord(request)) return;
    KWFB::shared().deleteRequest({.request = request, .callback = std::move(callback)});
    // Lets deleteAllInboundRequests write the list once at the end instead of after each request.
    if (doNotDeleteLocal) return;

    std::vector<Value> remaining = asyncData_.getLocalData(kInboundRequests).items();
    // Removes each match, so duplicates of the request go too.
    std::erase_if(remaining, [&](const Value& stored) { return isSameRequest(stored, request); });
    asyncData_.writeLocalDataAndSave(kInboundRequests, Value::list(remaining));
}

void KWFBService::deleteAllInboundRequests() {
    const std::vector<Value> stored = asyncData_.getLocalData(kInboundRequests).items();
    if (!isActive_ || stored.empty()) return;
    // Walks a list taken beforehand, and the stored one is emptied below without waiting for the
    // network's answers.
    for (const Value& request : stored) {
        deleteRequest(request, {}, /*doNotDeleteLocal=*/true);
    }
    asyncData_.writeLocalDataAndSave(kInboundRequests, Value::list());
}

}  // namespace kw
