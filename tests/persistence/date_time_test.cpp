/*
 * Checks the date-time value's pattern formatter, its weekday calculation, including on a value
 * that was never set, and filling the value from the current time.
 */
#include <gtest/gtest.h>

#include "media/LocalDate.h"
#include "persistence/DateTime.h"

namespace {

// Fields that are not given default to midnight.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    TDateTime value;
    value.Year = year;
    value.Month = month;
    value.Day = day;
    value.Hour = hour;
    value.Minute = minute;
    value.Second = second;
    return value;
}

TEST(DateTime, PatternFormatter) {
    const TDateTime value = At(2023, 2, 15, 14, 3, 5);
    struct Case { const char* pattern; const char* expected; };
    // Only upper-case tokens of known lengths are replaced. Runs of other lengths (YYY, YYYYY,
    // MMMMM, DDDDD, HHH) produce nothing, lower-case letters stay as they are, and single H, N and
    // S give unpadded numbers.
    const Case cases[] = {
        {"YYYY-MM-DD HHNNSS screenshot.png", "2023-02-15 140305 screenshot.png"},
        {"DDD DDDD, D MMM MMMM M", "Wed Wednesday, 15 Feb February 2"},
        {"YY|YYY|YYYYY|MMMMM|DDDDD|HHH|y", "23||||||y"},
        {"H:N:S", "14:3:5"},
        {"yyyy mm dd hh nn ss", "yyyy mm dd hh nn ss"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(value.Get_String(c.pattern), c.expected) << c.pattern;
    // YYYY keeps the rightmost four digits and zero-pads short years, so year 7 gives "0007" and
    // YY gives "07".
    EXPECT_EQ(At(12345, 1, 1).Get_String("YYYY"), "2345");  // rightmost digits kept
    EXPECT_EQ(At(7, 1, 1).Get_String("YYYY YY"), "0007 07");
}

TEST(DateTime, WeekDay) {
    struct Case { int year, month, day, weekDay; };
    // Weekdays count from Sunday as 0: 1 January 2000 was a Saturday, so it gives 6.
    const Case cases[] = {
        {2023, 2, 15, 3}, {2000, 1, 1, 6}, {2024, 2, 29, 4}, {1999, 12, 31, 5}, {2026, 3, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.year, c.month, c.day).WeekDay(), c.weekDay) << c.year << "-" << c.month;
    // A value that was never set must not reach outside the name tables.
    const TDateTime unset = TDateTime::Create();
    EXPECT_GE(unset.WeekDay(), 0);
    EXPECT_LT(unset.WeekDay(), 7);
    EXPECT_EQ(unset.Get_String("MMM"), "");
}

TEST(DateTime, CurrentValuesComeFromTheClock) {
    TDateTime now;
    now.Set_DateTimeCurrent();
    // Formatting the current value as "DD MMM YYYY" must give the same text as CurrentDate.
    EXPECT_EQ(now.Get_String("DD MMM YYYY"), CurrentDate());
    EXPECT_GE(now.Month, 1);
    EXPECT_LE(now.Month, 12);
    EXPECT_LE(now.Hour, 23);
}

}  // namespace
