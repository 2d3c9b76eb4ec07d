/*
 * Reports the previous wall time once the gap since it reaches two seconds.
 */
#include "engine/host/AwayDetector.h"

namespace brindle
{

std::optional<UtcTime> AwayDetector::Check(UtcTime wall)
{
    const auto last = _last;
    _last = wall;
    if (!last || wall - *last < Threshold)
        return std::nullopt;
    return last;
}

} // namespace brindle
