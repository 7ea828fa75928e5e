#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

struct KWTweetIntentConfig {
    static constexpr std::string_view kConfigName = "KWTweetIntentConfig";

    /// The web page that composes a tweet; its path is "/intent/tweet". Empty: none is opened.
    std::string address;
};

struct Tweet {
    std::optional<std::string> message;
    std::optional<std::string> url;
    std::vector<std::string> hashtags;
};

struct TweetOutcome {
    bool isError = false;
    /// Whether `isError` says anything about what the user did.
    bool traceable = false;
};

struct TweetParams {
    Tweet requestParams;
    std::function<void(const TweetOutcome&)> callback;
};

/// Shares a message: on iOS through the system's popup, and elsewhere on the web.
namespace KWTwitter {

inline constexpr std::string_view kModulePath = "kwlibrary.KWTwitter";

/// Whether `tweet` learns what became of the message.
bool canTraceTweet();

/// Tells whether the popup or the page opened. The web reports nothing back, so there the callback
/// is called at once.
bool tweet(const TweetParams& params);

}  // namespace KWTwitter

}  // namespace kw
