/*
 * Plays the network's side of logins, requests and dialogs from the script in its public members.
 * Each operation builds its event and hands it to `answer`, which logs the call, numbers the event
 * and either posts it through `send` or queues it for `release`. Permissions asked at login are
 * remembered until logout and shape the answer to "me/permissions".
 */
#include "support/platform/ScriptedSocialNetwork.h"

#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "platform/time/EventLoop.h"

namespace kw::test {

void ScriptedSocialNetwork::release() {
    check(!heldBack_.empty(), "No answer has been held back");
    // `send` copies the event into its task, so it can be erased right after. The oldest goes
    // first.
    send(heldBack_.front());
    heldBack_.erase(heldBack_.begin());
}

void ScriptedSocialNetwork::send(const SocialEvent& event) {
    // The listener is looked up on delivery, not here: an event sent before a new login reaches
    // the new listener, and one without a listener is dropped.
    eventLoop().post(whileAlive([this, event] {
        // A copy, since the listener may log in again and so replace itself.
        if (const EventListener listener = listener_) listener(event);
    }));
}

SocialCallId ScriptedSocialNetwork::login(const std::string& appId, EventListener listener,
                                          const std::vector<std::string>& permissions) {
    lastAppId = appId;
    listener_ = std::move(listener);
    // Adds to what earlier logins asked for, each name once.
    askedPermissions_.insert(permissions.begin(), permissions.end());

    std::string call = "login";
    char separator = ' ';
    for (const std::string& permission : permissions) {
        // The first permission follows a space and the later ones a comma: "a" and "b" give "login
        // a,b", and none gives "login".
        call += std::exchange(separator, ',') + permission;
    }
    return answer(call, {.type = SocialEventType::Session,
                         .phase = loginOutcome,
                         .token = loginOutcome == SessionPhase::Login ? token : "",
                         .isError = loginOutcome == SessionPhase::LoginFailed});
}

SocialCallId ScriptedSocialNetwork::logout() {
    askedPermissions_.clear();
    return answer("logout", {.type = SocialEventType::Session, .phase = SessionPhase::Logout});
}

SocialCallId ScriptedSocialNetwork::request(const std::string& path, const std::string& httpMethod,
                                            const Value& params) {
    lastParams = params;
    SocialEvent event = {.type = SocialEventType::Request};
    // The script comes first, so an entry for "me/permissions" overrides the computed answer.
    if (answers.contains(path)) {
        event.response = answers[path];
    } else if (path == "me/permissions") {
        event.response = permissionsAnswer();
    } else {
        event.isError = true;
        event.response = "Unknown path " + path;
    }
    return answer(httpMethod.empty() ? path : httpMethod + " " + path, event);
}

SocialCallId ScriptedSocialNetwork::showDialog(const std::string& action, const Value& params) {
    lastParams = params;
    return answer("dialog " + action, {.type = SocialEventType::Dialog, .response = dialogOutcome});
}

// Ids start at 1. Even when not silent the event is only posted, so the caller has its id before
// the listener hears of it.
SocialCallId ScriptedSocialNetwork::answer(std::string call, SocialEvent event) {
    calls.push_back(std::move(call));
    event.call = ++lastCall_;
    if (isSilent) {
        heldBack_.push_back(std::move(event));
    } else {
        send(event);
    }
    return lastCall_;
}

// Refused permissions are listed too, as "declined". After a logout the list is empty.
std::string ScriptedSocialNetwork::permissionsAnswer() const {
    const Value data = Value::list();
    for (const std::string& name : askedPermissions_) {
        data.append(Value::record(
            {{"permission", name},
             {"status", refusedPermissions.contains(name) ? "declined" : "granted"}}));
    }
    return json::encode(Value::record({{"data", data}}));
}

}  // namespace kw::test
