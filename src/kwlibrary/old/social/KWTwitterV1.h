#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/old/ExternalLibraries/TwitterV1.h"

namespace kw::old {

struct KWTwitterConfig : TwitterV1::Configuration {
    static constexpr std::string_view kConfigName = "KWTwitterConfig";
};

struct TwitterResult {
    bool isError = false;
    std::optional<std::string> message;
    /// A known error of the service, which the user has been shown.
    bool expected = false;
    /// No credential store took the change: a login holds for this run only, and after a logout a
    /// token may still be stored.
    bool storeFailed = false;
};

using TwitterCallback = std::function<void(const TwitterResult&)>;

/// Posts to the user's timeline. It keeps the access token in the credential store between runs,
/// and has the service check it before trusting it. A call that needs a `KWTwitterConfig` throws
/// when there is no usable one.
class KWTwitterV1 : public Service<KWTwitterV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWTwitter-v1";
    static constexpr const char* kTokenEntry = "kwtwitter-token";
    /// Where earlier builds kept the token. It is read, and emptied, but never given one.
    static constexpr std::string_view kEarlierTokenFile = "kwtwitter-token.json";

    struct RestoreParams {
        TwitterCallback callback;
        /// Shows no activity indicator.
        bool backgroundRequest = false;
    };
    struct LoginParams {
        TwitterCallback callback;
        bool skipRestore = false;
    };
    struct LogoutParams {
        TwitterCallback callback;
    };
    struct Status {
        std::string message;
    };
    struct TweetParams {
        Status requestParams;
        TwitterCallback callback;
    };

    /// Logs in with the stored token, if the service accepts it. A refused one stays stored.
    void restoreSavedAccessToken(const RestoreParams& params);
    /// Tries the stored token, and then the web login.
    void login(const LoginParams& params);
    /// Takes effect at once, and calls back when the credential store has answered.
    void logout(const LogoutParams& params = {});

    bool isLoggedIn() const { return currentAccessToken_.has_value(); }
    std::optional<std::string> getScreenName() const;

    /// Logs in if need be, and posts once the user has confirmed. A confirmation that is dismissed
    /// without a button gives no callback.
    void tweet(const TweetParams& params);

private:
    struct AccessToken {
        std::string token;
        std::string secret;

        /// Absent unless the record holds both.
        static std::optional<AccessToken> from(const Value& record);
    };
    struct UserInfo {
        std::optional<std::string> screen_name;
        Value id;
    };
    using AnswerCallback = std::function<void(const TwitterV1::Answer&)>;
    /// Gets the token's user, or nothing when the token is no good.
    using ValidationCallback = std::function<void(const std::optional<UserInfo>&)>;

    void restore(const std::optional<std::string>& entry, const RestoreParams& params);
    void validateAccessToken(const std::optional<AccessToken>& token, ValidationCallback callback);
    void requestAccessToken(const TwitterCallback& callback);
    void storeAccessToken(const TwitterCallback& callback);
    void post(const TweetParams& params);
    void send(const AccessToken& token, TwitterV1::CallValues values, AnswerCallback callback);

    std::optional<AccessToken> currentAccessToken_;
    std::optional<UserInfo> currentUserInfo_;
};

}  // namespace kw::old
