/*
 * Sends a tweet by one of two routes, chosen by the platform alone: the system's share popup, or a
 * web address with the message in its query. `tweet` records an analytics hit first, whatever
 * happens next, and then returns whether something opened, not whether anything was posted. That
 * outcome reaches the caller through the callback, and on the web route it stays unknown.
 */
#include "kwlibrary/social/KWTwitter.h"

#include <utility>

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/net/Url.h"
#include "platform/services/Popups.h"
#include "platform/system/Device.h"
#include "platform/time/EventLoop.h"

namespace kw::KWTwitter {

namespace {

std::string intentQuery(const Tweet& tweet) {
    QueryFields fields;
    if (tweet.message) fields.emplace_back("text", *tweet.message);
    if (tweet.url) fields.emplace_back("url", *tweet.url);

    std::string hashtags;
    const char* separator = "";
    for (const std::string& hashtag : tweet.hashtags) {
        // The exchange gives the current separator and leaves a comma for the next round, so the
        // tags a and b become "a,b" with no comma in front.
        hashtags += std::exchange(separator, ",") + hashtag;
    }
    if (!tweet.hashtags.empty()) fields.emplace_back("hashtags", hashtags);
    return fields.empty() ? "" : "?" + encodeQuery(fields);
}

bool openIntent(const TweetParams& params) {
    const std::string address = serviceConfigOrDefault<KWTweetIntentConfig>().address;
    const bool hasOpened = !address.empty() &&
                           device().controls().openUrl(address + intentQuery(params.requestParams));
    // This runs even when no page opened. `isError` keeps its default of false, which means
    // nothing while `traceable` is false.
    if (params.callback) params.callback({.traceable = false});
    return hasOpened;
}

bool showPopup(const TweetParams& params) {
    // The callback is copied because the call posted below runs after this function has returned,
    // when `params` may be gone.
    const auto report = [callback = params.callback](ShareAction action) {
        if (callback) callback({.isError = action != ShareAction::Sent, .traceable = true});
    };
    const Tweet& tweet = params.requestParams;
    const auto popup = plugins().find<SharePopup>(SharePopup::kPluginName);
    if (popup && popup->show({.service = "twitter",
                              .message = tweet.message,
                              .url = tweet.url,
                              .hashtags = tweet.hashtags,
                              .listener = report})) {
        return true;
    }
    // A popup that never appeared will never report, and the caller is waiting.
    eventLoop().post([report] { report(ShareAction::Failed); });
    return false;
}

}  // namespace

bool canTraceTweet() {
    return platform().ios;
}

bool tweet(const TweetParams& params) {
    KWAnalytics::shared().sendSocialHit("Twitter", "KW-Post Tweet");
    return canTraceTweet() ? showPopup(params) : openIntent(params);
}

}  // namespace kw::KWTwitter
