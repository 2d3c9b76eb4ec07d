#include "model/time/Dates.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brindle::Dates
{
namespace
{

// A count of some unit as whole milliseconds, halves away from zero, in ticks. Refuses what no span can hold rather
// than let the conversion to an integer go wrong.
std::int64_t MillisecondTicks(double amount, double millisecondsPerUnit)
{
    const double milliseconds = std::round(amount * millisecondsPerUnit);
    constexpr double limit = double(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    if (!(std::abs(milliseconds) < limit))
        throw std::out_of_range("A time span is out of range");
    return std::int64_t(milliseconds) * TicksPerMillisecond;
}

} // namespace

TimeSpan FromSeconds(double seconds)
{
    return {MillisecondTicks(seconds, 1000.0)};
}

DateTime AddDays(DateTime date, double days)
{
    return AddTicks(date, MillisecondTicks(days, 86'400'000.0));
}

DateTime AddSeconds(DateTime date, double seconds)
{
    return AddTicks(date, MillisecondTicks(seconds, 1000.0));
}

} // namespace brindle::Dates
