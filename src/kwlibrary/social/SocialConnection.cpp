/*
 * Carries requests to the social-network library and passes the library's events to one listener.
 * `send` looks the library up until it is found, makes the call and keeps its id. `receive` then
 * lets an event through if it bears that id or none at all, which is how late answers to older
 * calls are dropped.
 */
#include "kwlibrary/social/SocialConnection.h"

#include <utility>

#include "kwlibrary/core/KWConfig.h"
#include "platform/time/EventLoop.h"

namespace kw {

KWFBConfig loadSocialConfig() {
    constexpr std::string_view kFallbackPath = "configKWFB";
    const KWFBConfig* config = serviceConfig<KWFBConfig>();
    if (!config && modules().isDefined(kFallbackPath)) config = require<KWFBConfig>(kFallbackPath);
    return config ? *config : KWFBConfig{};
}

SocialConnection::SocialConnection(std::string appId, SocialNetwork::EventListener listener)
    : appId_(std::move(appId)), listener_(std::move(listener)) {}

void SocialConnection::send(const SocialRequest& request) {
    abandon();
    if (!library_) library_ = plugins().find<SocialNetwork>(SocialNetwork::kPluginName);
    if (library_) {
        awaited_ = call(*library_, request);
        return;
    }
    // Without a library nobody ever gets logged in, so logins are all that is sent.
    eventLoop().post(whileAlive([this] {
        listener_({.type = SocialEventType::Session,
                   .phase = SessionPhase::LoginFailed,
                   .isError = true});
    }));
}

SocialCallId SocialConnection::call(SocialNetwork& library, const SocialRequest& request) {
    switch (request.type) {
        case SocialRequestType::FB_LOGIN:
            // Of these calls, only the login hands the library a listener; the others pass none.
            return library.login(appId_, whileAlive(&SocialConnection::receive),
                                 request.permissions);
        case SocialRequestType::FB_LOGOUT: return library.logout();
        case SocialRequestType::FB_SHOW_DIALOG:
            return library.showDialog(request.action, request.params);
        default: return library.request(request.path, request.httpMethod, request.params);
    }
}

void SocialConnection::receive(const SocialEvent& event) {
    // After `abandon` there is no awaited id, so an event that belongs to a call matches nothing,
    // while one without a call still passes.
    if (!event.call || event.call == awaited_) listener_(event);
}

}  // namespace kw
