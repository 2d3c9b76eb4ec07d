#include "model/DateTime.h"

#include <cmath>
#include <stdexcept>

namespace brindle
{
namespace
{

// A count of some unit as whole milliseconds, halves away from zero, in ticks. Refuses what no date-time can hold
// rather than let the conversion to an integer go wrong.
std::int64_t MillisecondTicks(double amount, double millisecondsPerUnit)
{
    const double milliseconds = std::round(amount * millisecondsPerUnit);
    constexpr double limit = double(INT64_MAX / TicksPerMillisecond);
    if (!(std::abs(milliseconds) < limit))
        throw std::out_of_range("A time span is out of range");
    return std::int64_t(milliseconds) * TicksPerMillisecond;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return {MillisecondTicks(seconds, 1000.0)};
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return {MillisecondTicks(milliseconds, 1.0)};
}

DateTime DateTime::AddDays(double days) const
{
    return AddTicks(MillisecondTicks(days, 86'400'000.0));
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return AddTicks(MillisecondTicks(seconds, 1000.0));
}

} // namespace brindle
