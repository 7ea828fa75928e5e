#pragma once

#include <string>

#include "platform/net/Network.h"
#include "platform/net/Url.h"

/// Requests signed with HMAC-SHA1, as OAuth 1.0a (RFC 5849) has it.
namespace kw::oauth {

/// A name with its shared secret: the app's consumer key, a request token or an access token.
struct Credentials {
    std::string key;
    std::string secret;
};

struct Call {
    std::string url;
    std::string method = "GET";
    /// A POST carries them as a form, any other method in its query.
    QueryFields params;
    Credentials consumer;
    /// Empty while there is none yet.
    Credentials token;
    /// Further fields of the protocol itself, such as "oauth_verifier".
    QueryFields protocolParams;
};

/// What keeps a signed request from being played again.
struct Stamp {
    std::string nonce;
    long long timestamp = 0;  ///< Seconds since 1970.
};

/// The request, with its signature in the "Authorization" header. It follows no redirect, since the
/// signature holds for one address only.
HttpRequest sign(const Call& call, const Stamp& stamp);

/// Signs the call with a new stamp, and sends it.
Transfer makeRequest(const Call& call, HttpCallback callback);

/// The first step of a login. The user will be sent back to `callbackUrl`.
Transfer getRequestToken(const std::string& url, const Credentials& consumer,
                         const std::string& callbackUrl, HttpCallback callback);

/// The last step: trades the request token that the user has authorised.
Transfer getAccessToken(const std::string& url, const Credentials& consumer,
                        const Credentials& requestToken, const std::string& verifier,
                        HttpCallback callback);

}  // namespace kw::oauth
