/*
 * Wraps OpenSSL's hashing, signing, random and Base64 calls behind strings that hold raw bytes.
 * Results are sized first and then written in place. Failures of hashing, signing and randomness
 * go to check, while malformed Base64 gives an absent result.
 */
#include "platform/net/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

#include "platform/base/Ascii.h"
#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {

namespace {

const unsigned char* bytesOf(std::string_view text) {
    // An empty view may hold a null pointer, so it is swapped for a valid one.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The OpenSSL calls that use this take an int, so the size must fit in one.
int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string result(EVP_MD_get_size(algorithm), '\0');
    check(EVP_Digest(bytesOf(bytes), bytes.size(), bufferOf(result), nullptr, algorithm, nullptr),
          "Hashing failed");
    return result;
}

bool isBase64Digit(char c) {
    return ascii::isLetterOrDigit(c) || c == '+' || c == '/';
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // Four digits for every three bytes, and room for the encoder's terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // For 5 bytes the buffer has 9 places. The encoder writes 8 digits and a terminator and
    // returns 8, so resizing drops the terminator.
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), lengthOf(bytes)));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // With no other character than "=", the search gives npos, and adding 1 wraps it to 0, which
    // leaves no digits.
    const auto digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 ||
        !std::all_of(digits.begin(), digits.end(), isBase64Digit)) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    // The decoder gives three bytes for every four digits and counts padding as zero bits. "TQ=="
    // thus yields 3 bytes, and taking off the padding of 2 leaves "M".
    EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), lengthOf(text));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // Without the cast a byte such as 0xff could be negative and widen to ffffffff.
        text += format("%02x", static_cast<unsigned char>(byte));
    }
    return text;
}

std::string sha1Hex(std::string_view bytes) {
    return toHex(digest(EVP_sha1(), bytes));
}

std::string sha256Hex(std::string_view bytes) {
    return toHex(digest(EVP_sha256(), bytes));
}

std::string hmacSha1(std::string_view key, std::string_view message) {
    std::string signature(EVP_MD_get_size(EVP_sha1()), '\0');
    check(HMAC(EVP_sha1(), bytesOf(key), lengthOf(key), bytesOf(message), message.size(),
               bufferOf(signature), nullptr) != nullptr,
          "Signing failed");
    return signature;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(bufferOf(bytes), lengthOf(bytes)) == 1, "The system has no randomness");
    return bytes;
}

}  // namespace kw
