/*
 * Runs the network's requests strictly one at a time. makeRequest queues a request, sends it, or
 * puts a login in front of it; events come back through fbListener, which updates the session,
 * asks for a further page or ends the request. finishCurrentRequest then delivers the result and
 * starts the next in the queue. A set inFlight_ is what makes later requests wait, so each path
 * must end there or send again, and the timer covers requests that get no answer.
 */
#include "kwlibrary/social/KWFB.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Format.h"
#include "platform/native/ActivityIndicator.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr const char* kPublicProfile = "public_profile";

Permissions publishingPermissions() {
    return {kPublicProfile, "publish_actions"};
}

// Ends a request that was held back by a login. Its callback still gets an error, so the caller is
// not left waiting.
void failRequest(const SocialRequest& request) {
    if (request.analytics) {
        KWAnalytics::shared().sendErrorHit("FB-Request Failed (Login Failure): " +
                                           *request.analytics);
    }
    deliverResult(request.callback, SocialResult::error());
}

bool openAddress(const std::string& address) {
    return !address.empty() && device().controls().openUrl(address);
}

}  // namespace

Permissions KWFB::basicPermissions() {
    return {kPublicProfile};
}

// connection_ and buffer_ read config_, so config_ must stay declared before them.
KWFB::KWFB()
    : config_(loadSocialConfig()),
      connection_(config_.appId, whileAlive(&KWFB::fbListener)),
      buffer_(config_.graphAddress) {}

void KWFB::login(LoginParams params) {
    makeRequest({.type = SocialRequestType::FB_LOGIN,
                 .permissions = params.permissions.value_or(basicPermissions()),
                 .callback = std::move(params.callback),
                 .blockInterface = params.blockInterface});
}

void KWFB::logout(LogoutParams params) {
    makeRequest({.type = SocialRequestType::FB_LOGOUT, .callback = std::move(params.callback)});
}

bool KWFB::didLogin() const {
    return KWSettings::shared().read(kKWFBDidLogin, false) == true;
}

Permissions KWFB::getPermissionsForRequest(GraphOperation operation) const {
    switch (operation) {
        case GraphOperation::getUserInfo:
        case GraphOperation::postToWall: return basicPermissions();
        case GraphOperation::getUserFriends: return {kPublicProfile, "user_friends"};
        // With nothing required, hasPermissions holds for an empty set and no extra login is made.
        case GraphOperation::showRequestDialog: return {};
        default: return publishingPermissions();
    }
}

bool KWFB::hasPermissions(const Permissions& permissions) const {
    return std::all_of(permissions.begin(), permissions.end(), [this](const std::string& name) {
        return grantedPermissions_.contains(name);
    });
}

void KWFB::publishAchievement(std::string_view achievementURL) {
    makeRequest({.path = GraphPath(kCurrentUser, "achievements").text(),
                 .httpMethod = "POST",
                 .params = Value::record({{"achievement", achievementURL}}),
                 .permissions = publishingPermissions()});
}

bool KWFB::openKewrinFBPage() const {
    return openAddress(config_.pageAppLink) || openAddress(config_.pageWebAddress);
}

void KWFB::makeRequest(SocialRequest request) {
    if (inFlight_) return queue_.add(std::move(request));
    // Goes to send directly, since makeRequest would wrap this login in another login.
    if (!isLoggedIn_) return send(loginFor(std::move(request), basicPermissions()));

    // A session request skips the check: otherwise a login for missing permissions would itself be
    // held back for missing them.
    const bool mayBeSent = request.eventType() == SocialEventType::Session ||
                           request.requestedPermissions || hasPermissions(request.permissions);
    if (mayBeSent) return send(std::move(request));
    // Marked before it is stored in the login's callback, so that it is sent even if the user
    // refuses. Without the mark a refusal would ask again without end.
    request.requestedPermissions = true;
    // Copied rather than moved, because the second argument still reads its permissions.
    send(loginFor(request, request.permissions));
}

// The callback runs while another request is in flight, so makeRequest queues the request, and
// queuePush puts it ahead of those already waiting. With B waiting and A needing a login, the
// order is login, reading of permissions, A, B.
SocialRequest KWFB::loginFor(SocialRequest request, Permissions permissions) {
    request.queuePush = true;
    return {.type = SocialRequestType::FB_LOGIN,
            .permissions = std::move(permissions),
            .callback = [this, request = std::move(request)](const SocialResult& result) {
                if (result.hasLoginFailed()) return failRequest(request);
                makeRequest(request);
            }};
}

// Replaces whatever is in flight, so it may be called only when nothing is, or to continue the
// same request with its next page. Each call restarts the timeout, which gives each page the full
// time.
void KWFB::send(SocialRequest request) {
    inFlight_ = std::move(request);
    if (inFlight_->cleanbuffer) buffer_.clear();
    if (inFlight_->blockInterface && inFlight_->type != SocialRequestType::FB_LOGOUT) {
        isIndicatorShown_ = true;
        activityIndicator().setVisible(true);
    }
    // Armed before the call, so that the queue recovers even from a library that throws.
    timeoutTimer_.cancel();
    timeoutTimer_ =
        delayedCall(*this, config_.timeoutTime, [this] { onTimeout(); }, {.add = false});
    connection_.send(*inFlight_);
}

