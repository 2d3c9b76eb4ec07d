#pragma once

#include "engine/core/Clock.h"

#include <chrono>

namespace brindle
{

// The machine's zone as the C library sees it: the TZ variable, else the system's setting. TZ is read when one is made.
class SystemTimeZone final : public ITimeZone
{
public:
    SystemTimeZone();
    std::chrono::seconds UtcOffset(UtcTime at) const override;
};

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// What local clocks of the zone show at that moment.
LocalTime ToLocalTime(const ITimeZone& zone, UtcTime at);
// The moment at which local clocks of the zone show `local`. Of a reading shown twice (clocks going back) the earlier
// moment; a reading that is skipped (clocks going forward) counts with the offset from before the change.
UtcTime ToUtcTime(const ITimeZone& zone, LocalTime local);

} // namespace brindle
