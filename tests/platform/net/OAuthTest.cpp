/*
 * Signs requests with fixed nonces and timestamps, so that each signature is repeatable and can be
 * compared with a known one. The helpers pull the Authorization header out of a signed request and
 * look for the signature in it; the other checks show where `sign` puts the parameters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/OAuth.h"

namespace kw::test {
namespace {

using ::testing::HasSubstr;

// A missing header gives an empty text, which fails the comparison instead of reading an empty
// optional.
std::string authorizationOf(const HttpRequest& request) {
    return findHeader(request.headers, "Authorization").value_or("");
}

// The header carries the base64 signature percent-encoded, so `/` is sought as `%2F` and the
// closing `=` as `%3D`.
auto isSigned(std::string_view signature) {
    return HasSubstr("oauth_signature=\"" + escapeUrl(signature) + "\"");
}

TEST(OAuthTest, SignsTheThreeRequestsOfTheStandardsWorkedExample) {
    const oauth::Credentials printer = {"dpx95u4j0o4d8s18", "kd24iq12o263ja94"};
    const HttpRequest initiate =
        oauth::sign({.url = "https://photos.example.net/initiate",
                     .method = "POST",
                     .consumer = printer,
                     .protocolParams = {{"oauth_callback", "http://printer.example.com/ready"}}},
                    {"wIjqoS", 137131200});
    // Comparing the whole header also fixes the order of its fields: the extra protocol parameter
    // comes after the nonce and before the signature.
    EXPECT_EQ(authorizationOf(initiate),
              R"(OAuth oauth_consumer_key="dpf43f3p2l4k3l03", oauth_signature_method="HMAC-SHA1", )"
              R"(oauth_timestamp="137131200", oauth_nonce="wIjqoS", )"
              R"(oauth_callback="http%3A%2F%2Fprinter.example.com%2Fready", )"
              R"(oauth_signature="74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D")");

    const HttpRequest token =
        oauth::sign({.url = "https://photos.example.net/token",
                     .method = "POST",
                     .consumer = printer,
                     .token = {"hh5s93j4hdidpola", "hdhd0244k9j7ao03"},
                     .protocolParams = {{"oauth_verifier", "hfdp7dh39dks9884"}}},
                    {"walatlh", 137131201});
    EXPECT_THAT(authorizationOf(token), isSigned("gKgrFCywp7rO0OXSjdot/IHF7IU="));

    // Neither the host's letter case nor the usual port is part of what is signed.
    const HttpRequest photo =
        oauth::sign({.url = "HTTP://Photos.Example.net:80/photos?size=original",
                     .params = {{"file", "vacation.jpg"}},
                     .consumer = printer,
                     .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"}},
                    {"chapoH", 137131202});
    EXPECT_THAT(authorizationOf(photo), isSigned("MdpQcU8iPSUjWoN/UDMsK2sui9I="));
    // The parameters follow what the URL's query already held.
    EXPECT_EQ(parseUrl(photo.url).query, "size=original&file=vacation.jpg");
    // The signature covers the URL, so it would not fit the target of a redirect.
    EXPECT_FALSE(photo.followsRedirects);
}

TEST(OAuthTest, SignsRepeatedEmptyAndEscapedFieldsOfBothQueryAndForm) {
    // `a3` stands in both query and form, `c@` and `c2` are empty, and `%3D%253D` has to be
    // decoded just once, to `=%3D`.
    const HttpRequest request =
        oauth::sign({.url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                     .method = "POST",
                     .params = {{"c2", ""}, {"a3", "2 q"}},
                     .consumer = {"9djdj82h48djs9d2", "j49sk3j29djd"},
                     .token = {"kkk9d7dh3k39sjv7", "dh893hdasih9"}},
                    {"7d8f3e4a", 137131201});
    EXPECT_THAT(authorizationOf(request), isSigned("r6/TJjbCOr97/+UU0NsvSne7s5g="));
    EXPECT_EQ(request.body, "c2=&a3=2%20q");
    EXPECT_EQ(findHeader(request.headers, "Content-Type"), "application/x-www-form-urlencoded");
}

}  // namespace
}  // namespace kw::test
