#pragma once
#include <string>

// A calendar value with a pattern formatter; the game names its screenshots with it.
struct TDateTime {
    int Year = 0;
    int Month = 0;   // 1..12
    int Day = 0;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;
    int Second = 0;

    static TDateTime Create() { return TDateTime(); }

    void Set_DateCurrent();      // date from the local clock
    void Set_TimeCurrent();      // time from the local clock
    void Set_DateTimeCurrent();  // both

    // Replaces each run of one pattern character: YY YYYY, M MM MMM MMMM, D DD DDD DDDD,
    // H HH, N NN, S SS (N is minutes). Other runs, lower-case letters included, are copied.
    std::string Get_String(const std::string& pattern) const;
    // 0 Sunday .. 6 Saturday.
    int WeekDay() const;
};
