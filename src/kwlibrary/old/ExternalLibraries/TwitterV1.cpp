#include "kwlibrary/old/ExternalLibraries/TwitterV1.h"

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/old/ExternalLibraries/MaskSecrets.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/native/ActivityIndicator.h"
#include "platform/native/WebPopup.h"
#include "platform/net/OAuth.h"

namespace kw::old::TwitterV1 {

namespace {

constexpr const char* kOAuthPages = "/oauth";
constexpr const char* kRequestTokenPath = "/oauth/request_token";
constexpr const char* kAuthorisationPath = "/oauth/authenticate";
constexpr const char* kAccessTokenPath = "/oauth/access_token";
constexpr const char* kRestBase = "/1.1/";

/// Gives the text up to the first `delimiter`, or all of it, and leaves what follows.
std::string takeUntil(std::string_view& text, std::string_view delimiter) {
    const auto at = text.find(delimiter);
    std::string part(text.substr(0, at));
    text = at == text.npos ? "" : text.substr(at + delimiter.size());
    return part;
}

std::string valueAfter(std::string_view text, std::string_view mark) {
    takeUntil(text, mark);
    return takeUntil(text, "&");
}

Fields fieldsOf(std::string_view text) {
    return responseToTable(text, "=", "&");
}

bool isSamePage(const Url& a, const Url& b) {
    const auto pathOf = [](const Url& url) { return url.path.empty() ? "/" : url.path; };
    return a.origin() == b.origin() && pathOf(a) == pathOf(b);
}

/// One login, step by step. It is kept by whichever request or popup it waits for.
class Login : public Object {
public:
    Login(Configuration configuration, LoginCallbacks callbacks)
        : config_(std::move(configuration)), callbacks_(std::move(callbacks)) {}

    void start() {
        if (config_.key.empty() || config_.secret.empty()) return endInError("Missing API keys");
        activityIndicator().setVisible(true);
        oauth::getRequestToken(config_.apiHost + kRequestTokenPath, consumer(), config_.webURL,
                               std::bind_front(&Login::onRequestToken, refTo(*this)));
    }

private:
    oauth::Credentials consumer() const { return {config_.key, config_.secret}; }

    void onRequestToken(const HttpResponse& response) {
        activityIndicator().setVisible(false);
        if (!response.isSuccess()) return endInNetworkError("Request", response);
        requestToken_ = {valueAfter(response.body, "oauth_token="),
                         valueAfter(response.body, "oauth_token_secret=")};
        if (requestToken_.key.empty()) {
            return endInError("Missing request token in oAuth request. Got: " +
                              masked(response.body));
        }
        webPopup().show(
            {.x = screenLeft(),
             .y = screenTop(),
             .width = screenWidth(),
             .height = screenHeight(),
             .url = concat(config_.apiHost, kAuthorisationPath, "?oauth_token=", requestToken_.key),
             .urlFilter = std::bind_front(&Login::staysOpenFor, refTo(*this))});
    }

    bool staysOpenFor(const UrlRequest& request) {
        // That only tells of a load which gave way to the next.
        if (request.errorCode == static_cast<int>(NetworkError::Cancelled)) return true;

        const Url url = parseUrl(request.url);
        const bool isBack = isSamePage(url, parseUrl(config_.webURL));
        if (!isBack && isOAuthPage(url) && !request.errorCode) return true;

        const auto keep = keepAlive();
        Fields fields = fieldsOf(url.query.value_or(""));
        webPopup().cancel();
        if (isBack && fields["oauth_token"] == requestToken_.key) {
            oauth::getAccessToken(config_.apiHost + kAccessTokenPath, consumer(), requestToken_,
                                  fields["oauth_verifier"],
                                  std::bind_front(&Login::onAccessToken, refTo(*this)));
        } else if (callbacks_.onCancel) {
            callbacks_.onCancel();
        }
        return false;
    }

    bool isOAuthPage(const Url& url) const {
        const Url pages = parseUrl(config_.apiHost + kOAuthPages);
        return url.origin() == pages.origin() && url.path.starts_with(pages.path);
    }

    void onAccessToken(const HttpResponse& response) {
        if (!response.isSuccess()) return endInNetworkError("Access", response);
        const Fields fields = fieldsOf(response.body);
        const auto has = [&](const char* name) {
            return fields.contains(name) && !fields.at(name).empty();
        };
        if (!has("oauth_token") || !has("oauth_token_secret")) {
            return endInError("Request -> Access Token conversion response in unexpect format: " +
                              masked(response.body));
        }
        if (callbacks_.onSuccess) callbacks_.onSuccess(fields);
    }

    void endInNetworkError(std::string_view tokenKind, const HttpResponse& response) const {
        endInError(format("Network error getting %s Token. Status: %d, Content: %s", tokenKind,
                          response.status, response.isError() ? "nil" : masked(response.body)));
    }

    void endInError(const std::string& message) const {
        if (callbacks_.onError) callbacks_.onError(message);
    }

    std::string masked(const std::string& text) const {
        return maskSecrets(text,
                           {config_.key, config_.secret, requestToken_.key, requestToken_.secret});
    }

    const Configuration config_;
    const LoginCallbacks callbacks_;
    oauth::Credentials requestToken_;
};

Answer answerOf(const HttpResponse& response, const oauth::Call& call) {
    if (response.isError()) return {.failed = true};
    const Value record = json::decode(response.body).value_or(Value());
    if (record.isTable()) return {.record = record, .failed = !response.isSuccess()};
    return {.failed = true,
            .failureText = maskSecrets(response.body, {call.consumer.key, call.consumer.secret,
                                                       call.token.key, call.token.secret})};
}

}  // namespace

void login(const Configuration& configuration, LoginCallbacks callbacks) {
    make<Login>(configuration, std::move(callbacks))->start();
}

void send_request(const RequestParams& params) {
    const Configuration& config = params.configuration;
    oauth::Call call = {.url = config.apiHost + kRestBase + params.values.path,
                        .method = params.values.method,
                        .consumer = {config.key, config.secret},
                        .token = {params.access_token, params.access_token_secret}};
    for (const auto& [name, value] : params.values.params) {
        call.params.emplace_back(name, value.toString());
    }
    oauth::makeRequest(call, [call, callback = params.callback](const HttpResponse& response) {
        if (callback) callback(answerOf(response, call));
    });
}

Fields responseToTable(std::string_view text, std::string_view nameEnd, std::string_view valueEnd) {
    Fields fields;
    while (!nameEnd.empty() && text.find(nameEnd) != text.npos) {
        const std::string name = takeUntil(text, nameEnd);
        fields[name] = takeUntil(text, valueEnd);
    }
    return fields;
}

std::vector<std::string> responseToTable(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    while (!delimiter.empty() && text.find(delimiter) != text.npos) {
        takeUntil(text, delimiter);
        parts.emplace_back(text.substr(0, text.find(delimiter)));
    }
    return parts;
}

}  // namespace kw::old::TwitterV1
