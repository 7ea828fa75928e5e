#include "kwlibrary/old/social/KWFBV2.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/old/ExternalLibraries/MaskSecrets.h"
#include "kwlibrary/services/KWAnalytics.h"

namespace kw::old {

namespace {

constexpr const char* kBasicInfo = "basic_info";

const char* socialActionOf(GraphOperation operation) {
    switch (operation) {
        case GraphOperation::postToWall: return "Post to Wall";
        case GraphOperation::postPhotoToUserAlbum: return "Post Photo to Album";
        case GraphOperation::showMessageDialog: return "Send Message";
        case GraphOperation::showRequestDialog: return "App Request";
        default: return "Show Dialog";
    }
}

Value permissionListOf(const SocialResult& reading) {
    return reading.isError ? Value() : reading.response["data"];
}

void failRequest(const SocialRequest& request) {
    deliverResult(request.callback, SocialResult::error());
}

}  // namespace

Permissions KWFBV2::defaultPermissions() {
    return {kBasicInfo, "user_likes", "friends_likes", "publish_stream", "publish_actions"};
}

KWFBV2::KWFBV2()
    : config_(loadSocialConfig()),
      connection_(config_.appId, whileAlive(&KWFBV2::fbListener)),
      responseDataBuffer_(config_.graphAddress) {}

void KWFBV2::login(LoginParams params) {
    makeRequest({.type = SocialRequestType::FB_LOGIN,
                 .permissions = params.permissions.value_or(defaultPermissions()),
                 .callback = std::move(params.callback)});
}

void KWFBV2::logout(LogoutParams params) {
    makeRequest({.type = SocialRequestType::FB_LOGOUT, .callback = std::move(params.callback)});
}

bool KWFBV2::didLogin() const {
    return KWSettings::shared().read(kKWFBDidLogin, false) == true;
}

Permissions KWFBV2::getPermissionsForRequest(GraphOperation operation) const {
    switch (operation) {
        case GraphOperation::getUserInfo: return {kBasicInfo};
        case GraphOperation::getUserFriends: return {kBasicInfo, "user_friends"};
        case GraphOperation::postPhotoToUserAlbum: return {kBasicInfo, "photo_upload"};
        case GraphOperation::postToWall:
        case GraphOperation::showDialog:
        case GraphOperation::showMessageDialog: return {kBasicInfo, "publish_stream"};
        default: return {kBasicInfo, "publish_actions"};
    }
}

bool KWFBV2::hasPermissions(const Permissions& permissions) const {
    return std::all_of(permissions.begin(), permissions.end(), [this](const std::string& name) {
        const Value mark = currentPermissions_[name];
        return mark.isSet() && mark != 0;
    });
}

void KWFBV2::getPermissions(PermissionListParams params) {
    GraphOperations::getPermissions(
        {.userId = params.userId,
         .invalidateCache = params.invalidateCache,
         .queuePush = params.queuePush,
         .callback = [callback = params.callback](const SocialResult& reading) {
             if (callback) callback(permissionListOf(reading));
         }});
}

void KWFBV2::deleteRequest(DeleteRequestParams params) {
    if (params.callback && params.request["id"].isSet()) {
        params.callback = [callback = params.callback](const Value& text) {
            callback(text.isNothing() ? false : text);
        };
    }
    GraphOperations::deleteRequest(std::move(params));
}

void KWFBV2::willShare(GraphOperation operation) {
    KWAnalytics::shared().sendSocialHit("Facebook", socialActionOf(operation));
}

void KWFBV2::makeRequest(SocialRequest request) {
    if (currentRequest_) return requestQueue_.add(std::move(request));
    if (!fbLoggedIn_) return loginFor(std::move(request), {kBasicInfo});
    if (request.eventType() == SocialEventType::Session || hasPermissions(request.permissions)) {
        return send(std::move(request));
    }
    if (!std::exchange(request.requestedPermissions, true)) {
        return loginFor(request, request.permissions);
    }
    currentRequest_ = std::move(request);
    finishCurrentRequest(SocialResult::error());
}

void KWFBV2::loginFor(SocialRequest request, Permissions permissions) {
    awaitingLogin_ = std::move(request);
    send({.type = SocialRequestType::FB_LOGIN, .permissions = std::move(permissions)});
}

void KWFBV2::send(SocialRequest request) {
    if (request.httpMethod.empty()) request.httpMethod = "GET";
    if (request.cleanbuffer) responseDataBuffer_.clear();
    currentRequest_ = std::move(request);
    timeoutTimer_.cancel();
    timeoutTimer_ =
        delayedCall(*this, config_.timeoutTime,
                    [this] { finishCurrentRequest(SocialResult::error()); }, {.add = false});
    connection_.send(*currentRequest_);
}

void KWFBV2::finishCurrentRequest(const SocialResult& result) {
    if (!currentRequest_) return;
    timeoutTimer_.cancel();
    connection_.abandon();
    const SocialCallback callback = std::exchange(currentRequest_, {})->callback;

    // What a login leads to is settled before the queue moves on, so that no request is judged by
    // the permissions from before it.
    if (std::exchange(isReadingBack_, false)) currentPermissions_ = permissionListOf(result)[1];
    auto awaiting = std::exchange(awaitingLogin_, {});
    const bool resumes = awaiting && !result.hasLoginFailed();
    if (auto next = resumes ? awaiting : requestQueue_.takeNext()) makeRequest(std::move(*next));

    if (awaiting && !resumes) failRequest(*awaiting);
    deliverResult(callback, result);
}

void KWFBV2::fbListener(const SocialEvent& event) {
    SocialResult result = SocialResult::of(event);
    if (event.type != SocialEventType::Session) return onAnswer(result);
    // To a Graph request or a dialog, a change of the session is no success.
    if (currentRequest_ && currentRequest_->eventType() != event.type) result.isError = true;
    switch (event.phase.value_or(SessionPhase::Other)) {
        case SessionPhase::Login: return onLoggedIn(event.token);
        case SessionPhase::Other: return finishCurrentRequest(result);
        default: return onLoggedOut(result);
    }
}

void KWFBV2::onLoggedIn(const std::string& token) {
    fbLoggedIn_ = true;
    userAccessToken_ = token.empty() ? std::nullopt : std::optional(token);
    KWSettings::shared().write(kKWFBDidLogin, true);

    const bool wasAskedFor =
        currentRequest_ && currentRequest_->type == SocialRequestType::FB_LOGIN;
    if (!wasAskedFor) {
        const auto keep = [this](const Value& list) { currentPermissions_ = list[1]; };
        return getPermissions({.invalidateCache = true, .queuePush = true, .callback = keep});
    }
    // The reading takes the login's place, and answers its callback.
    const SocialCallback callback = std::exchange(currentRequest_, {})->callback;
    isReadingBack_ = true;
    getPermissions({.invalidateCache = true, .callback = [callback](const Value& list) {
                        if (callback) callback({.isError = list.isNothing(), .response = list});
                    }});
}

void KWFBV2::onLoggedOut(const SocialResult& result) {
    // Somebody else may log in next, and nothing of this user's must serve them.
    fbLoggedIn_ = false;
    userAccessToken_.reset();
    currentPermissions_ = {};
    dropAllCaches();

    for (const SocialRequest& request : requestQueue_.takeAll()) {
        failRequest(request);
    }
    KWSettings::shared().write(kKWFBDidLogin, false);
    finishCurrentRequest(result);
}

void KWFBV2::onAnswer(SocialResult result) {
    if (!currentRequest_) return;
    if (result.isError) {
        if (const auto text = result.response.text()) {
            result.response = maskSecrets(*text, {userAccessToken_.value_or("")});
        }
        KWAnalytics::shared().sendErrorHit("FB-Error: " + result.response.toString());
        return finishCurrentRequest(result);
    }
    const auto nextPage = responseDataBuffer_.process(*currentRequest_, result);
    if (!nextPage) return finishCurrentRequest(result);

    SocialRequest request = std::move(*currentRequest_);
    request.path = *nextPage + "&";
    request.cleanbuffer = false;
    send(std::move(request));
}

}  // namespace kw::old
