#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Walks text by characters. Places are byte offsets.
namespace kw::utf8 {

/// In bytes.
inline constexpr std::size_t kLongestCharacter = 4;

/// The place after the character at `place`, or the end of the text.
std::size_t next(std::string_view text, std::size_t place);
/// The place of the character before `place`, or 0.
std::size_t previous(std::string_view text, std::size_t place);

/// Empty for a number that is no character.
std::string encode(char32_t code);
/// Whatever the bytes of one character spell, without a check that they are well-formed.
char32_t decode(std::string_view bytes);

/// Keeps the whole, well-formed characters.
std::string withoutInvalidBytes(std::string_view text);

}  // namespace kw::utf8
