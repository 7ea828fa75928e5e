/*
 * Sorts and folds characters by fixed ASCII ranges, so bytes from 0x80 up count as neither
 * letters, digits nor blanks. The text functions `toLower` and `trim` apply those tests character
 * by character.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

/// Characters as protocols and markup see them, whatever the player's locale.
namespace kw::ascii {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool isLetter(char c) {
    return toLower(c) >= 'a' && toLower(c) <= 'z';
}

constexpr bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The cast matters where `char` is signed: bytes from 0x80 up would be negative and pass for
// control characters.
constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

inline std::string toLower(std::string_view text) {
    std::string lower(text);
    std::transform(text.begin(), text.end(), lower.begin(), [](char c) { return toLower(c); });
    return lower;
}

// The result points into the caller's characters, so it must not outlive them.
constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace kw::ascii
