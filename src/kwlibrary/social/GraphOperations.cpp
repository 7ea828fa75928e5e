#include "kwlibrary/social/GraphOperations.h"

#include <utility>

#include "kwlibrary/core/Diagnostics.h"

namespace kw {

namespace {

/// Hands `callback` the response, or nothing after an error.
SocialCallback givingResponse(DataCallback callback) {
    return [callback = std::move(callback)](const SocialResult& result) {
        if (callback) callback(result.isError ? Value() : result.response);
    };
}

/// Hands `callback` the collected list, or nothing after an error.
SocialCallback givingData(DataCallback callback) {
    return givingResponse([callback = std::move(callback)](const Value& response) {
        if (callback) callback(response["data"]);
    });
}

SocialRequest listRequest(std::string path, SocialCallback callback, Filters filters = {}) {
    return {.path = std::move(path),
            .httpMethod = "GET",
            .callback = std::move(callback),
            .processResponse = ResponseProcessor::List,
            .processResponseParams = std::move(filters),
            .cleanbuffer = true};
}

SocialRequest postRequest(SocialCallback callback) {
    return {.httpMethod = "POST", .callback = std::move(callback), .cleanbuffer = true};
}

}  // namespace

Value feedParams(const ShareRecord& record) {
    return Value::record({{"name", record.name},
                          {"caption", record.caption},
                          {"link", record.link},
                          {"description", record.description}});
}

std::string_view directoryName(Directory directory) {
    switch (directory) {
        case Directory::Resource: return "ResourceDirectory";
        case Directory::Documents: return "DocumentsDirectory";
        case Directory::Temporary: return "TemporaryDirectory";
    }
    return "";
}

Value GraphOperations::getCacheForId(std::string_view id) {
    return caches_.try_emplace(std::string(id), Value::record()).first->second;
}

void GraphOperations::getPermissions(PermissionsParams params) {
    const Value cache = getCacheForId(kPermissionsCacheId);
    if (params.invalidateCache) cache.set(params.userId, {});
    if (const Value cached = cache[params.userId]; cached.isSet()) {
        if (params.callback)
            params.callback({.type = SocialEventType::Request, .response = cached});
        return;
    }
    const auto remember = [this, params](const SocialResult& result) {
        if (!result.isError) getCacheForId(kPermissionsCacheId).set(params.userId, result.response);
        if (params.callback) params.callback(result);
    };
    SocialRequest request = listRequest(GraphPath(params.userId, "permissions").text(), remember);
    request.queuePush = params.queuePush;
    makeRequest(std::move(request));
}

void GraphOperations::getUserInfo(UserParams params) {
    makeRequest({.path = GraphPath(params.userId).text(),
                 .permissions = getPermissionsForRequest(GraphOperation::getUserInfo),
                 .callback = givingResponse(std::move(params.callback)),
                 .processResponse = ResponseProcessor::Json,
                 .cleanbuffer = true});
}

void GraphOperations::getUserFriends(ListParams params) {
    makeSignedRequest(GraphOperation::getUserFriends,
                      GraphPath(params.userId, "friends").withFields(params.fields),
                      listRequest({}, givingData(params.callback), params.filters),
                      [callback = params.callback] {
                          if (callback) callback(Value::record({{"isError", true}}));
                      });
}

void GraphOperations::getUserFriendsWithApp(ListParams params) {
    params.fields.insert({"name", "installed"});
    params.filters = {{"installed", true}};
    getUserFriends(std::move(params));
}

void GraphOperations::setScore(ScoreParams params) {
    checkIn(params.score.number() || params.score.text(), "KWFB", "setScore",
            "score must be a number or a text");
    changeScore(GraphOperation::setScore,
                GraphPath(params.userId, "scores").with("score", params.score.toString()),
                std::move(params.callback));
}

void GraphOperations::getScore(UserParams params) {
    makeRequest(listRequest(GraphPath(params.userId, "scores").text(),
                            givingData(std::move(params.callback))));
}

void GraphOperations::deleteScore(ScoreParams params) {
    changeScore(GraphOperation::deleteScore,
                GraphPath(params.userId, "scores").with("method", "delete"),
                std::move(params.callback));
}

void GraphOperations::changeScore(GraphOperation operation, GraphPath path,
                                  SocialCallback callback) {
    makeSignedRequest(operation, std::move(path), postRequest(callback),
                      [callback] { deliverResult(callback, SocialResult::error()); });
}

void GraphOperations::postToWall(DialogParams params) {
    params.blockInterface = true;
    showPostDialog(GraphOperation::postToWall, "feed", std::move(params), "KW-Post to Wall");
}

void GraphOperations::postPhotoToUserAlbum(DialogParams params) {
    willShare(GraphOperation::postPhotoToUserAlbum);
    makeRequest({.path = GraphPath(kCurrentUser, "photos").text(),
                 .httpMethod = "POST",
                 .params = std::move(params.requestParams),
                 .permissions = getPermissionsForRequest(GraphOperation::postPhotoToUserAlbum),
                 .callback = std::move(params.callback),
                 .processResponse = ResponseProcessor::Json,
                 .blockInterface = true,
                 .analytics = "KW-Post Photo to Album"});
}

void GraphOperations::showDialog(DialogParams params) {
    showPostDialog(GraphOperation::showDialog, "feed", std::move(params), std::nullopt);
}

void GraphOperations::showMessageDialog(DialogParams params) {
    showPostDialog(GraphOperation::showMessageDialog, "send", std::move(params), "KW-Send Message");
}

void GraphOperations::showPostDialog(GraphOperation operation, std::string action,
                                     DialogParams params, std::optional<std::string> label) {
    willShare(operation);
    makeRequest({.type = SocialRequestType::FB_SHOW_DIALOG,
                 .action = std::move(action),
                 .params = std::move(params.requestParams),
                 .permissions = getPermissionsForRequest(operation),
                 .callback = std::move(params.callback),
                 .processResponse = ResponseProcessor::DialogOutcome,
                 .blockInterface = params.blockInterface,
                 .analytics = std::move(label)});
}

void GraphOperations::getPlatformInfo() {
    makeRequest({.path = "platform", .cleanbuffer = true});
}

void GraphOperations::getReceivedRequests(ListParams params) {
    makeRequest(
        listRequest(GraphPath(params.userId, "apprequests").withFields(params.fields).text(),
                    givingData(std::move(params.callback))));
}

void GraphOperations::showRequestDialog(RequestDialogParams params) {
    willShare(GraphOperation::showRequestDialog);
    makeRequest({.type = SocialRequestType::FB_SHOW_DIALOG,
                 .action = "apprequests",
                 .params = std::move(params.requestParams),
                 .callback = givingResponse(std::move(params.callback))});
}

void GraphOperations::deleteRequest(DeleteRequestParams params) {
    const auto giveNothing = [callback = params.callback] {
        if (callback) callback({});
    };
    const Value id = params.request["id"];
    if (!id.isSet() || id == "") return giveNothing();
    makeSignedRequest(GraphOperation::deleteRequest,
                      GraphPath(id.toString()).with("method", "delete"),
                      postRequest(givingResponse(params.callback)), giveNothing);
}

void GraphOperations::makeSignedRequest(GraphOperation operation, GraphPath path,
                                        SocialRequest request, std::function<void()> onRefused) {
    request.permissions = getPermissionsForRequest(operation);
    auto submitIfAllowed = [this, path, request]() mutable {
        const auto token = userAccessToken();
        if (!token || !hasPermissions(request.permissions)) return false;
        request.path = path.signedWith(*token);
        makeRequest(request);
        return true;
    };
    if (submitIfAllowed()) return;
    login({.permissions = request.permissions,
           .callback = [submitIfAllowed, onRefused](const SocialResult& result) mutable {
               if (result.isError || !submitIfAllowed()) onRefused();
           }});
}

}  // namespace kw
