/*
 * Steps through UTF-8 text and converts between characters and their bytes. The count of leading
 * one bits in a byte tells where a character starts and how long it claims to be. The clean-up
 * combines both conversions to judge each piece.
 */
#include "platform/base/Utf8.h"

#include <algorithm>
#include <bit>

namespace kw::utf8 {

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Every byte of a character but the first is 10xxxxxx.
constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;

/// 0 for a character of one byte, 1 for a trailing byte, otherwise the character's length.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool isTrailing(char byte) {
    return leadingOnes(byte) == 1;
}

}  // namespace

std::size_t next(std::string_view text, std::size_t place) {
    do {
        ++place;
    } while (place < text.size() && isTrailing(text[place]));
    return std::min(place, text.size());
}

std::size_t previous(std::string_view text, std::size_t place) {
    // The test itself moves `place` back, so the loop stops on the first byte that is not
    // trailing, or at 0.
    while (place > 0 && isTrailing(text[--place])) {
    }
    return place;
}

std::string encode(char32_t code) {
    if (code > kLastCharacter || (code >= kFirstSurrogate && code <= kLastSurrogate)) return {};
    if (code < 0x80) return {static_cast<char>(code)};

    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Fills from the back, so that `code` is left with the bits of the first byte: 0x20AC yields
    // 0xAC, then 0x82, and leaves 2.
    for (int position = length - 1; position > 0; --position, code >>= kTrailBits) {
        bytes[position] = static_cast<char>(kTrailMark | (code & kTrailMask));
    }
    // The cast keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which with 2 gives 0xE2.
    bytes[0] = static_cast<char>(0xFF00U >> length | code);
    return bytes;
}

char32_t decode(std::string_view bytes) {
    char32_t code =
        static_cast<unsigned char>(bytes.front()) & (0xFFU >> leadingOnes(bytes.front()));
    for (const char byte : bytes.substr(1)) {
        code = code << kTrailBits | (byte & kTrailMask);
    }
    return code;
}

std::string withoutInvalidBytes(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const auto bytes = text.substr(0, std::max(1, leadingOnes(text.front())));
        // Only the one right spelling of a character survives the round trip.
        const bool isValid = encode(decode(bytes)) == bytes;
        if (isValid) valid += bytes;
        // Only one byte is dropped after a mismatch, so a good character right behind it is still
        // found.
        text.remove_prefix(isValid ? bytes.size() : 1);
    }
    return valid;
}

}  // namespace kw::utf8
