#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kw {

/// One argument of `format` or `concat`. It borrows its text, so it is never stored.
struct FormatArgument {
    FormatArgument(bool flag) : value(std::string_view(flag ? "true" : "false")) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

    std::variant<long long, double, std::string_view> value;
};
using FormatArguments = std::initializer_list<FormatArgument>;

/// The checked formatter behind `format`. Gives nothing for a pattern that does not fit.
std::optional<std::string> tryFormat(std::string_view pattern, FormatArguments arguments);

std::string formatArguments(std::string_view pattern, FormatArguments arguments);
std::string concatArguments(FormatArguments arguments);

/// Fills a percent-style pattern ("Level %.2d", "%s", "%5.1f", "%x", "%%"). "%s" takes anything,
/// "%d" drops a fraction, and spare arguments are ignored. A pattern that does not fit its
/// arguments throws an `Error`; it can never read or write memory that it should not.
std::string format(std::string_view pattern, const auto&... arguments) {
    return formatArguments(pattern, {arguments...});
}

/// Joins texts, flags and numbers, the numbers written as by `numberToText`.
std::string concat(const auto&... arguments) {
    return concatArguments({arguments...});
}

/// A whole number without fraction or exponent, any other with up to 14 significant digits.
std::string numberToText(double number);

/// The finite number that the whole of `text` spells, blanks around it aside.
std::optional<double> textToNumber(std::string_view text);

}  // namespace kw
