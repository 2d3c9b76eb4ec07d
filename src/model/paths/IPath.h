#pragma once

#include "model/paths/EvalPoint.h"

namespace brindle
{

// Something that can be followed: turns a distance travelled, or a fraction of the whole, into a pose.
// Paths never change once built, so movers share them.
class IPath
{
public:
    virtual ~IPath() = default;

    // 0 is the start and 1 the end.
    virtual EvalPoint Evaluate01(float t) const = 0;
    // In world units along the path.
    virtual EvalPoint EvaluateDistance(float distance) const = 0;
    virtual float Length() const = 0;
};

} // namespace brindle
