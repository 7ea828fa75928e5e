#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kw::old {

/// Makes a service's text fit to be shown or logged. "***" replaces each of the `known` secrets,
/// plain or escaped, and the value of every field that carries a token, in a query, in JSON or in a
/// table's dump.
std::string maskSecrets(std::string text, std::initializer_list<std::string_view> known = {});

}  // namespace kw::old
