#pragma once

#include "model/paths/IPath.h"

#include <gtest/gtest.h>

namespace brindle::testing
{

// Where a pose's local up axis points: the way a mover faces.
inline Vector3 Facing(const EvalPoint& pose)
{
    return pose.Rotation * Vector3{0.0f, 1.0f, 0.0f};
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace brindle::testing
