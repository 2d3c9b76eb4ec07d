#include "engine/io/SystemTimeZone.h"

#include <ctime>

namespace brindle
{

SystemTimeZone::SystemTimeZone()
{
    // The C library reads TZ once per process unless asked again.
    tzset();
}

std::chrono::seconds SystemTimeZone::UtcOffset(UtcTime at) const
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm fields{};
    if (!localtime_r(&seconds, &fields))
        return {};
    return std::chrono::seconds(fields.tm_gmtoff);
}

LocalTime ToLocalTime(const ITimeZone& zone, UtcTime at)
{
    return LocalTime((at + zone.UtcOffset(at)).time_since_epoch());
}

UtcTime ToUtcTime(const ITimeZone& zone, LocalTime local)
{
    const UtcTime asIfUtc(local.time_since_epoch());
    // Both offsets in force within a day of the reading; a zone changes its offset at most once in that span.
    const auto before = zone.UtcOffset(asIfUtc - std::chrono::days(1));
    const auto after = zone.UtcOffset(asIfUtc + std::chrono::days(1));
    const UtcTime withBefore = asIfUtc - before;
    const UtcTime withAfter = asIfUtc - after;
    const bool beforeHolds = zone.UtcOffset(withBefore) == before;
    const bool afterHolds = zone.UtcOffset(withAfter) == after;
    if (beforeHolds && afterHolds)
        return std::min(withBefore, withAfter);
    if (afterHolds)
        return withAfter;
    return withBefore;
}

} // namespace brindle
