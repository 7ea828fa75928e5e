#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/services/SocialNetwork.h"

namespace kw {

using Permissions = std::vector<std::string>;

/// The values that a list's entries must have, by field name.
using Filters = std::map<std::string, Value>;

/// As traces and error hits name it: "loginCancelled".
std::string_view phaseName(SessionPhase phase);

/// How a request ended: the library's event as the client passes it on, or just `isError` when the
/// request was never sent or never answered.
struct SocialResult {
    std::optional<SocialEventType> type;
    std::optional<SessionPhase> phase;
    std::string token;
    bool isError = false;
    /// The answer's text, or what the request's processor made of it.
    Value response;

    static SocialResult of(const SocialEvent& event);
    static SocialResult error() { return {.isError = true}; }

    /// Of the result of a login. After a good one it is that of reading the user's permissions,
    /// which has no phase.
    bool hasLoginFailed() const {
        return isError || phase.value_or(SessionPhase::Login) != SessionPhase::Login;
    }
};

using SocialCallback = std::function<void(const SocialResult&)>;

enum class SocialRequestType { FB_LOGIN, FB_LOGOUT, FB_REQUEST, FB_SHOW_DIALOG };

/// What is made of an answer's text; see `ResponseProcessors.h`.
enum class ResponseProcessor { None, Json, List, DialogOutcome };

/// One login, logout, Graph request or dialog.
struct SocialRequest {
    SocialRequestType type = SocialRequestType::FB_REQUEST;

    /// Of a Graph request; build it with `GraphPath`. An empty method is the library's default.
    std::string path;
    std::string httpMethod;
    /// A dialog's name.
    std::string action;
    /// A record that goes with the Graph request or the dialog, or nothing.
    Value params;
    /// What a login asks for, or what any other request needs.
    Permissions permissions;

    /// Called once, when the request ends.
    SocialCallback callback;
    ResponseProcessor processResponse = ResponseProcessor::None;
    Filters processResponseParams;
    /// Empties the buffer in which lists are collected when the request is sent.
    bool cleanbuffer = false;
    /// If it has to wait, it goes before every request that is waiting.
    bool queuePush = false;
    /// Shows the activity indicator while it is in flight.
    bool blockInterface = false;
    /// The label of its analytics hits.
    std::optional<std::string> analytics;
    /// The user has been asked for its permissions, and is not asked again.
    bool requestedPermissions = false;

    /// The type of the event that answers it.
    SocialEventType eventType() const;
};

/// The requests that wait for the one in flight.
class RequestQueue {
public:
    /// First come, first served, but a request with `queuePush` is the next.
    void add(SocialRequest request);
    /// Absent when none waits.
    std::optional<SocialRequest> takeNext();
    /// Empties the queue. The request that would have been sent last comes first.
    std::deque<SocialRequest> takeAll();

private:
    /// The next to be sent is at the back.
    std::deque<SocialRequest> requests_;
};

/// Calls `call`. An error goes no further than a printed line that begins with `complaint`.
void callAndComplain(std::string_view complaint, const std::function<void()>& call);

/// Hands a request's callback its result, if there is a callback. An error in it is only printed.
void deliverResult(const SocialCallback& callback, const SocialResult& result);

}  // namespace kw
