/*
 * Checks the easing functions and keyed curves by evaluating them at chosen times and comparing
 * the results with values worked out by hand. The Easing tests also turn each shape into its name
 * and back, and the Curves test builds curves both whole and key by key. The tests share no state
 * and need no engine.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/Curve.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Easing, EveryShapeRunsFromZeroToOneAndIsNamed)
{
    // The loop covers the shapes whose values lie from Linear to InOutBounce, so one placed after
    // InOutBounce would go unchecked.
    for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i)
    {
        const Ease ease = Ease(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
        // Continuous at the end: no jump at either end.
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.0f, 0.02f) << EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.0001f), 0.0f, 0.02f) << EaseName(ease);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease unused;
    EXPECT_FALSE(EaseFromName("Sideways", unused));
}

TEST(Easing, ShapesHaveTheirCharacter)
{
    // 1 - (1 - 0.5)^2 = 0.75, the mirror of InQuad's 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    // (1 - cos(pi * 0.25)) / 2 = (1 - 0.7071) / 2 = 0.1464.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 0.1464f, 1e-4f);
    // Back overshoots past the end and dips below the start; a larger overshoot goes further.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 3.0f), Evaluate(Ease::OutBack, 0.7f));
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    // A bounce touches the ground between hops.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-4f);
    // Out of range is clamped.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);
}

TEST(Curves, PassThroughTheirKeysAndFollowTheirTangents)
{
    const Curve flat{{0.0f, 0.0f}, {1.0f, 1.0f}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_LT(flat.Evaluate(0.1f), 0.1f); // flat tangents start slow

    const Curve line = Curve::Linear(2.0f, 4.0f);
    // 2 + 0.25 * (4 - 2) = 2.5; times outside the keys hold the nearer end value.
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-3.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

    Curve unordered;
    unordered.Add({1.0f, 5.0f});
    unordered.Add({0.0f, 1.0f});
    // A second key at time 1 replaces the first, so two keys remain and the value there is 3, not
    // 5.
    unordered.Add({1.0f, 3.0f});
    ASSERT_EQ(unordered.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(unordered.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

} // namespace
} // namespace brindle
