#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/social/GraphOperations.h"
#include "kwlibrary/social/ResponseProcessors.h"
#include "kwlibrary/social/SocialConnection.h"

namespace kw::old {

struct AchievementResult {
    /// The achievement is the user's now, or was already. False is the error.
    bool didComplete = false;
};

/// The first client of the social network. It sends one request at a time, in order, logs in when
/// one needs it, and traces all that it does on the console. It checks no permissions and has no
/// time-out. An error of the library is shown in an alert and fails every request.
///
/// A callback gets the answer buffer as its result's `response`, before the next request is sent.
class KWFBV1 : public Service<KWFBV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWFB-v1";

    static Permissions defaultPermissions();

    KWFBV1();

    void login(SocialCallback cb = {}, Permissions permissions = defaultPermissions());
    /// The requests that wait behind it are answered with an error.
    void logout(SocialCallback cb = {});
    /// Whether the last login or logout, of any run, left the user logged in.
    bool didLogin() const;

    /// Without a callback, an alert tells of success.
    void postToWall(const Value& info, SocialCallback cb = {},
                    std::string_view userId = kCurrentUser);
    void postPhotoToWall(const Value& info, SocialCallback cb = {},
                         std::string_view userId = kCurrentUser) {
        postToWall(info, std::move(cb), userId);
    }
    /// A description that is not empty becomes the photo's message.
    void postPhotoToUserAlbum(std::string_view description, Directory baseDir,
                              std::string_view fileName, SocialCallback callback = {});
    void showDialog();
    void getPlatformInfo();

    void getUserInfo(SocialCallback cb, std::string_view userId = kCurrentUser);
    /// The response is the list of the friends of all pages.
    void getUserFriends(SocialCallback cb, std::string_view userId = kCurrentUser);
    void getUserFriendsWithApp(SocialCallback cb, std::string_view userId = kCurrentUser);
    void likeObject(std::string_view objectId, SocialCallback cb = {});

    // These two go past the queue, straight to the Graph API, once the user's id is known. They
    // fail without an `appToken` in the configuration.
    void setScore(double score, SocialCallback cb = {});
    void completeAchievement(std::string_view achievementURL,
                             std::function<void(const AchievementResult&)> cb = {});

private:
    /// A score or an achievement: one parameter for one of the user's lists.
    struct AppPost {
        std::string edge;
        std::string name;
        std::string value;
        HttpCallback callback;
    };

    void makeRequest(SocialRequest request);
    void requestList(std::string path, Filters filters, SocialCallback cb);
    void finishCurrentRequest(bool isError = false);
    void makeNextRequest();

    void fbListener(const SocialEvent& event);
    void onError(SocialResult result);
    void onSession(SessionPhase phase);
    void onLoggedOut(SessionPhase phase);
    void onAnswer(SocialResult result);
    void failWaitingRequests(const SocialResult& error);

    void postAsApp(AppPost post);
    void sendAppPosts();

    void trace(std::string_view heading, const Value& contents) const;
    std::string masked(std::string text) const;

    const KWFBConfig config_;
    SocialConnection connection_;

    bool fbLoggedIn_ = false;
    /// Empty while it is not known.
    std::string fbUserId_;
    /// Kept only so that it can be masked.
    std::string accessToken_;

    std::optional<SocialRequest> currentRequest_;
    RequestQueue requestQueue_;
    Value responseBuffer_ = Value::list();
    ResponseBuffer pages_;
    std::vector<AppPost> awaitingUserId_;
};

}  // namespace kw::old
