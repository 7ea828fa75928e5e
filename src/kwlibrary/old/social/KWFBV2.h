#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/social/KWFB.h"

namespace kw::old {

struct PermissionListParams {
    std::string userId = kCurrentUser;
    bool invalidateCache = false;
    bool queuePush = false;
    DataCallback callback;
};

/// The second client of the social network. It has the operations of `KWFB`, with the network's
/// earlier permission names, and differs in these ways:
///
/// - The next request is already in flight when a callback runs.
/// - A request fails when the user, asked once, does not grant its permissions.
/// - A social hit is sent when sharing is asked for, not when it has succeeded.
/// - It never blocks the interface.
class KWFBV2 : public Service<KWFBV2>, public GraphOperations {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWFB-v2";

    static Permissions defaultPermissions();

    KWFBV2();

    /// After a successful login the result's response is the user's permission list. When the user
    /// is logged out, the basic login comes first, as it does for any request.
    void login(LoginParams params = {}) override;
    void logout(LogoutParams params = {});
    bool isLoggedIn() const { return fbLoggedIn_; }
    /// Whether the last login or logout, of any run, left the user logged in.
    bool didLogin() const;

    void makeRequest(SocialRequest request) override;

    Permissions getPermissionsForRequest(GraphOperation operation) const override;
    bool hasPermissions(const Permissions& permissions) const override;

    /// Gives the list, whose first entry is a record of granted marks by permission name.
    void getPermissions(PermissionListParams params = {});
    /// Gives the answer's text; false when it failed, and nothing for a request without an id.
    void deleteRequest(DeleteRequestParams params);

private:
    std::optional<std::string> userAccessToken() const override { return userAccessToken_; }
    void willShare(GraphOperation operation) override;

    void send(SocialRequest request);
    void loginFor(SocialRequest request, Permissions permissions);
    void finishCurrentRequest(const SocialResult& result);

    void fbListener(const SocialEvent& event);
    void onLoggedIn(const std::string& token);
    void onLoggedOut(const SocialResult& result);
    void onAnswer(SocialResult result);

    const KWFBConfig config_;
    SocialConnection connection_;

    bool fbLoggedIn_ = false;
    std::optional<std::string> userAccessToken_;
    Value currentPermissions_;

    std::optional<SocialRequest> currentRequest_;
    /// The request in flight is the reading of the permissions that completes a login.
    bool isReadingBack_ = false;
    /// The request for whose sake the user is logging in.
    std::optional<SocialRequest> awaitingLogin_;
    RequestQueue requestQueue_;
    ResponseBuffer responseDataBuffer_;
    Timer timeoutTimer_;
};

}  // namespace kw::old
