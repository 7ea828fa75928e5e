/*
 * Checks the splitting, resolving and percent-encoding of URLs and queries against exact results.
 */
#include <gtest/gtest.h>

#include "platform/net/Url.h"

namespace kw {
namespace {

TEST(Url, SplitsIntoPiecesThatJoinAgain) {
    const Url url = parseUrl("HTTPS://me:pw@Example.org:8080/a/b%20c.png?x=/1?#top");
    EXPECT_EQ(url.scheme, "https");
    EXPECT_EQ(url.host(), "example.org");
    EXPECT_EQ(url.path, "/a/b%20c.png");
    EXPECT_EQ(url.lastPathSegment(), "b%20c.png");
    EXPECT_EQ(url.query, "x=/1?");
    EXPECT_EQ(url.fragment, "top");
    EXPECT_EQ(parseUrl("http://[::1]:80/").host(), "[::1]");
    // The slash comes before the colon, so what precedes the colon is part of a path and no
    // scheme.
    EXPECT_EQ(parseUrl("a/b:c").scheme, "");

    // Empty pieces count: `//h?` must keep its question mark and `#` its hash.
    for (const char* text : {"", "app:close", "market://details?id=a", "file:///a", "//h?", "#"}) {
        EXPECT_EQ(parseUrl(text).toString(), text);
    }
}

TEST(Url, ResolvesLinksAgainstTheirPage) {
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},      {"/g", "http://a/g"},         {"//g", "http://g"},
        {"?y", "http://a/b/c/d?y"},   {"#s", "http://a/b/c/d?q#s"}, {"", "http://a/b/c/d?q"},
        {"./g/.", "http://a/b/c/g/"}, {"..", "http://a/b/"},        {"../../../g", "http://a/g"},
        {"app:close", "app:close"}};
    for (const auto& [reference, target] : cases) {
        EXPECT_EQ(resolveUrl("http://a/b/c/d?q", reference), target) << reference;
    }
    // A base without a path still needs a slash between host and reference.
    EXPECT_EQ(resolveUrl("http://a", "g"), "http://a/g");
}

TEST(Url, EscapesAllButUnreservedBytes) {
    EXPECT_EQ(escapeUrl("aZ9-._~ +&/é"), "aZ9-._~%20%2B%26%2F%C3%A9");
    // Broken escapes stay as they are, even `%-1`, which a lenient number parser would take, and
    // so does `+`.
    EXPECT_EQ(unescapeUrl("%c3%A9+%20%zz%-1%4"), "é+ %zz%-1%4");
}

TEST(Url, EncodesAndDecodesQueries) {
    EXPECT_EQ(encodeQuery({{"a b", "1&2"}, {"c", ""}}), "a%20b=1%262&c=");
    // The first `=` alone splits a field, `+` is a space while `%2B` is a plus, and empty fields
    // are dropped.
    EXPECT_EQ(decodeQuery("a+b=1%2B2=3&&flag&"), (QueryFields{{"a b", "1+2=3"}, {"flag", ""}}));
}

}  // namespace
}  // namespace kw
