#include "liveops/city/CityDecoration.h"
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "support/TestApp.h"
#include "world/layout/LayoutAssets.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace brindle
{
namespace
{

using testing::TestApp;

// Degrees between where a rotation sends the floor's up and the floor's up itself.
float TiltFromUp(Quaternion rotation)
{
    const Vector3 up{0, 0, -1};
    return glm::degrees(std::acos(std::clamp(glm::dot(rotation * up, up), -1.0f, 1.0f)));
}

TEST(CityBoats, AMooredBoatStandsAsPlacedAndRocksAboutAnUpwardPivot)
{
    TestApp app(TestApp::ShippedAssets());
    app.StartAndWaitForGame();
    Engine& engine = app.Engine();
    SceneObject& holder = engine.Scene().Create("Harbour");
    SceneObject& boat = engine.Scene().Instantiate(Template("scenery/Boat"), &holder);
    boat.SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
    app.Frame();

    BoatAnimation* sway = boat.GetInChildren<BoatAnimation>();
    ASSERT_TRUE(sway);
    SceneObject& pivot = sway->Object();
    EXPECT_LT(glm::length(pivot.Parent()->Rotation() * Vector3{0, 1, 0} - Vector3{0, 0, -1}), 1e-5f)
        << "the pivot's +y is up";
    SceneObject& model = *pivot.Children().front();
    const Quaternion placed = Euler(0.0f, 0.0f, 90.0f);
    EXPECT_NEAR(std::abs(glm::dot(model.Rotation(), placed)), 1.0f, 1e-5f) << "at rest it stands as the scenery put it";

    float most = 0;
    for (int i = 0; i < 12 * 4; ++i)
    {
        app.RunFor(0.25);
        const float tilt = TiltFromUp(model.Rotation());
        most = std::max(most, tilt);
        EXPECT_LT(tilt, 12.0f) << "it rocks, never capsizes";
    }
    EXPECT_GT(most, 5.0f) << "it rocks";
    EXPECT_EQ(engine.ExceptionCount(), 0);
}

// One decoration serves every restaurant of a city, so each plan anchors it at the same distance from the pavement
// where its guests walk in: the town's walkers keep to the pavement and its cars to the street, never crossing a floor.
TEST(CityDecorationAnchor, EveryPlanAnchorsTheTownOnItsPavementWhateverTheFloorsDepth)
{
    TestApp app(TestApp::ShippedAssets());
    // The front walk of the town's decoration, from its anchor.
    const float pavementFromAnchor = -19.1f;
    int plans = 0;
    for (const std::string& name : app.Assets().List("layouts"))
    {
        if (!name.ends_with(".plan"))
            continue;
        SCOPED_TRACE(name);
        ++plans;
        const std::string text = app.Assets().Read(name).value_or("");
        const auto layout = LayoutAssets::Read(text, name, app.Engine().Scene());
        // Guests who come only by transport walk no pavement, but the street in front lies where it does for others.
        const auto& entry = layout->PedestrianPathData.EntryPath;
        const float pavement = entry.empty() ? -3.0f : entry.front().y;
        const float walk = float(layout->DecorationData.CityAnchor.y) + pavementFromAnchor;
        EXPECT_NEAR(walk, pavement, 0.5f);
    }
    EXPECT_GT(plans, 7);
}

} // namespace
} // namespace brindle
