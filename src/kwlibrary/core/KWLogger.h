#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

inline constexpr std::string_view kLoggerInfo = "LoggerInfo";
inline constexpr std::string_view kLoggerDebug = kLoggerInfo;
inline constexpr std::string_view kLoggerWarning = "LoggerWarning";
inline constexpr std::string_view kLoggerError = "LoggerError";
inline constexpr std::string_view kLoggerCritical = "LoggerCritical";

/// In any build: prints each value up to the first nothing, after the label and its position. Those
/// that are not tables are also appended to "log.txt".
void customPrint(std::string_view label, const std::vector<Value>& values);

/// The levelled log. It does nothing unless `configKW().debug` is set.
namespace KWLogger {

inline constexpr std::string_view kModulePath = "kwlibrary.KWLogger";

/// Something other than a level in the first place is logged alone, as information.
void logValues(const Value& level, const std::vector<Value>& values);

void log(const Value& level, const auto&... values) {
    logValues(level, {Value(values)...});
}
void info(const auto&... values) {
    log(kLoggerInfo, values...);
}
void warning(const auto&... values) {
    log(kLoggerWarning, values...);
}
void error(const auto&... values) {
    log(kLoggerError, values...);
}

}  // namespace KWLogger

}  // namespace kw
