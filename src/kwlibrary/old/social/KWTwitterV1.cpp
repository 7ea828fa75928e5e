#include "kwlibrary/old/social/KWTwitterV1.h"

#include <utility>

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/old/ExternalLibraries/MaskSecrets.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "platform/native/ActivityIndicator.h"
#include "platform/native/Alerts.h"
#include "platform/services/CredentialStore.h"

namespace kw::old {

namespace {

constexpr const char* kServiceName = "Twitter";
constexpr int kTweetButton = 2;

constexpr std::pair<int, const char*> expectedErrors[] = {
    {64, "Your Twitter account is suspended and is not permitted to access this feature."},
    {88, "Rate limit exceeded. Try again later."},
    {130, "Twitter is over capacity. Try again later."},
    {187, "You've already recently shared this message."},
};

std::optional<std::string> expectedTextOf(const Value& error) {
    for (const auto& [code, text] : expectedErrors) {
        if (error["code"] == code) return text;
    }
    return std::nullopt;
}

const KWTwitterConfig& getConfig() {
    const auto* config = serviceConfig<KWTwitterConfig>();
    check(config && !config->key.empty() && !config->secret.empty(),
          "ERRROR - Invalid KWTwitterConfig.");
    return *config;
}

/// Null on a host without one.
Ref<CredentialStore> credentialStore() {
    return plugins().find<CredentialStore>(CredentialStore::kPluginName);
}

void emptyEarlierTokenFile() {
    KWTableToFile::write(Value::record(), KWTwitterV1::kEarlierTokenFile);
}

void answer(const TwitterCallback& callback, const TwitterResult& result) {
    if (callback) callback(result);
}

/// Shows the first known error, and reports the others before it without the user's secrets.
TwitterResult outcomeOfPost(const TwitterV1::Answer& reply,
                            std::initializer_list<std::string_view> secrets) {
    for (const Value& error : reply.record["errors"].items()) {
        if (const auto text = expectedTextOf(error)) {
            alerts().show({kServiceName, "Failed to post message: " + *text, {"Ok"}});
            return {.isError = true, .message = text, .expected = true};
        }
        KWAnalytics::shared().sendErrorHit(
            format("Twitter-Error: %d -- %s", error["code"].integer().value_or(0),
                   maskSecrets(error["message"].toString(), secrets)));
    }
    return {.isError = reply.failed || reply.record["errors"].length() > 0};
}

}  // namespace

std::optional<KWTwitterV1::AccessToken> KWTwitterV1::AccessToken::from(const Value& record) {
    const auto token = record["token"].text();
    const auto secret = record["secret"].text();
    if (!token || !secret) return std::nullopt;
    return AccessToken{*token, *secret};
}

void KWTwitterV1::restoreSavedAccessToken(const RestoreParams& params) {
    // Later, its error would not reach the caller and would leave the indicator on.
    getConfig();
    const auto store = credentialStore();
    if (!store) return restore(std::nullopt, params);
    store->read(kTokenEntry, whileAlive([this, params](const std::optional<std::string>& entry) {
                    restore(entry, params);
                }));
}

void KWTwitterV1::restore(const std::optional<std::string>& entry, const RestoreParams& params) {
    const bool isInStore = entry.has_value();
    const auto token = AccessToken::from(isInStore ? json::decode(*entry).value_or(Value())
                                                   : KWTableToFile::read(kEarlierTokenFile));
    if (!params.backgroundRequest) activityIndicator().setVisible(true);
    validateAccessToken(token, [=, this](const std::optional<UserInfo>& user) {
        if (!params.backgroundRequest) activityIndicator().setVisible(false);
        if (!user) return answer(params.callback, {.isError = true});
        currentAccessToken_ = token;
        currentUserInfo_ = user;
        if (!isInStore) return storeAccessToken(params.callback);
        // The run that stored the token may have ended before it could do this.
        if (files().exists(kEarlierTokenFile, Directory::Documents)) emptyEarlierTokenFile();
        answer(params.callback, {});
    });
}

void KWTwitterV1::validateAccessToken(const std::optional<AccessToken>& token,
                                      ValidationCallback callback) {
    if (!token) {
        delayedCall(*this, 0, [callback] { callback(std::nullopt); }, {.add = false});
        return;
    }
    send(*token, {"account/verify_credentials.json", "GET", {{"skip_status", true}}},
         [callback](const TwitterV1::Answer& reply) {
             if (reply.failed || reply.record["errors"].length() > 0) return callback(std::nullopt);
             callback(UserInfo{reply.record["screen_name"].text(), reply.record["id"]});
         });
}

void KWTwitterV1::login(const LoginParams& params) {
    if (params.skipRestore) return requestAccessToken(params.callback);
    restoreSavedAccessToken({.callback = [this, params](const TwitterResult& result) {
        result.isError ? requestAccessToken(params.callback) : answer(params.callback, result);
    }});
}

void KWTwitterV1::requestAccessToken(const TwitterCallback& callback) {
    const auto onSuccess = [this, callback](TwitterV1::Fields fields) {
        const auto field = [&](const char* name) {
            return fields.contains(name) ? std::optional(fields[name]) : std::nullopt;
        };
        currentAccessToken_ = {fields["oauth_token"], fields["oauth_token_secret"]};
        currentUserInfo_ = {field("screen_name"), field("user_id")};
        storeAccessToken(callback);
    };
    const auto onError = [callback](const std::string& message) {
        KWAnalytics::shared().sendErrorHit("KWTwitter - requestAccessToken onError: " + message);
        answer(callback, {.isError = true, .message = message});
    };
    const auto onCancel = [callback] {
        answer(callback, {.isError = true, .message = "User cancelled login."});
    };
    TwitterV1::login(getConfig(), {whileAlive(onSuccess), onError, onCancel});
}

void KWTwitterV1::storeAccessToken(const TwitterCallback& callback) {
    const auto store = credentialStore();
    if (!store) return answer(callback, {.storeFailed = true});
    const Value record = Value::record(
        {{"token", currentAccessToken_->token}, {"secret", currentAccessToken_->secret}});
    store->write(kTokenEntry, json::encode(record), whileAlive([callback](bool isDone) {
                     if (isDone) emptyEarlierTokenFile();
                     answer(callback, {.storeFailed = !isDone});
                 }));
}

void KWTwitterV1::logout(const LogoutParams& params) {
    currentAccessToken_.reset();
    currentUserInfo_.reset();
    emptyEarlierTokenFile();
    const auto store = credentialStore();
    if (!store) return answer(params.callback, {});
    store->remove(kTokenEntry, whileAlive([params](bool isDone) {
                      answer(params.callback, {.storeFailed = !isDone});
                  }));
}

std::optional<std::string> KWTwitterV1::getScreenName() const {
    return currentUserInfo_ ? currentUserInfo_->screen_name : std::nullopt;
}

void KWTwitterV1::tweet(const TweetParams& params) {
    if (!isLoggedIn()) {
        return login({.callback = [this, params](const TwitterResult& result) {
            result.isError ? answer(params.callback, result) : tweet(params);
        }});
    }
    const auto onComplete = [this, params](const AlertEvent& event) {
        if (event.action != AlertAction::Clicked) return;
        if (event.index == kTweetButton) return post(params);
        answer(params.callback, {.isError = true, .message = "User refused Tweet."});
    };
    alerts().show({.title = kServiceName,
                   .message = format("The following message will be posted to %s's timeline:\n%s",
                                     getScreenName().value_or(""), params.requestParams.message),
                   .buttons = {"Cancel", "Tweet!"},
                   .onComplete = whileAlive(onComplete)});
}

void KWTwitterV1::post(const TweetParams& params) {
    // The game goes on behind the confirmation, and may have logged out.
    if (!isLoggedIn()) return answer(params.callback, {.isError = true});

    KWAnalytics::shared().sendSocialHit(kServiceName, "KW-Send Tweet");
    activityIndicator().setVisible(true);
    const AccessToken token = *currentAccessToken_;
    send(token, {"statuses/update.json", "POST", {{"status", params.requestParams.message}}},
         [token, params](const TwitterV1::Answer& reply) {
             activityIndicator().setVisible(false);
             answer(params.callback, outcomeOfPost(reply, {token.token, token.secret,
                                                           getConfig().key, getConfig().secret}));
         });
}

void KWTwitterV1::send(const AccessToken& token, TwitterV1::CallValues values,
                       AnswerCallback callback) {
    const auto reportFailure = [callback = std::move(callback)](const TwitterV1::Answer& reply) {
        if (reply.failureText) {
            KWAnalytics::shared().sendErrorHit("KWTwitter - send_request failed: " +
                                               *reply.failureText);
        }
        callback(reply);
    };
    TwitterV1::send_request({.configuration = getConfig(),
                             .access_token = token.token,
                             .access_token_secret = token.secret,
                             .values = std::move(values),
                             .callback = whileAlive(reportFailure)});
}

}  // namespace kw::old
