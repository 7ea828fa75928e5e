#include "platform/time/Calendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kw {

namespace {

constexpr int kFirstCalendarYear = 1900;
/// Saved times can be anything; this many seconds either way still fit the calendar's fields.
constexpr double kFarthestSeconds = 1e13;

}  // namespace

LocalDate toLocalDate(double wallSeconds) {
    const auto seconds = static_cast<std::time_t>(
        std::floor(std::clamp(wallSeconds, -kFarthestSeconds, kFarthestSeconds)));
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + kFirstCalendarYear,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .weekday = local.tm_wday + 1,
            .dayOfYear = local.tm_yday + 1};
}

double toWallSeconds(const LocalDate& date) {
    std::tm local{};
    local.tm_year = date.year - kFirstCalendarYear;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local));
}

}  // namespace kw