void KWFB::finishCurrentRequest(const SocialResult& result) {
    timeoutTimer_.cancel();
    connection_.abandon();
    // The request stays in flight during its callback, so that what the callback submits queues.
    deliverResult(inFlight_->callback, result);
    // Cleared before the next is taken, or makeRequest would put that one back in the queue.
    inFlight_.reset();
    if (auto next = queue_.takeNext()) makeRequest(std::move(*next));
}

void KWFB::hideIndicator() {
    // Hides only what send has shown, and repeated calls do nothing.
    if (std::exchange(isIndicatorShown_, false)) activityIndicator().setVisible(false);
}

void KWFB::onTimeout() {
    hideIndicator();
    finishCurrentRequest(SocialResult::error());
}

void KWFB::fbListener(const SocialEvent& event) {
    hideIndicator();
    // Drops events that come when nothing is in flight or that are of another type than the
    // current request awaits.
    if (!inFlight_ || event.type != inFlight_->eventType()) return;

    const SocialResult result = SocialResult::of(event);
    if (event.type != SocialEventType::Session) return onAnswer(result);
    // A missing phase counts as Other, which ends the request and leaves the login state as it
    // was. Phases besides Login and Other count as logged out.
    switch (event.phase.value_or(SessionPhase::Other)) {
        case SessionPhase::Login: return onLoggedIn(result);
        case SessionPhase::Other: return finishCurrentRequest(result);
        default: return onLoggedOut(result);
    }
}

void KWFB::onLoggedIn(const SocialResult& result) {
    // Set before the login ends, since the next request would otherwise start another login.
    isLoggedIn_ = true;
    // An empty token is kept as none: withoutToken would find an empty text at the same place
    // forever.
    token_ = result.token.empty() ? std::nullopt : std::optional(result.token);
    KWSettings::shared().write(kKWFBDidLogin, true);

    // The login is only over once it is known what the user granted.
    const SocialCallback callback = std::exchange(inFlight_->callback, {});
    getPermissions({.invalidateCache = true,
                    .queuePush = true,
                    .callback = [this, callback](const SocialResult& reading) {
                        setCurrentPermissions(reading);
                        if (callback) callback(reading);
                    }});
    finishCurrentRequest(result);
}

void KWFB::setCurrentPermissions(const SocialResult& reading) {
    // Cleared before the error check, so a failed reading leaves no permissions rather than
    // outdated ones.
    grantedPermissions_.clear();
    if (reading.isError) return;
    for (const Value& entry : reading.response["data"].items()) {
        const auto name = entry["permission"].text();
        if (name && entry["status"] == "granted") grantedPermissions_.insert(*name);
    }
}

void KWFB::onLoggedOut(const SocialResult& result) {
    // Somebody else may log in next, and nothing of this user's must serve them.
    isLoggedIn_ = false;
    token_.reset();
    grantedPermissions_.clear();
    dropCache(kPermissionsCacheId);
    dropCache(kCurrentUser);

    // The phase is present here, because fbListener treats a missing one as Other.
    KWAnalytics::shared().sendErrorHit(concat("FB-Error (Login): ", phaseName(*result.phase)));
    // The queue is emptied before the callbacks run and this request is still in flight. What a
    // callback submits is therefore queued anew and not failed along with the rest.
    for (const SocialRequest& request : queue_.takeAll()) {
        failRequest(request);
    }
    KWSettings::shared().write(kKWFBDidLogin, false);
    finishCurrentRequest(result);
}

void KWFB::onAnswer(SocialResult result) {
    const std::optional<std::string> label = inFlight_->analytics;
    if (result.isError) {
        KWAnalytics::shared().sendErrorHit(format("FB-Error (%s): %s", label.value_or("Unk"),
                                                  withoutToken(result.response.toString())));
        return finishCurrentRequest(result);
    }

    const auto nextPage = buffer_.process(*inFlight_, result);
    if (label && !result.isError) KWAnalytics::shared().sendSocialHit("Facebook", *label);
    if (!nextPage) return finishCurrentRequest(result);

    // The request is sent again without leaving inFlight_ empty, so no queued request slips in
    // between pages, and its callback waits for the last page.
    SocialRequest request = std::move(*inFlight_);
    request.path = *nextPage + "&";
    // Keeps what the earlier pages have gathered in the buffer.
    request.cleanbuffer = false;
    send(std::move(request));
}

/// An error's text may quote the path that failed.
std::string KWFB::withoutToken(std::string text) const {
    if (!token_) return text;
    // Looks for the token both as it is and as it stands in a path: "a|b" also appears as "a%7Cb".
    for (const std::string& secret : {*token_, escapeUrl(*token_)}) {
        // The search resumes at the same position, since erasing moves the remaining text there.
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
            text.erase(at, secret.size());
        }
    }
    return text;
}

}  // namespace kw
