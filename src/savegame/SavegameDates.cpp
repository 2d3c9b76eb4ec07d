/*
 * Converts between savegame dates, counted in ticks from the start of year 1, and their text form,
 * using the engine's millisecond clock types to ask a zone for its offset. Formatting and parsing
 * mirror each other: the same day shift to the 1970 epoch, the same seven-digit fraction and the
 * same three suffixes. Their failures differ, as the formatter throws while the parser returns
 * nothing. Full ticks are kept in the arithmetic, and only the offset lookups round to
 * milliseconds.
 */
#include "savegame/SavegameDates.h"

#include "engine/core/TextScan.h"
#include "engine/io/SystemTimeZone.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace brindle
{
namespace
{

constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;

// Drops what is finer than a millisecond, which is harmless because the result serves only to look
// up an offset.
LocalTime ToLocalClock(std::int64_t ticks)
{
    return LocalTime(std::chrono::milliseconds((ticks - DateTime::UnixEpochTicks) / TicksPerMillisecond));
}

std::int64_t TicksOf(std::chrono::milliseconds sinceEpoch)
{
    return sinceEpoch.count() * TicksPerMillisecond + DateTime::UnixEpochTicks;
}

// The offset of the zone's local clock from UTC, in ticks, while it shows the local date.
std::int64_t OffsetShownAt(const ITimeZone& zone, std::int64_t localTicks)
{
    // The zone answers for UTC moments, so the local reading is first turned into one.
    const UtcTime utc = ToUtcTime(zone, ToLocalClock(localTicks));
    return std::chrono::duration_cast<std::chrono::milliseconds>(zone.UtcOffset(utc)).count() * TicksPerMillisecond;
}

// The local date of the zone at a moment in UTC.
std::int64_t LocalTicksAt(const ITimeZone& zone, std::int64_t utcTicks)
{
    const UtcTime utc(std::chrono::milliseconds((utcTicks - DateTime::UnixEpochTicks) / TicksPerMillisecond));
    // Adds the offset to the original ticks instead of converting the rounded moment back, so the
    // last four fraction digits survive.
    return utcTicks +
           std::chrono::duration_cast<std::chrono::milliseconds>(zone.UtcOffset(utc)).count() * TicksPerMillisecond;
}

} // namespace

DateTime ToDateTime(UtcTime time)
{
    return DateTime{TicksOf(time.time_since_epoch()), DateTimeKind::Utc};
}

std::string FormatSavegameDate(DateTime date, const ITimeZone* zone)
{
    using namespace std::chrono;
    if (date.Ticks < 0 || date.Ticks > DateTime::MaxTicks)
        throw std::out_of_range(fmt::format("A date of {} ticks lies outside the years 1 to 9999", date.Ticks));
    const std::int64_t days = date.Ticks / DateTime::TicksPerDay;
    std::int64_t rest = date.Ticks % DateTime::TicksPerDay;
    // Ticks count days from year 1 and sys_days from 1970, so the difference is subtracted: tick 0
    // becomes day -719162, which is 0001-01-01.
    const year_month_day calendar{sys_days{} +
                                  std::chrono::days(days - DateTime::UnixEpochTicks / DateTime::TicksPerDay)};
    const std::int64_t hours = rest / (60 * TicksPerMinute);
    rest %= 60 * TicksPerMinute;
    const std::int64_t minutes = rest / TicksPerMinute;
    rest %= TicksPerMinute;
    const std::int64_t seconds = rest / DateTime::TicksPerSecond;
    std::int64_t fraction = rest % DateTime::TicksPerSecond;

    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(calendar.year()),
                                   unsigned(calendar.month()), unsigned(calendar.day()), hours, minutes, seconds);
    if (fraction > 0)
    {
        // Seven digits are one tick. For 2,500,000 ticks the loop strips five zeros, leaving 25
        // with two digits, or ".25"; for 500 it leaves 5 with five digits, and the zero padding
        // gives ".00005". The loop ends because the fraction is above zero.
        int digits = 7;
        while (fraction % 10 == 0)
        {
            fraction /= 10;
            --digits;
        }
        text += fmt::format(".{:0{}}", fraction, digits);
    }
    switch (date.Kind)
    {
    case DateTimeKind::Utc: text += 'Z'; break;
    case DateTimeKind::Unspecified: break;
    case DateTimeKind::Local:
    {
        if (!zone)
            throw std::logic_error("A local date cannot be written without a time zone");
        const std::int64_t offset = OffsetShownAt(*zone, date.Ticks) / TicksPerMinute;
        // The sign is written apart from the size, since an offset of -30 minutes has zero hours
        // and would otherwise lose its minus: it becomes "-00:30".
        const std::int64_t size = offset < 0 ? -offset : offset;
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', size / 60, size % 60);
        break;
    }
    }
    return text;
}

