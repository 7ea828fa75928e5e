#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace kw::json {

/// Documents nested deeper than this are refused, so that nothing that walks one can overflow.
inline constexpr int kMaxDepth = 64;

/// The value of a JSON text; absent when the text is not JSON. `[]` and `{}` both give an empty
/// table, and `null` leaves a gap.
std::optional<Value> decode(std::string_view text);

enum class Layout { Compact, Indented };

/// A table whose keys are all positions, with few gaps, becomes an array; any other an object,
/// its numeric keys turned into texts. An empty table is written as `{}`, and whole numbers
/// without a fraction or exponent. Throws on a table that contains itself.
std::string encode(const Value& value, Layout layout = Layout::Compact);

}  // namespace kw::json
