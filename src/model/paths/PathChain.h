#pragma once

#include "model/paths/IPath.h"

#include <memory>
#include <vector>

namespace brindle
{

// Paths followed one after the other. Where one ends 0.1 or more from where the next starts, a straight filler
// joins them and counts in the length; smaller gaps are jumped.
class PathChain final : public IPath
{
public:
    // Squared distance from which a gap gets a filler.
    static constexpr float Epsilon = 0.01f;

    // Throws without a path.
    explicit PathChain(std::vector<std::shared_ptr<const IPath>> paths);

    EvalPoint Evaluate01(float t) const override { return EvaluateDistance(t * _length); }
    EvalPoint EvaluateDistance(float distance) const override;
    float Length() const override { return _length; }

    // The given paths with their fillers, in order.
    const std::vector<std::shared_ptr<const IPath>>& Paths() const { return _paths; }

private:
    std::vector<std::shared_ptr<const IPath>> _paths;
    // The running length at the end of each entry of _paths.
    std::vector<float> _cumulativeDistances;
    float _length = 0.0f;
};

// The stretch of a path between two distances along it.
class SubPath final : public IPath
{
public:
    SubPath(std::shared_ptr<const IPath> fullPath, float dMin, float dMax);

    // Both clamp to the stretch; a stretch of no length is always at its start.
    EvalPoint Evaluate01(float t) const override;
    EvalPoint EvaluateDistance(float distance) const override;
    float Length() const override { return _length; }

private:
    std::shared_ptr<const IPath> _fullPath;
    float _dMin;
    float _dMax;
    float _length;
};

} // namespace brindle
