#pragma once

#include "engine/core/Clock.h"
#include "model/DateTime.h"
#include "model/time/Dates.h"

#include <functional>

namespace brindle
{

// The game's one clock. Everything that needs the time of day asks it, never the system, so that a debug offset or
// a repeatable run moves every date together: timers with end dates, offline earnings, events, offers, savegames.
// UtcNow is the time of everything stored or compared across runs; Now serves the local calendar.
class DateTimeProvider
{
public:
    using NowFunc = std::function<DateTime()>;
    using ToUniversalFunc = std::function<DateTime(DateTime)>;

    static DateTime Now();
    static DateTime UtcNow();
    // A UTC value comes back unchanged; a local or unspecified one is read as the device's local time.
    static DateTime ToUniversalTime(DateTime dateTime);

    static void SetNow(NowFunc dateTimeNowFunc);
    static void SetUtcNow(NowFunc dateTimeUtcNowFunc);
    static void SetToUniversalDatetimeFunc(ToUniversalFunc toUniversalTimeFunc);

    // Reads the engine's clock and zone from now on. They must outlive the use, or be followed by Reset.
    static void Use(const IClock& clock, const ITimeZone& zone);
    // Reads the engine's clock and zone moved on by the offset, which may be negative: the debug options' shifted
    // clock. The offset is fixed in the functions now.
    static void UseWithOffset(const IClock& clock, const ITimeZone& zone, TimeSpan offset);
    // Back to the machine's clock and zone.
    static void Reset();

    // Between the engine's clock readings and date-time ticks.
    static DateTime FromClock(UtcTime time);
    static UtcTime ToClock(DateTime dateTime);
};

} // namespace brindle