std::optional<DateTime> ParseSavegameDate(std::string_view text, const ITimeZone* zone)
{
    using namespace std::chrono;
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Each piece moves the cursor on, and the chain stops at the first that does not fit, so the
    // order of the calls is the format itself.
    if (!scan::ReadDigits(text, at, 4, y) || !scan::Expect(text, at, '-') || !scan::ReadDigits(text, at, 2, mo) ||
        !scan::Expect(text, at, '-') || !scan::ReadDigits(text, at, 2, d) || !scan::Expect(text, at, 'T') ||
        !scan::ReadDigits(text, at, 2, h) || !scan::Expect(text, at, ':') || !scan::ReadDigits(text, at, 2, mi) ||
        !scan::Expect(text, at, ':') || !scan::ReadDigits(text, at, 2, s))
        return std::nullopt;
    const year_month_day calendar{year(y), month(unsigned(mo)), day(unsigned(d))};
    // Refuses impossible days such as 30 February before sys_days is asked to convert them. A leap
    // second, :60, is refused too.
    if (y < 1 || !calendar.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.')
    {
        ++at;
        int digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        {
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (++digits > 7)
                return std::nullopt;
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0)
            return std::nullopt;
        // Scales to ticks: ".25" has read 25 with two digits, and five more factors of ten give
        // 2,500,000.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    const std::int64_t days =
        (sys_days(calendar) - sys_days{}).count() + DateTime::UnixEpochTicks / DateTime::TicksPerDay;
    const std::int64_t ticks =
        days * DateTime::TicksPerDay + ((h * 60 + mi) * 60 + s) * DateTime::TicksPerSecond + fraction;

    if (at == text.size())
        return DateTime{ticks, DateTimeKind::Unspecified};
    if (text[at] == 'Z' && at + 1 == text.size())
        return DateTime{ticks, DateTimeKind::Utc};
    // There is at least one character left, because the end of the text was handled above. A "Z"
    // with more text behind it also lands here and fails the sign test.
    const char sign = text[at++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !scan::ReadDigits(text, at, 2, offsetHours) || !scan::Expect(text, at, ':') ||
        !scan::ReadDigits(text, at, 2, offsetMinutes) || at != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // Only texts with an offset need the zone; the other two forms have already returned.
    if (!zone)
        return std::nullopt;
    // Subtracting the written offset gives UTC, and the zone's own offset then gives the local
    // reading: "12:00:00+01:00" is 11:00 UTC and reads 13:00 in a zone at +02:00. The written
    // offset itself is not kept.
    const std::int64_t offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes) * TicksPerMinute;
    const std::int64_t local = LocalTicksAt(*zone, ticks - offset);
    // The shift can push a date at either edge out of range, as with 0001-01-01T00:00:00+01:00
    // read in a UTC zone.
    if (local < 0 || local > DateTime::MaxTicks)
        return std::nullopt;
    return DateTime{local, DateTimeKind::Local};
}

} // namespace brindle
