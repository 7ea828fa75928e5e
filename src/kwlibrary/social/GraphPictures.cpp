/*
 * Gets a picture in two steps: it asks the network for the picture's link, then downloads the file
 * behind that link and hands it to the callback, or hands over nothing on failure. Each step looks
 * in a cache first, links by user and requested shape, files by link. A list of users goes through
 * the same two steps one user at a time, with a shared task carrying the results from one to the
 * next.
 */
#include <cmath>
#include <utility>

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/social/GraphOperations.h"
#include "platform/base/Format.h"
#include "platform/net/Crypto.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

// A type takes precedence over a size. The size enters the key in content units, before any
// scaling to pixels.
std::string linkCacheKey(const PictureRequest& picture) {
    if (picture.type) return concat("pictureURL_", *picture.type);
    if (picture.width && picture.height) {
        return concat("pictureURL_", *picture.width, "x", *picture.height);
    }
    return "pictureURL";
}

// Rounds after scaling: 33 units at a content scale of 1.5 are 49.5, which is sent as 50.
std::string inPixels(double contentUnits) {
    return numberToText(std::round(contentUnits * viewport().contentScale()));
}

std::string linkPath(std::string_view userId, const PictureRequest& picture) {
    GraphPath path(userId, "picture");
    // Without this the network redirects to the image itself instead of answering with the record
    // whose "url" is read later.
    path.with("redirect", "false");
    if (picture.type) path.with("type", *picture.type);
    if (picture.width) path.with("width", inPixels(*picture.width));
    if (picture.height) path.with("height", inPixels(*picture.height));
    for (const auto& [name, value] : picture.furtherParams) {
        path.with(name, value);
    }
    return path.openEnded();
}

void deliverPicture(const PictureCallback& callback, const std::optional<DownloadFile>& file) {
    if (!callback) return;
    callAndComplain("Failed in downloadPictureCallback callback: ", [&] { callback(file); });
}

}  // namespace

// The number of pictures is also the index of the next user, so each user must add exactly one
// entry, even when the picture failed.
struct GraphOperations::PictureTask {
    UserListPicturesParams params;
    std::vector<UserPicture> pictures;
};

void GraphOperations::getPicture(PictureParams params) {
    requestPictureURL(params,
                      [this, params](const Value& link) { downloadPictureURL(link, params); });
}

void GraphOperations::requestPictureURL(const PictureParams& params, DataCallback callback) {
    const std::string key = linkCacheKey(params.requestParams);
    const Value cache = getCacheForId(params.userId);
    // Emptied before the lookup below, so that an invalidated link is asked for anew.
    if (params.invalidateCache) cache.set(key, {});
    // A cached link answers before this method returns.
    if (cache[key].isSet()) return callback(cache[key]);

    const auto remember = [this, userId = params.userId, key,
                           callback](const SocialResult& result) {
        const Value link = result.isError ? Value() : result.response["data"];
        // Only a link with an address is remembered. An error passes on an empty value, which
        // downloadPictureURL turns into a missing picture, and the next call asks again.
        if (link["url"].text()) getCacheForId(userId).set(key, link);
        callback(link);
    };
    makeRequest({.path = linkPath(params.userId, params.requestParams),
                 .httpMethod = "GET",
                 .callback = remember,
                 .processResponse = ResponseProcessor::List,
                 .cleanbuffer = true});
}

void GraphOperations::downloadPictureURL(const Value& link, const PictureParams& params) {
    const auto url = link["url"].text();
    if (!url) return deliverPicture(params.callback, std::nullopt);

    // The link comes from outside, so it has no say in where the file goes or what it replaces.
    const DownloadFile file = {sha256Hex(*url), Directory::Temporary};
    const Value cache = getCacheForId(kPicturesCacheId);
    if (params.invalidateCache) cache.set(*url, {});
    // The cache entry alone is not enough: the file is in the temporary directory and may be gone,
    // in which case it is downloaded again.
    if (cache[*url].isSet() && doesFileExist(file.filename, file.baseDirectory)) {
        return deliverPicture(params.callback, file);
    }
    network().request(
        {.url = *url, .saveAs = file},
        whileAlive([cache, url, callback = params.callback](const HttpResponse& response) {
            // Nothing is recorded for a failed download, so a later request tries once more.
            if (response.file) cache.set(*url, response.file->filename);
            deliverPicture(callback, response.file);
        }));
}

void GraphOperations::getUserListPictures(UserListPicturesParams params) {
    fetchNextPicture(std::make_shared<PictureTask>(PictureTask{.params = std::move(params)}));
}

void GraphOperations::fetchNextPicture(const Ref<PictureTask>& task) {
    const UserListPicturesParams& params = task->params;
    // An empty list ends here at once, with an empty result.
    if (task->pictures.size() == params.userList.size()) {
        if (params.callback) params.callback(task->pictures);
        return;
    }
    const Value user = params.userList[task->pictures.size()];
    getPicture({.userId = user["id"].isSet() ? user["id"].toString() : kCurrentUser,
                .requestParams = params.requestParams,
                .callback = [this, task, user](const std::optional<DownloadFile>& picture) {
                    // A failed picture is stored as an empty one, which keeps the results in the
                    // order of userList and lets the walk go on.
                    task->pictures.push_back({user, picture});
                    // Cached pictures answer at once, so a long list would otherwise nest as deep.
                    delayedCall(*this, 0, [this, task] { fetchNextPicture(task); }, {.add = false});
                }});
}

}  // namespace kw
