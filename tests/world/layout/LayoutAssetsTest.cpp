/*
 * Bakes floor plan text into a layout and checks that the scene used for the work is empty
 * afterwards, whether the reading succeeds or throws.
 */
#include "world/layout/LayoutAssets.h"
#include "engine/scene/Scene.h"
#include "world/authoring/PlanFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

class LayoutAssetsTest : public testing::PlanFixture
{};

TEST_F(LayoutAssetsTest, ReadsAPlanAsTheToolBakesItAndLeavesNothingInTheScene)
{
    const auto layout = LayoutAssets::Read(Diner(), "layouts/Diner.plan", engine.Scene());
    ASSERT_EQ(layout->AreaData.size(), 1u);
    EXPECT_EQ(layout->AreaData[0].Stations.size(), 1u);
    EXPECT_EQ(layout->AreaData[0].WorkerData.at(0).Config.Name, "Crew");
    EXPECT_EQ(engine.Scene().TopLevel().size(), 0u);

    // The error comes out to the caller, and whatever was made before it must be gone from the
    // scene too.
    EXPECT_THROW(LayoutAssets::Read("floor:\n  0\n", "layouts/Broken.plan", engine.Scene()), FloorPlan::Error);
    EXPECT_EQ(engine.Scene().TopLevel().size(), 0u);
}

} // namespace
} // namespace brindle
