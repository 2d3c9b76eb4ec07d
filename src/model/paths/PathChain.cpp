/*
 * Joins paths end to end, and cuts a stretch out of a path, by translating distances and leaving
 * the poses to the paths underneath. The chain keeps a running length for each entry, fillers
 * included, and searches it for the entry that holds a distance. Both types share ownership of the
 * paths they hold.
 */
#include "model/paths/PathChain.h"

#include "model/paths/LinearPath.h"

#include <algorithm>
#include <stdexcept>

namespace brindle
{

PathChain::PathChain(std::vector<std::shared_ptr<const IPath>> paths)
{
    if (paths.empty())
        throw std::invalid_argument("A path chain needs at least one path");
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        if (!paths[i])
            throw std::invalid_argument("A path chain cannot hold a missing path");
        _paths.push_back(paths[i]);
        _length += paths[i]->Length();
        _cumulativeDistances.push_back(_length);
        // A missing next path is not touched here; the next round throws for it.
        if (i + 1 == paths.size() || !paths[i + 1])
            continue;
        const Vector3 end = paths[i]->Evaluate01(1.0f).Position;
        const Vector3 start = paths[i + 1]->Evaluate01(0.0f).Position;
        const Vector3 gap = start - end;
        if (glm::dot(gap, gap) >= Epsilon)
        {
            auto filler = std::make_shared<LinearPath>(std::vector<Vector3>{end, start});
            _length += filler->Length();
            _paths.push_back(std::move(filler));
            _cumulativeDistances.push_back(_length);
        }
    }
}

EvalPoint PathChain::EvaluateDistance(float distance) const
{
    // Entries hold end lengths, so the first one covers distances up to its own length, negative
    // ones included. Lengths 2, 1 and 3 run to 2, 3 and 6: distance 2.5 is 0.5 into the second
    // path, and exactly 2 is its start.
    const auto beyond = std::upper_bound(_cumulativeDistances.begin(), _cumulativeDistances.end(), distance);
    if (beyond == _cumulativeDistances.begin())
        return _paths.front()->EvaluateDistance(distance);
    if (beyond == _cumulativeDistances.end())
        return _paths.back()->Evaluate01(1.0f);
    const auto k = std::size_t(beyond - _cumulativeDistances.begin());
    return _paths[k]->EvaluateDistance(distance - _cumulativeDistances[k - 1]);
}

SubPath::SubPath(std::shared_ptr<const IPath> fullPath, float dMin, float dMax)
    : _fullPath(std::move(fullPath)), _dMin(dMin), _dMax(dMax), _length(dMax - dMin)
{
    // Tests the member, because the parameter has been moved from.
    if (!_fullPath)
        throw std::invalid_argument("A sub-path needs a path");
}

EvalPoint SubPath::Evaluate01(float t) const
{
    return _fullPath->EvaluateDistance(_dMin + std::clamp(t, 0.0f, 1.0f) * (_dMax - _dMin));
}

EvalPoint SubPath::EvaluateDistance(float distance) const
{
    // A stretch from 2 to 6 turns distance 1 into the fraction 0.25 and so into distance 3 on the
    // full path.
    const float fraction = _length == 0.0f ? 0.0f : std::clamp(distance / _length, 0.0f, 1.0f);
    return _fullPath->EvaluateDistance(_dMin + (_dMax - _dMin) * fraction);
}

} // namespace brindle
