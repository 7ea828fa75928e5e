#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

/// The standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// Absent when the text is not padded Base64.
std::optional<std::string> base64Decode(std::string_view text);

/// Two small hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

std::string sha1Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

/// The 20 raw bytes of the signature.
std::string hmacSha1(std::string_view key, std::string_view message);

/// Bytes that nobody can predict, for nonces. The game's seeded generator is not disturbed.
std::string secureRandomBytes(std::size_t count);

}  // namespace kw
