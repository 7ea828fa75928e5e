/*
 * Turns arguments into text and text back into numbers. `tryFormat` copies plain text, lets
 * `leadingDirective` cut out one directive at a time, and has `fillDirective` convert the next
 * argument to the type its conversion letter calls for before fmt prints it. A misfit travels up
 * as an empty optional and becomes an `Error` only in `formatArguments`.
 */
#include "platform/base/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Ascii.h"
#include "platform/base/Error.h"

namespace kw {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerConversions = "diouxX";
constexpr std::string_view kFloatConversions = "eEfgG";

/// Of a width or a precision, so that no pattern can ask for a huge text.
constexpr std::size_t kMaxFieldDigits = 2;
// 2^63, the first double too large for `long long`. Converting it or anything beyond would be
// undefined behaviour.
constexpr double kIntegerLimit = 0x1p63;

std::string toText(const FormatArgument& argument) {
    if (auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
    if (auto* integer = std::get_if<long long>(&argument.value)) return std::to_string(*integer);
    return numberToText(std::get<double>(argument.value));
}

// Text counts as a number if all of it spells one, so "%d" accepts "42" but not "42 apples".
std::optional<double> toNumber(const FormatArgument& argument) {
    if (auto* text = std::get_if<std::string_view>(&argument.value)) return textToNumber(*text);
    if (auto* whole = std::get_if<long long>(&argument.value)) return static_cast<double>(*whole);
    return std::get<double>(argument.value);
}

std::optional<long long> toInteger(const FormatArgument& argument) {
    if (auto* integer = std::get_if<long long>(&argument.value)) return *integer;
    const auto number = toNumber(argument);
    // The negated comparison also turns away NaN, for which every ordering test is false. The cast
    // below then cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!number || !(std::abs(*number) < kIntegerLimit)) return std::nullopt;
    return static_cast<long long>(*number);
}

/// The directive with which `pattern` starts, from its percent sign to its conversion letter.
std::optional<std::string_view> leadingDirective(std::string_view pattern) {
    std::size_t end = 1;
    const auto skip = [&](std::string_view characters) {
        const std::size_t start = end;
        // The search gives `npos` when the rest of the pattern matches, so the end is clamped to
        // the pattern's size.
        end = std::min(pattern.find_first_not_of(characters, start), pattern.size());
        return end - start;
    };
    skip(kFlags);
    // Zeros in front were already taken as flags, so "%005d" has a one-digit width, while "%100d"
    // has three digits and is refused.
    if (skip(kDigits) > kMaxFieldDigits) return std::nullopt;
    if (end < pattern.size() && pattern[end] == '.') {
        ++end;
        if (skip(kDigits) > kMaxFieldDigits) return std::nullopt;
    }
    if (end == pattern.size()) return std::nullopt;
    // In "%5.1f" the width ends at index 2 and the precision at index 4, where the "f" stands, so
    // five characters are returned. Whether that last one is a known conversion is left to
    // `fillDirective`.
    return pattern.substr(0, end + 1);
}

std::optional<std::string> fillDirective(std::string_view directive,
                                         const FormatArgument& argument) try {
    const char conversion = directive.back();
    if (conversion == 's') return fmt::sprintf(directive, toText(argument));
    if (conversion == 'c') {
        if (auto code = toInteger(argument)) return fmt::sprintf(directive, char(*code));
    } else if (kIntegerConversions.find(conversion) != std::string_view::npos) {
        if (auto integer = toInteger(argument)) return fmt::sprintf(directive, *integer);
    } else if (kFloatConversions.find(conversion) != std::string_view::npos) {
        if (auto number = toNumber(argument)) return fmt::sprintf(directive, *number);
    }
    return std::nullopt;
} catch (const fmt::format_error&) {
    // Combinations that fmt itself rejects count as a misfit too, like an unknown letter.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> tryFormat(std::string_view pattern, FormatArguments arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    while (true) {
        const std::size_t percent = pattern.find('%');
        result += pattern.substr(0, percent);
        if (percent == std::string_view::npos) return result;

        const auto directive = leadingDirective(pattern.substr(percent));
        if (!directive) return std::nullopt;
        // Drops the text before the directive along with it, so the next search starts right
        // behind. `directive` still views the caller's characters and stays valid.
        pattern.remove_prefix(percent + directive->size());
        if (*directive == "%%") {
            result += '%';
            continue;
        }
        if (next == arguments.end()) return std::nullopt;
        const auto filled = fillDirective(*directive, *next++);
        if (!filled) return std::nullopt;
        result += *filled;
    }
}

std::string formatArguments(std::string_view pattern, FormatArguments arguments) {
    auto result = tryFormat(pattern, arguments);
    if (!result) fail(concat("The pattern \"", pattern, "\" does not fit its arguments"));
    return std::move(*result);
}

std::string concatArguments(FormatArguments arguments) {
    std::string result;
    for (const FormatArgument& argument : arguments) {
        result += toText(argument);
    }
    return result;
}

std::string numberToText(double number) {
    // Without this, a NaN would reach fmt, which writes a sign for a negative one.
    if (std::isnan(number)) return "nan";
    if (number != std::trunc(number)) return fmt::format("{:.14g}", number);
    if (std::abs(number) < kIntegerLimit) return std::to_string(static_cast<long long>(number));
    // Whole numbers from 2^63 up are written in full, 1e20 as a 1 with twenty zeros. Infinity
    // equals its own truncation and also ends here, as "inf".
    return fmt::format("{:.0f}", number);
}

std::optional<double> textToNumber(std::string_view text) {
    text = ascii::trim(text);
    // `from_chars` takes neither a plus nor a "0x", so both are removed by hand and the sign is
    // put back at the end: " -0x1F " gives -31.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    // `from_chars` would accept a minus of its own, and "--5" would become 5.
    if (text.empty() || text.starts_with('-')) return std::nullopt;

    double number = 0;
    const char* end = text.data() + text.size();
    const auto notation = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const auto read = std::from_chars(text.data(), end, number, notation);
    // Leftover characters refuse "12abc", and the finite test refuses "inf" and "nan", which
    // `from_chars` can read.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return negative ? -number : number;
}

}  // namespace kw
