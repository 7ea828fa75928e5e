/*
 * Supplies what social requests share: names for session phases, results made from events, a
 * waiting queue, and callbacks whose errors are printed.
 */
#include "kwlibrary/social/SocialRequest.h"

#include <exception>
#include <utility>

#include "platform/base/Console.h"

namespace kw {

std::string_view phaseName(SessionPhase phase) {
    switch (phase) {
        case SessionPhase::Login: return "login";
        case SessionPhase::LoginFailed: return "loginFailed";
        case SessionPhase::LoginCancelled: return "loginCancelled";
        case SessionPhase::Logout: return "logout";
        default: return "other";
    }
}

SocialResult SocialResult::of(const SocialEvent& event) {
    return {.type = event.type,
            .phase = event.phase,
            .token = event.token,
            .isError = event.isError,
            .response = event.response};
}

SocialEventType SocialRequest::eventType() const {
    switch (type) {
        case SocialRequestType::FB_REQUEST: return SocialEventType::Request;
        case SocialRequestType::FB_SHOW_DIALOG: return SocialEventType::Dialog;
        // Logins and logouts are both answered by a session event.
        default: return SocialEventType::Session;
    }
}

// The deque is served from the back. After A and B are added it holds B, A, and A leaves first; a
// C with `queuePush` makes it B, A, C and leaves before both. Of two such requests, the later goes
// first.
void RequestQueue::add(SocialRequest request) {
    if (request.queuePush) {
        requests_.push_back(std::move(request));
    } else {
        requests_.push_front(std::move(request));
    }
}

std::optional<SocialRequest> RequestQueue::takeNext() {
    if (requests_.empty()) return std::nullopt;
    SocialRequest next = std::move(requests_.back());
    requests_.pop_back();
    return next;
}

std::deque<SocialRequest> RequestQueue::takeAll() {
    // The queue is already empty when the caller goes through the result, so requests added
    // meanwhile do not mix with the old ones.
    return std::exchange(requests_, {});
}

void callAndComplain(std::string_view complaint, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        print(complaint, error.what());
    }
}

void deliverResult(const SocialCallback& callback, const SocialResult& result) {
    if (callback) callAndComplain("Failed on request callback ", [&] { callback(result); });
}

}  // namespace kw
