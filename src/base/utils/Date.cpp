/*
 * Writes a moment as local time after a pattern. `formatDate` splits the timestamp into whole
 * seconds and milliseconds, has the system break the seconds into calendar fields, then consumes
 * the pattern run by run, a run being one character repeated. Runs outside quotes go to
 * `formatField`, which takes its names from `strftime` and so from the program's current locale.
 */
#include "base/utils/Date.h"

#include "base/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qm {
namespace {

/// Keeps a nonsensical time within what the calendar functions accept: about 270,000 years, in milliseconds.
constexpr double LATEST_TIME = 8.64e15;

std::string calendarName(const char* conversion, const std::tm& time) {
    char name[64];
    // `strftime` answers 0 for a name that does not fit, which gives an empty text.
    return {name, std::strftime(name, sizeof name, conversion, &time)};
}

/// The text of `letter` written `count` times.
std::string formatField(char letter, unsigned count, const std::tm& time, int milliseconds) {
    const auto number = [count](int value) { return StringUtils::prefixDigits(value, count); };
    switch (letter) {
    case 'y':
        return number(count == 2 ? time.tm_year % 100 : time.tm_year + 1900);
    case 'M':
        return count <= 2 ? number(time.tm_mon + 1) : calendarName(count == 3 ? "%b" : "%B", time);
    case 'd':
        return number(time.tm_mday);
    case 'E':
        return calendarName(count <= 3 ? "%a" : "%A", time);
    case 'H':
        return number(time.tm_hour);
    case 'h':
        // Hours 0, 12 and 13 give 12, 12 and 1.
        return number((time.tm_hour + 11) % 12 + 1);
    case 'm':
        return number(time.tm_min);
    case 's':
        return number(time.tm_sec);
    case 'S':
        // These are decimals of a second, cut and not rounded: 450 ms give "4" for S and "4500"
        // for SSSS.
        return (StringUtils::prefixDigits(milliseconds, 3) + std::string(count, '0')).substr(0, count);
    case 'a':
        return calendarName("%p", time);
    default:
        return std::string(count, letter);
    }
}

} // namespace

std::string formatDate(Date date, std::string_view format) {
    // NaN fails the comparison too and becomes 0, like a time out of bounds.
    const double timestamp = std::abs(date.time) <= LATEST_TIME ? date.time : 0;
    // Rounding down keeps the milliseconds from turning negative before 1970: -1 gives second -1
    // and 999 ms.
    const double wholeSeconds = std::floor(timestamp / 1000);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    const auto milliseconds = static_cast<int>(timestamp - wholeSeconds * 1000);
    std::tm time{};
    localtime_r(&seconds, &time);

    std::string text;
    bool quoted = false;
    while (!format.empty()) {
        const char letter = format.front();
        // For a run that reaches the pattern's end the search answers `npos`, hence the minimum.
        const auto count = static_cast<unsigned>(std::min(format.find_first_not_of(letter), format.size()));
        format.remove_prefix(count);
        if (letter == '\'') {
            text.append(count / 2, letter); // Two quotes stand for one.
            // An odd number of quotes opens or closes quoted text: 'o''clock' gives o'clock.
            quoted ^= count % 2 == 1;
        } else {
            text += quoted ? std::string(count, letter) : formatField(letter, count, time, milliseconds);
        }
    }
    return text;
}

} // namespace qm
