#include "kwlibrary/old/social/KWFBV1.h"

#include <utility>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/PrintTable.h"
#include "kwlibrary/old/ExternalLibraries/MaskSecrets.h"
#include "platform/base/Json.h"
#include "platform/native/Alerts.h"

namespace kw::old {

namespace {

constexpr int kAlreadyAchievedCode = 3501;

Value unlessEmpty(std::string_view text) {
    return text.empty() ? Value() : text;
}

Value fieldsOf(const SocialRequest& request) {
    const std::vector<Value> permissions(request.permissions.begin(), request.permissions.end());
    return Value::record({{"type", static_cast<int>(request.type) + 1},
                          {"permission", permissions.empty() ? Value() : Value::list(permissions)},
                          {"path", unlessEmpty(request.path)},
                          {"httpMethod", unlessEmpty(request.httpMethod)},
                          {"action", unlessEmpty(request.action)},
                          {"params", request.params},
                          {"cleanbuffer", request.cleanbuffer}});
}

const char* nameOf(SocialEventType type) {
    if (type == SocialEventType::Session) return "session";
    return type == SocialEventType::Request ? "request" : "dialog";
}

Value fieldsOf(const SocialEvent& event) {
    return Value::record({{"type", nameOf(event.type)},
                          {"phase", event.phase ? Value(phaseName(*event.phase)) : Value()},
                          {"isError", event.isError},
                          {"response", event.response}});
}

/// The record in which the Graph API tells of an error, or nothing.
Value errorOf(const HttpResponse& response) {
    return json::decode(response.body).value_or(Value())["error"];
}

bool isAccepted(const HttpResponse& response) {
    return response.isSuccess() && !errorOf(response).isSet();
}

void announcePost(const SocialResult& result) {
    if (!result.isError) alerts().show({"Share on Facebook", "Message posted!", {"Ok"}});
}

}  // namespace

Permissions KWFBV1::defaultPermissions() {
    return {"basic_info", "publish_stream", "user_likes", "friends_likes", "publish_actions"};
}

KWFBV1::KWFBV1()
    : config_(serviceConfigOrDefault<KWFBConfig>()),
      connection_(config_.appId, whileAlive(&KWFBV1::fbListener)),
      pages_(config_.graphAddress) {}

void KWFBV1::login(SocialCallback cb, Permissions permissions) {
    makeRequest({.type = SocialRequestType::FB_LOGIN,
                 .permissions = std::move(permissions),
                 .callback = std::move(cb)});
}

void KWFBV1::logout(SocialCallback cb) {
    makeRequest({.type = SocialRequestType::FB_LOGOUT, .callback = std::move(cb)});
}

bool KWFBV1::didLogin() const {
    return KWSettings::shared().read(kKWFBDidLogin, false) == true;
}

void KWFBV1::postToWall(const Value& info, SocialCallback cb, std::string_view userId) {
    makeRequest({.path = GraphPath(userId, "feed").text(),
                 .httpMethod = "POST",
                 .params = info,
                 .callback = cb ? std::move(cb) : announcePost,
                 .processResponse = ResponseProcessor::Json});
}

void KWFBV1::postPhotoToUserAlbum(std::string_view description, Directory baseDir,
                                  std::string_view fileName, SocialCallback callback) {
    const Value source = Value::record(
        {{"baseDir", directoryName(baseDir)}, {"filename", fileName}, {"type", "image"}});
    makeRequest(
        {.path = GraphPath(kCurrentUser, "photos").text(),
         .httpMethod = "POST",
         .params = Value::record({{"source", source}, {"message", unlessEmpty(description)}}),
         .callback = std::move(callback),
         .processResponse = ResponseProcessor::Json});
}

void KWFBV1::showDialog() {
    makeRequest({.type = SocialRequestType::FB_SHOW_DIALOG,
                 .action = "stream.publish",
                 .params = Value::record()});
}

void KWFBV1::getPlatformInfo() {
    makeRequest({.path = "platform", .httpMethod = "GET", .cleanbuffer = true});
}

void KWFBV1::getUserInfo(SocialCallback cb, std::string_view userId) {
    checkIn(cb != nullptr, "KWFB", "getUserInfo", "a callback is required");
    // A friend's id is not kept: the user's scores would go to the friend.
    const auto keepId = [this, cb, isUser = userId == kCurrentUser](const SocialResult& result) {
        const Value id = result.response["id"];
        if (isUser && !result.isError && id.isSet()) fbUserId_ = id.toString();
        cb(result);
    };
    makeRequest({.path = GraphPath(userId).text(),
                 .httpMethod = "GET",
                 .callback = keepId,
                 .processResponse = ResponseProcessor::Json});
}

void KWFBV1::getUserFriends(SocialCallback cb, std::string_view userId) {
    requestList(GraphPath(userId, "friends").text(), {}, std::move(cb));
}

void KWFBV1::getUserFriendsWithApp(SocialCallback cb, std::string_view userId) {
    requestList(GraphPath(userId, "friends").text() + "?fields=name,installed",
                {{"installed", true}}, std::move(cb));
}

void KWFBV1::requestList(std::string path, Filters filters, SocialCallback cb) {
    makeRequest({.path = std::move(path),
                 .httpMethod = "GET",
                 .callback = std::move(cb),
                 .processResponse = ResponseProcessor::List,
                 .processResponseParams = std::move(filters),
                 .cleanbuffer = true});
}

void KWFBV1::likeObject(std::string_view objectId, SocialCallback cb) {
    makeRequest({.path = GraphPath(objectId, "likes").text(),
                 .httpMethod = "POST",
                 .callback = std::move(cb),
                 .cleanbuffer = true});
}

void KWFBV1::setScore(double score, SocialCallback cb) {
    postAsApp({"scores", "score", numberToText(score), [cb](const HttpResponse& response) {
                   deliverResult(cb, {.isError = !isAccepted(response)});
               }});
}

void KWFBV1::completeAchievement(std::string_view achievementURL,
                                 std::function<void(const AchievementResult&)> cb) {
    const auto report = [cb](const HttpResponse& response) {
        if (cb) cb({isAccepted(response) || errorOf(response)["code"] == kAlreadyAchievedCode});
    };
    postAsApp({"achievements", "achievement", std::string(achievementURL), report});
}

void KWFBV1::postAsApp(AppPost post) {
    awaitingUserId_.push_back(std::move(post));
    if (!fbUserId_.empty()) return sendAppPosts();
    getUserInfo([this](const SocialResult&) { sendAppPosts(); });
}

void KWFBV1::sendAppPosts() {
    const std::string& root = config_.graphAddress;
    for (const AppPost& post : std::exchange(awaitingUserId_, {})) {
        if (fbUserId_.empty() || !config_.appToken) {
            guarded([&] { post.callback({.error = NetworkError::BadRequest}); });
            continue;
        }
        GraphPath path(fbUserId_, post.edge);
        path.with(post.name, post.value).with("access_token", *config_.appToken);
        network().request(
            {.url = concat(root, root.ends_with('/') ? "" : "/", path.text()), .method = "POST"},
            post.callback);
    }
}

void KWFBV1::makeRequest(SocialRequest request) {
    if (currentRequest_) return requestQueue_.add(std::move(request));
    trace("MAKING REQUEST OLD", fieldsOf(request));
    if (!fbLoggedIn_ && request.type != SocialRequestType::FB_LOGIN) {
        // Whatever else waits was made after it.
        request.queuePush = true;
        requestQueue_.add(std::move(request));
        return login();
    }
    if (request.cleanbuffer) {
        responseBuffer_ = Value::list();
        pages_.clear();
    }
    currentRequest_ = std::move(request);
    connection_.send(*currentRequest_);
}

void KWFBV1::finishCurrentRequest(bool isError) {
    if (!currentRequest_) return;
    trace("FINISH currentRequest", responseBuffer_);
    deliverResult(currentRequest_->callback, {.isError = isError, .response = responseBuffer_});
    makeNextRequest();
}

void KWFBV1::makeNextRequest() {
    connection_.abandon();
    currentRequest_.reset();
    if (auto next = requestQueue_.takeNext()) makeRequest(std::move(*next));
}

void KWFBV1::fbListener(const SocialEvent& event) {
    if (!event.token.empty()) accessToken_ = event.token;
    trace("FB LISTENER", fieldsOf(event));
    if (event.isError) return onError(SocialResult::of(event));
    switch (event.type) {
        case SocialEventType::Session: return onSession(event.phase.value_or(SessionPhase::Other));
        case SocialEventType::Request: return onAnswer(SocialResult::of(event));
        case SocialEventType::Dialog: return finishCurrentRequest();
    }
}

void KWFBV1::onError(SocialResult result) {
    const std::string text = masked(result.response.text().value_or(""));
    alerts().show({"FB-Error", text, {"OK"}});
    if (!currentRequest_) return;
    result.response = text;
    failWaitingRequests(result);
    deliverResult(currentRequest_->callback, result);
    makeNextRequest();
}

void KWFBV1::onSession(SessionPhase phase) {
    if (phase == SessionPhase::Login) {
        fbLoggedIn_ = true;
        KWSettings::shared().write(kKWFBDidLogin, true);
    } else if (phase != SessionPhase::Other) {
        return onLoggedOut(phase);
    }
    finishCurrentRequest(currentRequest_ &&
                         currentRequest_->eventType() != SocialEventType::Session);
}

void KWFBV1::onLoggedOut(SessionPhase phase) {
    // Somebody else may log in next, and nothing of this user's must serve them.
    fbLoggedIn_ = false;
    fbUserId_.clear();
    accessToken_.clear();
    responseBuffer_ = Value::list();
    KWSettings::shared().write(kKWFBDidLogin, false);
    if (!currentRequest_) return;

    // Nothing that waits can be sent for this user any more, and each caller hears so. A score
    // that waited for the user's id fails with its reading of it.
    failWaitingRequests(SocialResult::error());
    finishCurrentRequest(phase != SessionPhase::Logout ||
                         currentRequest_->type != SocialRequestType::FB_LOGOUT);
}

void KWFBV1::onAnswer(SocialResult result) {
    if (!currentRequest_) return;
    if (const auto nextPage = pages_.process(*currentRequest_, result)) {
        SocialRequest request = *std::exchange(currentRequest_, {});
        request.path = *nextPage;
        request.cleanbuffer = false;
        return makeRequest(std::move(request));
    }
    const ResponseProcessor processor = currentRequest_->processResponse;
    if (processor == ResponseProcessor::List) responseBuffer_ = result.response["data"];
    if (processor == ResponseProcessor::Json) responseBuffer_ = result.response;
    // An answer that does not decode is no success.
    finishCurrentRequest(processor == ResponseProcessor::Json && result.response.isNothing());
}

void KWFBV1::failWaitingRequests(const SocialResult& error) {
    for (const SocialRequest& request : requestQueue_.takeAll()) {
        deliverResult(request.callback, error);
    }
}

void KWFBV1::trace(std::string_view heading, const Value& contents) const {
    print(heading);
    for (const std::string& output : dumpTable(contents)) {
        print(masked(output));
    }
}

std::string KWFBV1::masked(std::string text) const {
    return maskSecrets(std::move(text), {accessToken_, config_.appToken.value_or("")});
}

}  // namespace kw::old
