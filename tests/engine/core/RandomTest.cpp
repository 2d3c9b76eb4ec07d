/*
 * Checks that a seed fixes the sequence and that the draws keep to their ranges.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace brindle
{
namespace
{

TEST(Random, RepeatsWithTheSameSeedAndStaysInRange)
{
    Random a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.NextUInt(), b.NextUInt());
    EXPECT_NE(a.NextUInt(), c.NextUInt());

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        // The whole-number range leaves out its upper end: -2 to 2, the five values counted below.
        const int r = a.Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
        const float f = a.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        // The float range, unlike the one above, may touch its upper end.
        const float g = a.Range(2.0f, 4.0f);
        ASSERT_GE(g, 2.0f);
        ASSERT_LE(g, 4.0f);
        ASSERT_LE(glm::length(a.InsideUnitCircle()), 1.0f);
        ASSERT_NEAR(glm::length(a.OnUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end.
    EXPECT_EQ(a.Range(7, 7), 7);
}

} // namespace
} // namespace brindle
