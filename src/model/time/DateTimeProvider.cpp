/*
 * Supplies local time, UTC and local-to-UTC conversion through three replaceable functions held in
 * one process-wide set. The first access fills the set from the system clock and zone; later calls
 * can swap one function or all three, or restore the defaults. Clock times count milliseconds and
 * DateTime counts ticks, so the helpers scale and shift by the Unix epoch.
 */
#include "model/time/DateTimeProvider.h"

#include "engine/io/SystemTimeZone.h"

#include <memory>

namespace brindle
{
namespace
{

using namespace std::chrono;

DateTime Local(const ITimeZone& zone, UtcTime utc)
{
    // The zone's offset is already in this count: in a UTC+1 zone, 1,000 ms after the epoch
    // becomes 3,601,000.
    const LocalTime local = ToLocalTime(zone, utc);
    return {local.time_since_epoch().count() * Dates::TicksPerMillisecond + DateTime::UnixEpochTicks,
            DateTimeKind::Local};
}

DateTime Universal(const ITimeZone& zone, DateTime value)
{
    // Any kind other than Utc is read as local time.
    if (value.Kind == DateTimeKind::Utc)
        return value;
    // Integer division drops the ticks below a whole millisecond.
    const LocalTime local{milliseconds((value.Ticks - DateTime::UnixEpochTicks) / Dates::TicksPerMillisecond)};
    return DateTimeProvider::FromClock(ToUtcTime(zone, local));
}

struct Slots
{
    DateTimeProvider::NowFunc Now;
    DateTimeProvider::NowFunc UtcNow;
    DateTimeProvider::ToUniversalFunc ToUniversal;
};

void SetDefaults(Slots& slots)
{
    // The zone is read once, as the machine's zone was when the clock was first asked.
    auto zone = std::make_shared<SystemTimeZone>();
    // Both zone lambdas share ownership, so the zone lives while either slot keeps its default.
    slots.Now = [zone] { return Local(*zone, SystemClock().Now()); };
    slots.UtcNow = [] { return DateTimeProvider::FromClock(SystemClock().Now()); };
    slots.ToUniversal = [zone](DateTime value) { return Universal(*zone, value); };
}

Slots& TheSlots()
{
    static Slots slots = [] {
        Slots made;
        SetDefaults(made);
        return made;
    }();
    return slots;
}

} // namespace

DateTime DateTimeProvider::FromClock(UtcTime time)
{
    return {time.time_since_epoch().count() * Dates::TicksPerMillisecond + DateTime::UnixEpochTicks, DateTimeKind::Utc};
}

UtcTime DateTimeProvider::ToClock(DateTime dateTime)
{
    return UtcTime(milliseconds((dateTime.Ticks - DateTime::UnixEpochTicks) / Dates::TicksPerMillisecond));
}

DateTime DateTimeProvider::Now()
{
    return TheSlots().Now();
}

DateTime DateTimeProvider::UtcNow()
{
    return TheSlots().UtcNow();
}

DateTime DateTimeProvider::ToUniversalTime(DateTime dateTime)
{
    return TheSlots().ToUniversal(dateTime);
}

void DateTimeProvider::SetNow(NowFunc dateTimeNowFunc)
{
    TheSlots().Now = std::move(dateTimeNowFunc);
}

void DateTimeProvider::SetUtcNow(NowFunc dateTimeUtcNowFunc)
{
    TheSlots().UtcNow = std::move(dateTimeUtcNowFunc);
}

void DateTimeProvider::SetToUniversalDatetimeFunc(ToUniversalFunc toUniversalTimeFunc)
{
    TheSlots().ToUniversal = std::move(toUniversalTimeFunc);
}

void DateTimeProvider::Use(const IClock& clock, const ITimeZone& zone)
{
    // The lambdas keep references, so clock and zone must outlive their use in the slots.
    Slots& slots = TheSlots();
    slots.Now = [&clock, &zone] { return Local(zone, clock.Now()); };
    slots.UtcNow = [&clock] { return DateTimeProvider::FromClock(clock.Now()); };
    slots.ToUniversal = [&zone](DateTime value) { return Universal(zone, value); };
}

void DateTimeProvider::UseWithOffset(const IClock& clock, const ITimeZone& zone, TimeSpan offset)
{
    Slots& slots = TheSlots();
    slots.Now = [&clock, &zone, offset] {
        DateTime local = Local(zone, clock.Now());
        local.Ticks += offset.Ticks;
        return local;
    };
    slots.UtcNow = [&clock, offset] {
        DateTime utc = DateTimeProvider::FromClock(clock.Now());
        utc.Ticks += offset.Ticks;
        return utc;
    };
    // No offset here, as the value already carries it: with one hour at 10:00 UTC in a UTC+2 zone,
    // Now gives 13:00, which converts to 11:00, matching UtcNow.
    slots.ToUniversal = [&zone](DateTime value) { return Universal(zone, value); };
}

void DateTimeProvider::Reset()
{
    SetDefaults(TheSlots());
}

} // namespace brindle
