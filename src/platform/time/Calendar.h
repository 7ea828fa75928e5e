#pragma once

namespace kw {

/// A moment in the player's time zone.
struct LocalDate {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;    ///< 1 is Sunday. Ignored by `toWallSeconds`.
    int dayOfYear = 1;  ///< From 1. Ignored by `toWallSeconds`.

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

LocalDate toLocalDate(double wallSeconds);

/// Fields beyond their range carry over: the 32nd of January is the 1st of February.
double toWallSeconds(const LocalDate& date);

bool isDaylightSaving(double wallSeconds);

/// The same two conversions for a player in UTC.
LocalDate toUtcDate(double wallSeconds);
double utcToWallSeconds(const LocalDate& date);

}  // namespace kw
