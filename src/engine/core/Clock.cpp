/*
 * Reads the system clock, moves a hand-driven one, and converts UTC times to and from text.
 * Parsing moves one index from left to right, checks the date and time of day once the whole text
 * is consumed, and writes the result only on success.
 */
#include "engine/core/Clock.h"

#include "engine/core/TextScan.h"

#include <fmt/format.h>

#include <cmath>

namespace brindle
{

UtcTime SystemClock::Now() const
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void ManualClock::Advance(double seconds)
{
    // A NaN or infinity would otherwise stay in _carry and spoil every later call.
    if (!std::isfinite(seconds))
        return;
    // Two calls with 0.0625 seconds show the carry: 62.5 ms moves the clock by 62 and keeps 0.5,
    // then 63.0 moves it by 63. Truncation is toward zero, so going backwards leaves a negative
    // carry.
    const double milliseconds = seconds * 1000.0 + _carry;
    const double whole = std::trunc(milliseconds);
    _carry = milliseconds - whole;
    _now += std::chrono::milliseconds(std::int64_t(whole));
}

bool ParseUtcTime(std::string_view text, UtcTime& result)
{
    using namespace std::chrono;
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!scan::ReadDigits(text, at, 4, y) || !scan::Expect(text, at, '-') || !scan::ReadDigits(text, at, 2, mo) ||
        !scan::Expect(text, at, '-') || !scan::ReadDigits(text, at, 2, d))
        return false;
    if (at >= text.size() || (text[at] != 'T' && text[at] != 't' && text[at] != ' '))
        return false;
    ++at;
    if (!scan::ReadDigits(text, at, 2, h) || !scan::Expect(text, at, ':') || !scan::ReadDigits(text, at, 2, mi) ||
        !scan::Expect(text, at, ':') || !scan::ReadDigits(text, at, 2, s))
        return false;
    int millis = 0;
    if (at < text.size() && text[at] == '.')
    {
        ++at;
        int scale = 100, digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        {
            // ".25" gives 2 * 100 + 5 * 10 = 250. From the fourth digit on the scale is 0, so
            // further digits are accepted but dropped.
            millis += (text[at++] - '0') * scale;
            scale /= 10;
            ++digits;
        }
        if (digits == 0)
            return false;
    }
    int offsetMinutes = 0;
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z'))
        ++at;
    else if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    {
        const int sign = text[at++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!scan::ReadDigits(text, at, 2, oh) || !scan::Expect(text, at, ':') || !scan::ReadDigits(text, at, 2, om))
            return false;
        offsetMinutes = sign * (oh * 60 + om);
    }
    else
        return false;
    if (at != text.size())
        return false;
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
        return false;
    // The offset is subtracted to get back to UTC: 12:00 at +02:00 is 10:00Z.
    result = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(millis) - minutes(offsetMinutes);
    return true;
}

std::string FormatUtcTime(UtcTime time)
{
    using namespace std::chrono;
    // Rounds down, not toward zero, so the time of day is never negative: 1 ms before 1970 gives
    // 1969-12-31 and 23:59:59.999.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (const auto millis = clock.subseconds().count())
        text += fmt::format(".{:03}", millis);
    return text + "Z";
}

} // namespace brindle
