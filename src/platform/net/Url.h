#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

/// The pieces of an address, as written: nothing is unescaped.
struct Url {
    std::string scheme;  ///< In small letters, without the colon; empty in a relative address.
    /// What follows "//": the host with its user and port. Absent in "mailto:someone".
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;     ///< Without the "?".
    std::optional<std::string> fragment;  ///< Without the "#".

    /// The host alone, in small letters.
    std::string host() const;
    /// The scheme, "://", the host and a port that is not the scheme's usual one. Two addresses
    /// lead to the same server when theirs are equal.
    std::string origin() const;
    /// What follows the path's last slash.
    std::string lastPathSegment() const;
    /// Whether the scheme is http or https.
    bool isWeb() const { return scheme == "http" || scheme == "https"; }

    std::string toString() const;
};

/// Splits an address of any scheme, or a relative one, as RFC 3986 does. Every text splits.
Url parseUrl(std::string_view text);

/// Where a link to `reference` leads from the page at `base`.
std::string resolveUrl(std::string_view base, std::string_view reference);

/// Writes every byte but letters, digits and "-._~" as "%" and two capital hexadecimal digits.
std::string escapeUrl(std::string_view text);
/// Undoes `escapeUrl`. A "+" and a "%" that starts no escape stay as they are.
std::string unescapeUrl(std::string_view text);

using QueryFields = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", with names and values escaped: a query or a form body.
std::string encodeQuery(const QueryFields& fields);
/// The fields of a query or a form body, unescaped, with "+" as a space.
QueryFields decodeQuery(std::string_view query);

}  // namespace kw
