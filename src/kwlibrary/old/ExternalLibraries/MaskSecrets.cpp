/*
 * Masks in two passes: first the values that follow known field names, whatever they are, then
 * each occurrence of the caller's own secrets.
 */
#include "kwlibrary/old/ExternalLibraries/MaskSecrets.h"

#include <algorithm>

#include "platform/net/Url.h"

namespace kw::old {

namespace {

constexpr auto kNowhere = std::string::npos;
constexpr std::string_view kMask = "***";
constexpr std::string_view kSecretFields[] = {"access_token", "oauth_token", "oauth_token_secret",
                                              "oauth_verifier", "oauth_signature"};
/// What may stand between a field's name and its value, and what ends the value.
constexpr std::string_view kFieldPunctuation = "=:\"]\\ ";
constexpr std::string_view kValueEnds = "&\",}<\\ \r\n";

void maskEvery(std::string& text, std::string_view secret) {
    // An empty string is found at every position, so the loop would insert masks without end.
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != kNowhere; at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
}

void maskField(std::string& text, std::string_view name) {
    for (auto at = text.find(name); at != kNowhere; at = text.find(name, at)) {
        at += name.size();
        const auto start = text.find_first_not_of(kFieldPunctuation, at);
        const auto end = std::min(text.find_first_of(kValueEnds, start), text.size());
        // A "=" or ":" must stand between name and value: `access_token=abc&x=1` becomes
        // `access_token=***&x=1`, while "access_token expired" stays. It also keeps `oauth_token`
        // from matching inside `oauth_token_secret`, which has its own entry. If nothing follows
        // the name, `start` is `npos` and the test fails.
        const bool hasValue = text.find_first_of("=:", at) < start && start < end;
        if (hasValue) text.replace(start, end - start, kMask);
    }
}

}  // namespace

std::string maskSecrets(std::string text, std::initializer_list<std::string_view> known) {
    for (const std::string_view name : kSecretFields) {
        maskField(text, name);
    }
    for (const std::string_view secret : known) {
        maskEvery(text, secret);
        maskEvery(text, escapeUrl(secret));
    }
    return text;
}

}  // namespace kw::old
