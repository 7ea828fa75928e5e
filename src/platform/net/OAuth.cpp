/*
 * Builds OAuth requests and sends them through `network()`. The two login steps only fill in a
 * `Call`; `makeRequest` adds a fresh nonce and the time, and `sign` lays out the request around
 * the header that `authorization` writes. The signature covers the method, the address, the
 * parameters and the protocol's fields, so whatever `sign` sends has to match what `signatureOf`
 * hashed.
 */
#include "platform/net/OAuth.h"

#include <algorithm>
#include <utility>

#include "platform/base/Format.h"
#include "platform/net/Crypto.h"
#include "platform/time/EventLoop.h"

namespace kw::oauth {

namespace {

constexpr std::size_t kNonceBytes = 16;

QueryFields joined(QueryFields fields, const QueryFields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

/// The order is that of the escaped names, and then of the escaped values.
std::string sortedQuery(QueryFields fields) {
    // Escaping can change the order: "{" sorts after "a" as a plain byte, but before it as "%7B".
    const auto escaped = [](const auto& field) {
        return std::pair(escapeUrl(field.first), escapeUrl(field.second));
    };
    std::sort(fields.begin(), fields.end(),
              [&](const auto& a, const auto& b) { return escaped(a) < escaped(b); });
    return encodeQuery(fields);
}

std::string signatureOf(const Call& call, const QueryFields& protocol) {
    const Url url = parseUrl(call.url);
    // The query stays out of this, since its fields are signed with the others. An empty path is
    // signed as "/", and a port only if it is not the scheme's usual one.
    const std::string resource = url.origin() + (url.path.empty() ? "/" : url.path);
    const QueryFields fields =
        joined(joined(decodeQuery(url.query.value_or("")), call.params), protocol);
    // The key keeps its "&" even when there is no token secret yet. The query is escaped a second
    // time here: a value "x y" is "x%20y" in the sorted query and "x%2520y" in the signed text.
    return base64Encode(hmacSha1(
        concat(escapeUrl(call.consumer.secret), "&", escapeUrl(call.token.secret)),
        concat(call.method, "&", escapeUrl(resource), "&", escapeUrl(sortedQuery(fields)))));
}

std::string authorization(const Call& call, const Stamp& stamp) {
    QueryFields protocol = joined({{"oauth_consumer_key", call.consumer.key},
                                   {"oauth_signature_method", "HMAC-SHA1"},
                                   {"oauth_timestamp", concat(stamp.timestamp)},
                                   {"oauth_nonce", stamp.nonce}},
                                  call.protocolParams);
    if (!call.token.key.empty()) protocol.emplace_back("oauth_token", call.token.key);
    // Has to come last: the signature covers the fields gathered so far, the token among them, but
    // not itself.
    protocol.emplace_back("oauth_signature", signatureOf(call, protocol));

    std::string header = "OAuth";
    const char* separator = " ";
    for (const auto& [name, value] : protocol) {
        header += concat(std::exchange(separator, ", "), name, "=\"", escapeUrl(value), "\"");
    }
    return header;
}

}  // namespace

HttpRequest sign(const Call& call, const Stamp& stamp) {
    HttpRequest request = {.url = call.url,
                           .method = call.method,
                           .headers = {{"Authorization", authorization(call, stamp)}},
                           .followsRedirects = false};
    // The form's fields are part of the signature, so the body must carry exactly `call.params`.
    // Fields already in the address stay there and are signed too.
    if (call.method == "POST") {
        request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        request.body = encodeQuery(call.params);
    } else if (!call.params.empty()) {
        Url url = parseUrl(call.url);
        // Joins an existing query: "a=1" and a parameter b of 2 give "a=1&b=2".
        url.query = (url.query ? *url.query + "&" : "") + encodeQuery(call.params);
        request.url = url.toString();
    }
    return request;
}

Transfer makeRequest(const Call& call, HttpCallback callback) {
    // The nonce is drawn anew for each call, so equal calls within one second still differ. The
    // cast drops the fraction of the second.
    const Stamp stamp = {.nonce = toHex(secureRandomBytes(kNonceBytes)),
                         .timestamp = static_cast<long long>(eventLoop().wallTime())};
    return network().request(sign(call, stamp), std::move(callback));
}

Transfer getRequestToken(const std::string& url, const Credentials& consumer,
                         const std::string& callbackUrl, HttpCallback callback) {
    return makeRequest({.url = url,
                        .method = "POST",
                        .consumer = consumer,
                        .protocolParams = {{"oauth_callback", callbackUrl}}},
                       std::move(callback));
}

// The request token's key goes into the header, while its secret is only part of the signing key.
Transfer getAccessToken(const std::string& url, const Credentials& consumer,
                        const Credentials& requestToken, const std::string& verifier,
                        HttpCallback callback) {
    return makeRequest({.url = url,
                        .method = "POST",
                        .consumer = consumer,
                        .token = requestToken,
                        .protocolParams = {{"oauth_verifier", verifier}}},
                       std::move(callback));
}

}  // namespace kw::oauth
