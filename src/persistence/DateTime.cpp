/*
 * Fills a date and time from the local clock's text and formats them through a pattern. Get_String
 * splits the pattern into runs of one repeated character and has Field render each run of Y, M, D,
 * H, N or S; WeekDay supplies the index used for day names.
 */
#include "persistence/DateTime.h"

#include <cstdlib>

#include "media/LocalDate.h"

namespace {

// Indexed by Month - 1; the day tables are indexed by WeekDay().
const char* const SHORT_MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const LONG_MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const SHORT_DAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const LONG_DAYS[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Left-padded with "0" to `width`; a longer number keeps only its rightmost digits.
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) return std::string(width - text.size(), '0') + text;
    // Digits(7, 2) gives "07" and Digits(2024, 2) gives "24".
    return text.substr(text.size() - width);
}

// A name from a table, or "" for a value outside it (a TDateTime that was never set).
std::string Name(const char* const* table, int count, int index) {
    return index >= 0 && index < count ? table[index] : "";
}

std::string Field(char letter, std::size_t length, const TDateTime& value) {
    switch (letter) {
        case 'Y':
            // Only YY and YYYY are supported; any other length yields "".
            if (length == 2) return Digits(value.Year, 2);
            if (length == 4) return Digits(value.Year, 4);
            return "";
        case 'M':
            if (length == 1) return std::to_string(value.Month);
            if (length == 2) return Digits(value.Month, 2);
            if (length == 3) return Name(SHORT_MONTHS, 12, value.Month - 1);
            if (length == 4) return Name(LONG_MONTHS, 12, value.Month - 1);
            return "";
        case 'D':
            if (length == 1) return std::to_string(value.Day);
            if (length == 2) return Digits(value.Day, 2);
            if (length == 3) return Name(SHORT_DAYS, 7, value.WeekDay());
            if (length == 4) return Name(LONG_DAYS, 7, value.WeekDay());
            return "";
    }
    // Only H, N and S reach this point, because Get_String calls Field for just these six letters.
    const int number = letter == 'H' ? value.Hour : letter == 'N' ? value.Minute : value.Second;
    if (length == 1) return std::to_string(number);
    if (length == 2) return Digits(number, 2);
    return "";
}

}  // namespace

void TDateTime::Set_DateCurrent() {
    // The clock's text is "DD Mon YYYY".
    const std::string date = CurrentDate();
    Day = std::atoi(date.substr(0, 2).c_str());
    // The year is taken from the last four characters.
    Year = std::atoi(date.substr(date.size() - 4).c_str());
    const std::string months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    // Characters 3 to 5 are the month abbreviation; they are upper-cased to match the table.
    std::string month = date.substr(3, 3);
    for (char& c : month)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The table has three letters per month, so "MAR" found at 6 gives 6 / 3 + 1 = 3.
    Month = static_cast<int>(months.find(month)) / 3 + 1;
}

void TDateTime::Set_TimeCurrent() {
    const std::string time = CurrentTime();  // "HH:MM:SS"
    Hour = std::atoi(time.substr(0, 2).c_str());
    Minute = std::atoi(time.substr(3, 2).c_str());
    Second = std::atoi(time.substr(6, 2).c_str());
}

void TDateTime::Set_DateTimeCurrent() {
    Set_DateCurrent();
    Set_TimeCurrent();
}

std::string TDateTime::Get_String(const std::string& pattern) const {
    std::string result;
    for (std::size_t start = 0; start < pattern.size();) {
        std::size_t end = start + 1;
        while (end < pattern.size() && pattern[end] == pattern[start]) ++end;
        const char letter = pattern[start];
        const std::size_t length = end - start;
        const bool field = letter == 'Y' || letter == 'M' || letter == 'D' || letter == 'H' ||
                           letter == 'N' || letter == 'S';
        // Other runs are copied unchanged: "HH:NN" gives the hour digits, ":" and the minute
        // digits.
        result += field ? Field(letter, length, *this) : pattern.substr(start, length);
        start = end;
    }
    return result;
}

int TDateTime::WeekDay() const {
    int m = Month, y = Year;
    // January and February count as months 13 and 14 of the year before.
    if (Month <= 2) {
        m = Month + 12;
        y = Year - 1;
    }
    const int day = (Day + (13 * m - 27) / 5 + y + y / 4 + y / 400 - y / 100) % 7;
    // Brings a negative remainder into the range 0..6.
    return day < 0 ? day + 7 : day;  // C++ keeps the sign of a negative remainder
}
