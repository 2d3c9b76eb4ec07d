/*
 * Works out which weekly event is announced or running from the local calendar alone, with no
 * stored state. A weekday mask decides first whether there is anything to report. The Thursday
 * belonging to that week then gives the id, and a local midnight turned into universal time gives
 * the moment to count down to.
 */
#include "liveops/events/EventTimeProvider.h"

#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

namespace brindle
{
namespace
{

constexpr int Monday = 1;
constexpr int Thursday = 4;
// Bit 0 is Sunday.
constexpr int RunningDays = 113;
constexpr int AnnouncementDays = 12;

// Thursday 10 February 2022, the day the first event started, as a calendar date: 738'195 days after 1 January 1.
constexpr std::int64_t ReferenceDayTicks = 738'195 * Dates::TicksPerDay;

// The shift binds tighter than the &, so the day's bit lands in bit 0: Friday is 5, 113 >> 5 is 3,
// and 3 & 1 is 1.
bool IsOn(int mask, DateTime date)
{
    return (mask >> Dates::DayOfWeek(date) & 1) != 0;
}

// Days are added on the civil calendar, so a daylight-saving change in between moves no midnight.
DateTime DateAfter(DateTime now, int days)
{
    return Dates::DateOf(Dates::AddTicks(now, std::int64_t(days) * Dates::TicksPerDay));
}

DateTime PreviousDate(DateTime now, int dayOfWeek)
{
    const int day = Dates::DayOfWeek(now);
    // Today counts as a match, where the formula alone would go back a whole week. Saturday to
    // Thursday gives (4 - 6 + 7) % 7 - 7 = -2 days.
    return day == dayOfWeek ? Dates::DateOf(now) : DateAfter(now, (dayOfWeek - day + 7) % 7 - 7);
}

DateTime NextDate(DateTime now, int dayOfWeek)
{
    return DateAfter(now, (dayOfWeek - Dates::DayOfWeek(now) + 7) % 7);
}

} // namespace

std::optional<int> EventTimeProvider::EventIdFromStartDay(DateTime startDay)
{
    const std::int64_t days = (Dates::DateOf(startDay).Ticks - ReferenceDayTicks) / Dates::TicksPerDay;
    // Tested in days, before the division by 7, which would round -3 up to week 0.
    if (days < 0)
        return std::nullopt;
    return int(days / 7);
}

std::optional<EventScheduleData> EventTimeProvider::CurrentAt(DateTime localNow)
{
    if (!IsOn(RunningDays, localNow))
        return std::nullopt;
    const auto id = EventIdFromStartDay(PreviousDate(localNow, Thursday));
    if (!id)
        return std::nullopt;
    return EventScheduleData{*id, DateTimeProvider::ToUniversalTime(NextDate(localNow, Monday))};
}

std::optional<EventScheduleData> EventTimeProvider::AnnouncementAt(DateTime localNow)
{
    if (!IsOn(AnnouncementDays, localNow))
        return std::nullopt;
    const DateTime startDay = NextDate(localNow, Thursday);
    const auto id = EventIdFromStartDay(startDay);
    if (!id)
        return std::nullopt;
    return EventScheduleData{*id, DateTimeProvider::ToUniversalTime(startDay)};
}

std::optional<EventScheduleData> EventTimeProvider::TryGetNextEventAnnouncementTime() const
{
    return AnnouncementAt(DateTimeProvider::Now());
}

std::optional<EventScheduleData> EventTimeProvider::TryGetCurrentEventData() const
{
    return CurrentAt(DateTimeProvider::Now());
}

std::optional<EventScheduleData> DebugEventTimeProvider::TryGetCurrentEventData() const
{
    return EventScheduleData{_eventId, Dates::AddDays(DateTimeProvider::UtcNow(), 7)};
}

} // namespace brindle
