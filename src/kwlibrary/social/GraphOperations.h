#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/social/GraphPath.h"
#include "kwlibrary/social/SocialRequest.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"

namespace kw {

/// The user id that stands for whoever is logged in.
inline constexpr const char* kCurrentUser = "me";

inline constexpr std::string_view kPermissionsCacheId = "permissionsCacheId";
inline constexpr std::string_view kPicturesCacheId = "picturesCacheId";

/// The operations that may need permissions.
enum class GraphOperation {
    getUserInfo,
    getUserFriends,
    setScore,
    deleteScore,
    deleteRequest,
    postToWall,
    postPhotoToUserAlbum,
    showDialog,
    showMessageDialog,
    showRequestDialog,
};

/// Receives what an operation took out of its result, or nothing when it failed.
using DataCallback = std::function<void(const Value&)>;

/// The record as the parameters of the feed dialog.
Value feedParams(const ShareRecord& record);

/// How a record names a directory: "TemporaryDirectory".
std::string_view directoryName(Directory directory);

struct LoginParams {
    /// Absent: the client's default set.
    std::optional<Permissions> permissions;
    SocialCallback callback;
    bool blockInterface = false;
};

struct PermissionsParams {
    std::string userId = kCurrentUser;
    bool invalidateCache = false;
    bool queuePush = false;
    SocialCallback callback;
};

struct UserParams {
    std::string userId = kCurrentUser;
    DataCallback callback;
};

struct ListParams {
    std::string userId = kCurrentUser;
    GraphFields fields;
    /// Heeded by `getUserFriends` only.
    Filters filters;
    DataCallback callback;
};

struct ScoreParams {
    std::string userId = kCurrentUser;
    /// A number or a text, which `setScore` requires.
    Value score;
    SocialCallback callback;
};

struct DialogParams {
    Value requestParams;
    SocialCallback callback;
    bool blockInterface = false;
};

struct RequestDialogParams {
    Value requestParams;
    DataCallback callback;
};

struct DeleteRequestParams {
    /// An app request, with its `id`.
    Value request;
    DataCallback callback;
};

/// Which picture of a user is wanted: one of the network's named types, or a size in content units.
struct PictureRequest {
    std::optional<std::string> type;
    std::optional<double> width, height;
    QueryFields furtherParams;
};

using PictureCallback = std::function<void(const std::optional<DownloadFile>&)>;

struct PictureParams {
    std::string userId = kCurrentUser;
    PictureRequest requestParams;
    /// Asks for the link again, and downloads it again.
    bool invalidateCache = false;
    PictureCallback callback;
};

struct UserPicture {
    Value user;
    std::optional<DownloadFile> picture;
};

struct UserListPicturesParams {
    /// User records, each with its `id`.
    std::vector<Value> userList;
    PictureRequest requestParams;
    std::function<void(const std::vector<UserPicture>&)> callback;
};

/// Reading and writing the user's data on the social network. Each operation builds a request; the
/// client that derives from this queues it, logs in for it and times it out.
class GraphOperations : public virtual Object {
public:
    virtual void makeRequest(SocialRequest request) = 0;
    virtual void login(LoginParams params = {}) = 0;

    virtual Permissions getPermissionsForRequest(GraphOperation operation) const = 0;
    /// Whether every one of them is granted.
    virtual bool hasPermissions(const Permissions& permissions) const = 0;
    bool hasPermissionsForRequest(GraphOperation operation) const {
        return hasPermissions(getPermissionsForRequest(operation));
    }

    /// The live record of a cache, made on first use. A user's id names that user's picture links.
    Value getCacheForId(std::string_view id);

    /// The result's response holds `data`, a list of records with `permission` and `status`. A
    /// cached result is handed over before this returns.
    void getPermissions(PermissionsParams params = {});

    /// Gives the profile.
    void getUserInfo(UserParams params = {});
    /// Gives the list of friends, or a record with `isError` when the user refuses to share it.
    void getUserFriends(ListParams params = {});
    /// The same for the friends who have the app, each with a `name`.
    void getUserFriendsWithApp(ListParams params = {});

    void setScore(ScoreParams params);
    /// Gives the list of score records.
    void getScore(UserParams params = {});
    void deleteScore(ScoreParams params = {});

    // The result of a dialog carries `isError` unless a post was made. The three posts always block
    // the interface.
    void postToWall(DialogParams params = {});
    void postPhotoToWall(DialogParams params = {}) { postToWall(std::move(params)); }
    void postPhotoToUserAlbum(DialogParams params = {});
    void showDialog(DialogParams params = {});
    void showMessageDialog(DialogParams params = {});

    void getPlatformInfo();

    /// Downloads a profile picture into the temporary directory, unless it is still there.
    void getPicture(PictureParams params);
    /// Fetches one picture at a time, and gives one pair for each user, in the list's order.
    void getUserListPictures(UserListPicturesParams params);

    /// Gives the list of the user's pending app requests.
    void getReceivedRequests(ListParams params = {});
    /// Gives the dialog's outcome.
    void showRequestDialog(RequestDialogParams params = {});
    /// Gives the answer's text.
    void deleteRequest(DeleteRequestParams params);

protected:
    /// Absent while none is known.
    virtual std::optional<std::string> userAccessToken() const = 0;

    /// Told of each dialog and photo post as it is asked for, whatever becomes of it.
    virtual void willShare(GraphOperation) {}

    void dropCache(std::string_view id) { caches_.erase(std::string(id)); }
    void dropAllCaches() { caches_.clear(); }

private:
    struct PictureTask;

    /// Submits `request` with the token in its path, logging in first if the token or a permission
    /// is missing. Calls `onRefused` in place of that when one still is.
    void makeSignedRequest(GraphOperation operation, GraphPath path, SocialRequest request,
                           std::function<void()> onRefused);
    void changeScore(GraphOperation operation, GraphPath path, SocialCallback callback);
    void showPostDialog(GraphOperation operation, std::string action, DialogParams params,
                        std::optional<std::string> label);

    void requestPictureURL(const PictureParams& params, DataCallback callback);
    void downloadPictureURL(const Value& link, const PictureParams& params);
    void fetchNextPicture(const Ref<PictureTask>& task);

    std::map<std::string, Value> caches_;
};

}  // namespace kw
