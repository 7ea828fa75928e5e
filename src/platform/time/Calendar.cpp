/*
 * Converts between seconds since 1970 and calendar fields, in local time or UTC, by way of the C
 * library's tm. The helpers toDate and toFields shift between its counting, with years from 1900
 * and months from 0, and that of LocalDate, so both time zones share them.
 */
#include "platform/time/Calendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kw {

namespace {

constexpr int kFirstCalendarYear = 1900;
/// Saved times can be anything; this many seconds either way still fit the calendar's fields.
constexpr double kFarthestSeconds = 1e13;

std::time_t toWholeSeconds(double wallSeconds) {
    // Rounding down puts -0.5 in second -1, where a plain cast would give 0. The clamp comes first
    // because casting a double that time_t cannot hold is undefined.
    return static_cast<std::time_t>(
        std::floor(std::clamp(wallSeconds, -kFarthestSeconds, kFarthestSeconds)));
}

std::tm localFields(double wallSeconds) {
    const std::time_t seconds = toWholeSeconds(wallSeconds);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

LocalDate toDate(const std::tm& fields) {
    return {.year = fields.tm_year + kFirstCalendarYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday + 1,
            .dayOfYear = fields.tm_yday + 1};
}

std::tm toFields(const LocalDate& date) {
    std::tm fields{};
    fields.tm_year = date.year - kFirstCalendarYear;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // A negative value leaves it to mktime to find out whether daylight saving applies at that
    // moment.
    fields.tm_isdst = -1;
    return fields;
}

}  // namespace

LocalDate toLocalDate(double wallSeconds) {
    return toDate(localFields(wallSeconds));
}

double toWallSeconds(const LocalDate& date) {
    std::tm fields = toFields(date);
    // mktime normalises the fields it is given, which here are a copy, and returns -1 for a time
    // that it cannot represent.
    return static_cast<double>(std::mktime(&fields));
}

bool isDaylightSaving(double wallSeconds) {
    // The field is negative when the library does not know, which counts as no.
    return localFields(wallSeconds).tm_isdst > 0;
}

LocalDate toUtcDate(double wallSeconds) {
    const std::time_t seconds = toWholeSeconds(wallSeconds);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return toDate(fields);
}

double utcToWallSeconds(const LocalDate& date) {
    std::tm fields = toFields(date);
    return static_cast<double>(timegm(&fields));
}

}  // namespace kw
