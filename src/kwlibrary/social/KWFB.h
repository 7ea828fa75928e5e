#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/social/GraphOperations.h"
#include "kwlibrary/social/ResponseProcessors.h"
#include "kwlibrary/social/SocialConnection.h"

namespace kw {

struct LogoutParams {
    SocialCallback callback;
};

/// The client of the social network. It sends one request at a time, logs in and asks for
/// permissions when a request needs it, and gives up on a request that gets no answer. Loading it
/// sends nothing. Its operations on the user's data are those of `GraphOperations`.
///
///     KWFB::shared().postToWall({.requestParams = feedParams(config.shareInfo),
///                                .callback = whileAlive(&Row::onPosted)});
class KWFB : public Service<KWFB>, public GraphOperations {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWFB";

    /// What every login asks for at the least.
    static Permissions basicPermissions();

    KWFB();

    /// After a successful login the callback gets the result of reading the user's permissions.
    void login(LoginParams params = {}) override;
    /// Like any request, it first logs in if the user is logged out.
    void logout(LogoutParams params = {});
    /// In this run.
    bool isLoggedIn() const { return isLoggedIn_; }
    /// Whether the last login or logout, of any run, left the user logged in.
    bool didLogin() const;

    /// Sends the request now, or after those before it. The user is asked at most once for the
    /// permissions that it needs, and it is sent whatever the answer.
    void makeRequest(SocialRequest request) override;

    Permissions getPermissionsForRequest(GraphOperation operation) const override;
    bool hasPermissions(const Permissions& permissions) const override;
    std::optional<std::string> userAccessToken() const override { return token_; }

    /// Tells the network that the user has earned the achievement at that address.
    void publishAchievement(std::string_view achievementURL);

    /// Opens the maker's page in the network's app, or else on the web. Tells whether either
    /// opened: false when neither address is set or the system can open neither.
    bool openKewrinFBPage() const;

private:
    void send(SocialRequest request);
    /// A login after which `request` is the next to be sent, or fails.
    SocialRequest loginFor(SocialRequest request, Permissions permissions);
    void finishCurrentRequest(const SocialResult& result);
    void hideIndicator();

    void fbListener(const SocialEvent& event);
    void onLoggedIn(const SocialResult& result);
    void onLoggedOut(const SocialResult& result);
    void onAnswer(SocialResult result);
    void onTimeout();
    void setCurrentPermissions(const SocialResult& reading);
    std::string withoutToken(std::string text) const;

    const KWFBConfig config_;
    SocialConnection connection_;

    bool isLoggedIn_ = false;
    std::optional<std::string> token_;
    std::set<std::string> grantedPermissions_;

    std::optional<SocialRequest> inFlight_;
    RequestQueue queue_;
    ResponseBuffer buffer_;
    Timer timeoutTimer_;
    bool isIndicatorShown_ = false;
};

}  // namespace kw
