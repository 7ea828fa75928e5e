/*
 * Takes addresses apart, puts them together again and resolves links. `parseUrl` and `toString`
 * mirror each other: an absent piece differs from an empty one, so "a?" keeps its mark and only
 * the scheme's letter case is lost. The pieces stay escaped throughout; `encodeQuery` and
 * `decodeQuery` are where fields are escaped and unescaped.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <charconv>

#include "platform/base/Ascii.h"
#include "platform/base/Format.h"

namespace kw {

namespace {

constexpr auto kNowhere = std::string_view::npos;

/// Cuts `text` at the first `mark` and gives what followed it.
std::optional<std::string> splitOff(std::string_view& text, char mark) {
    // Without the mark `text` stays whole and the result is absent; a mark at the very end gives
    // an empty string instead.
    const auto position = text.find(mark);
    if (position == kNowhere) return std::nullopt;
    std::string rest(text.substr(position + 1));
    text = text.substr(0, position);
    return rest;
}

bool isScheme(std::string_view text) {
    return !text.empty() && ascii::isLetter(text.front()) &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return ascii::isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
           });
}

std::string withoutDotSegments(const std::string& path) {
    if (!path.starts_with('/')) return path;
    std::string result;
    // Each segment carries its leading slash, and ".." takes the last one back: "/a/b/../c" grows
    // to "/a/b", shrinks to "/a" and ends as "/a/c". At the root there is nothing to take back. A
    // dot segment at the end leaves a slash, so "/a/.." gives "/".
    for (std::size_t start = 0; start < path.size();) {
        const auto end = std::min(path.find('/', start + 1), path.size());
        const auto segment = std::string_view(path).substr(start, end - start);
        if (segment == "/.." && !result.empty()) result.erase(result.rfind('/'));
        if (segment != "/." && segment != "/..") {
            result += segment;
        } else if (end == path.size()) {
            result += '/';
        }
        start = end;
    }
    return result;
}

std::string folderOf(const Url& url) {
    if (url.authority && url.path.empty()) return "/";
    // "/a/b" gives "/a/". Without a slash, `npos` + 1 wraps to 0 and the folder is empty.
    return url.path.substr(0, url.path.rfind('/') + 1);
}

std::optional<char> byteOfEscape(std::string_view text) {
    constexpr int kHexadecimal = 16;
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing must reach the end, so that "%4G", where it stops after one digit, is no escape.
    if (std::from_chars(text.data() + 1, end, byte, kHexadecimal).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string unescapeField(std::string text) {
    // Comes before the unescaping, so that a "%2B" still ends up as a real plus.
    std::replace(text.begin(), text.end(), '+', ' ');
    return unescapeUrl(text);
}

}  // namespace

std::string Url::host() const {
    if (!authority) return {};
    // Skips the user: "me:pw@Host:8080" leaves "Host:8080". Without an "@", `npos` + 1 wraps to 0
    // and everything is kept.
    const auto hostAndPort = std::string_view(*authority).substr(authority->rfind('@') + 1);
    const bool isBracketed = hostAndPort.starts_with('[');
    // The colons inside "[::1]" are not the port's, hence the search for the bracket. One that is
    // never closed gives an empty host.
    return ascii::toLower(
        hostAndPort.substr(0, isBracketed ? hostAndPort.find(']') + 1 : hostAndPort.find(':')));
}

std::string Url::origin() const {
    const std::string name = host();
    // The rest after the host, colon included, such as ":8080". It counts on lower-casing to keep
    // the host's length.
    std::string port = authority ? authority->substr(authority->rfind('@') + 1 + name.size()) : "";
    if ((scheme == "http" && port == ":80") || (scheme == "https" && port == ":443")) port.clear();
    return concat(scheme, "://", name, port);
}

std::string Url::lastPathSegment() const {
    return path.substr(path.rfind('/') + 1);
}

std::string Url::toString() const {
    const auto piece = [](const char* mark, const std::optional<std::string>& text) {
        return text ? mark + *text : std::string();
    };
    return concat(scheme, scheme.empty() ? "" : ":", piece("//", authority), path,
                  piece("?", query), piece("#", fragment));
}

Url parseUrl(std::string_view text) {
    Url url;
    // The fragment goes first, as it may hold a "?": "a#b?c" has no query. With both cut off, a
    // slash in the query cannot pass for the end of the authority.
    url.fragment = splitOff(text, '#');
    url.query = splitOff(text, '?');
    if (const auto colon = text.find(':'); colon != kNowhere && isScheme(text.substr(0, colon))) {
        url.scheme = ascii::toLower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        url.authority = text.substr(0, text.find('/'));
        text.remove_prefix(url.authority->size());
    }
    url.path = text;
    return url;
}

std::string resolveUrl(std::string_view base, std::string_view reference) {
    const Url page = parseUrl(base);
    Url target = parseUrl(reference);
    // The reference inherits from the page until its first piece of its own. From "/a/b?q", "?x"
    // leads to "/a/b?x", "#f" to "/a/b?q#f", and "../c" by way of "/a/../c" to "/c".
    if (target.scheme.empty()) {
        target.scheme = page.scheme;
        if (!target.authority) {
            target.authority = page.authority;
            if (target.path.empty()) {
                target.path = page.path;
                if (!target.query) target.query = page.query;
            } else if (!target.path.starts_with('/')) {
                target.path = folderOf(page) + target.path;
            }
        }
    }
    target.path = withoutDotSegments(target.path);
    return target.toString();
}

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (ascii::isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Without the cast a byte above 127 could be a negative `char` and print as more than
            // two digits.
            escaped += format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

// A single pass, so "%2541" becomes "%41" and not "A".
std::string unescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = byteOfEscape(text);
        plain += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string encodeQuery(const QueryFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        query += concat(query.empty() ? "" : "&", escapeUrl(name), "=", escapeUrl(value));
    }
    return query;
}

QueryFields decodeQuery(std::string_view query) {
    QueryFields fields;
    while (!query.empty()) {
        std::string_view field = query.substr(0, query.find('&'));
        // Takes the "&" along with the field; the last field has none, hence the limit.
        query.remove_prefix(std::min(field.size() + 1, query.size()));
        if (field.empty()) continue;
        // Only the first "=" divides: "a=b=c" has the value "b=c", and a bare "a" has an empty
        // one.
        const std::string value = splitOff(field, '=').value_or("");
        fields.emplace_back(unescapeField(std::string(field)), unescapeField(value));
    }
    return fields;
}

}  // namespace kw
