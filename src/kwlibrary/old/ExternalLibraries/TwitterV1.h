#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

/// The micro-blog's OAuth login and its signed calls. It keeps nothing from one call to the next,
/// and no message of it holds a secret.
namespace kw::old::TwitterV1 {

inline constexpr std::string_view kModulePath = "kwlibrary.old.ExternalLibraries.Twitter-v1";

struct Configuration {
    /// The app's consumer key and secret.
    std::string key;
    std::string secret;
    /// The address that is registered for the app, to which the service sends the user back.
    std::string webURL;
    /// The service's scheme and host, without a final slash.
    std::string apiHost;
};

using Fields = std::map<std::string, std::string>;

struct LoginCallbacks {
    /// Gets the access token's answer, with `oauth_token`, `oauth_token_secret`, `user_id` and
    /// `screen_name`.
    std::function<void(const Fields&)> onSuccess;
    std::function<void(const std::string& message)> onError;
    /// The user refused or left the service's pages, or those did not load.
    std::function<void()> onCancel;
};

/// Lets the user authorise the app in a full-screen web popup. Ends in one of the three callbacks.
void login(const Configuration& configuration, LoginCallbacks callbacks);

struct CallValues {
    /// Below the REST API's base, such as "statuses/update.json".
    std::string path;
    std::string method = "GET";
    /// Each value is sent as text.
    std::vector<std::pair<std::string, Value>> params;
};

struct Answer {
    /// The decoded answer, also that of a failure. Empty when there was none.
    Value record = Value::record();
    bool failed = false;
    /// The text of an answer that is no JSON record.
    std::optional<std::string> failureText;
};

struct RequestParams {
    Configuration configuration;
    std::string access_token;
    std::string access_token_secret;
    CallValues values;
    std::function<void(const Answer&)> callback;
};

void send_request(const RequestParams& params);

/// The fields of "a=1&b=2", not unescaped. A last part without a value is dropped.
Fields responseToTable(std::string_view text, std::string_view nameEnd, std::string_view valueEnd);
/// The part that follows each `delimiter`.
std::vector<std::string> responseToTable(std::string_view text, std::string_view delimiter);

}  // namespace kw::old::TwitterV1
