/*
 * Checks conversion between seconds and local dates, with summer time and out of range input.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/time/Calendar.h"
#include "support/platform/ScopedVariable.h"

namespace kw::test {
namespace {

constexpr double kHour = 3600;

TEST(Calendar, FollowsThePlayersZoneAndItsSummerTime) {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    const double noonUtc = 1781524800;
    // Noon UTC is 14:00 in summer, and weekdays count from Sunday as 1.
    const LocalDate monday = {2026, 6, 15, 14, 0, 0, 2, 166};
    EXPECT_EQ(toLocalDate(noonUtc + 0.9), monday);
    EXPECT_EQ(toWallSeconds(monday), noonUtc);
    // Clocks go forward on 29 March 2026, so that day lacks an hour.
    EXPECT_EQ(toWallSeconds({2026, 3, 30}) - toWallSeconds({2026, 3, 29}), 23 * kHour);
}

TEST(Calendar, CarriesOverAndSurvivesAbsurdTimes) {
    // Month 14 is February 2028, which has 29 days.
    EXPECT_EQ(toWallSeconds({2027, 14, 30}), toWallSeconds({2028, 3, 1}));
    EXPECT_GT(toLocalDate(1e300).year, 9999);
    EXPECT_LT(toLocalDate(-1e300).year, 0);
}

}  // namespace
}  // namespace kw::test
