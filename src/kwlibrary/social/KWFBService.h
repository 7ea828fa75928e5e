#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWAsyncData.h"
#include "kwlibrary/social/GraphOperations.h"

namespace kw {

/// The name under which a service posts, unless it is given another.
inline constexpr const char* kFacebookService = "kFacebookService";

struct KWFBServiceConfig {
    std::string filename = "kwfbservice.json";
    PhasePath notificationsPrefix = {kFacebookService};
    bool shouldNotifyNils = true;
};

struct FetchPictureParams {
    /// Absent: the user whose profile is stored.
    std::optional<std::string> userId;
    /// In content units.
    double width = 40, height = 40;
};

/// Keeps what is known of the social-network user across runs, and posts each change on the default
/// centre under its prefix and one of the phases below. Until it is started, nothing that it is
/// asked has any effect and no callback is called.
class KWFBService : public virtual Object {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWFBService";

    /// The profile, with `id` and `name`.
    static constexpr std::string_view kUserInfo = "userInfo";
    /// The list of the app requests that carry `data`.
    static constexpr std::string_view kInboundRequests = "inboundRequests";
    /// Records of `filename`, `directory`, `width` and `height`, by user id.
    static constexpr std::string_view kPictures = "pictures";
    /// Not stored: true after connecting, false after disconnecting.
    static constexpr std::string_view kLoggedIn = "loggedIn";

    using Def = KWFBServiceConfig;
    explicit KWFBService(const KWFBServiceConfig& config = {});

    bool active() const { return isActive_; }
    const KWAsyncData& asyncData() const { return asyncData_; }

    /// Restores the record from its file.
    void start();
    /// Saves the record and empties it.
    void stop();

    void connect();
    /// Forgets the user, even if the logout fails.
    void disconnect();
    void broadcastCurrentState();

    // A fetch that fails changes nothing.
    void fetchUserInfo();
    /// Requests without `data` are deleted at the network. A fetch that brings none with `data`
    /// leaves the stored list as it was.
    void fetchInboundRequests();
    void fetchPicture(const FetchPictureParams& params);

    /// Shows the network's app-request dialog with the fields of `request`.
    void sendRequest(const Value& request, DataCallback callback = {});
    /// The stored list loses the request at once, before the network answers.
    void deleteRequest(const Value& request, DataCallback callback = {},
                       bool doNotDeleteLocal = false);
    void deleteAllInboundRequests();

private:
    void onFacebookLogin(const SocialResult& result);
    void onFacebookLogout();
    void announceConnection(bool isLoggedIn);

    void storeUserInfo(const Value& profile);
    void storeInboundRequests(const Value& requests);
    void storePicture(const FetchPictureParams& params, const DownloadFile& file);
    std::optional<std::string> storedUserId() const;

    KWAsyncData asyncData_;
    bool isActive_ = false;
};

}  // namespace kw
