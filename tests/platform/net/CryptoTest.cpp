/*
 * Checks base64 both ways, and the hash and keyed-hash functions against known digests compared as
 * lowercase hex.
 */
#include <gtest/gtest.h>

#include "platform/net/Crypto.h"

namespace kw {
namespace {

TEST(Crypto, Base64RoundTripsEveryPaddingAndRefusesTheRest) {
    // One, two and three bytes give two, one and no padding characters; the explicit length 4
    // keeps the zero bytes, which a plain literal would lose.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {{"\xff\xfe\0\0", 4}, "//4AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // In turn: padding left out, one character's mere six bits, padding alone, text after padding,
    // and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(toHex(hmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(toHex(hmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

}  // namespace
}  // namespace kw
