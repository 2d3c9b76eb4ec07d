/*
 * Sets up slots, transports and horses by hand, gives them views from the registered templates and
 * reads positions, scales and rotations off the scene objects as time is stepped. The tests change
 * an entity's flags or components first and then step, because the views pick up such changes
 * during a step.
 */
#include "support/LooksFixture.h"

#include "engine/math/Rotation.h"
#include "model/Rotations.h"
#include "model/config/TransportConfig.h"
#include "model/paths/EvalPoint.h"
#include "simulation/transports/views/TransportViews.h"
#include "simulation/views/SimulationTemplates.h"

namespace brindle::testing
{
namespace
{

class TransportViewsTest : public LooksFixture
{
protected:
    TransportViewsTest() { RegisterSimulationTemplates(engine); }

    GameEntity& Slot(Vector2Int at, Vector2Int facing)
    {
        GameEntity& slot = game().CreateEntity();
        slot.AddGridPosition(at);
        slot.AddGridDirection(facing);
        return slot;
    }

    // One duration serves for both arrival and departure, so a single number fixes the timing of a
    // test in both directions.
    GameEntity& Transport(GameEntity& slot, float arrive, std::string type = "MineLift")
    {
        auto config = std::make_shared<TransportConfig>();
        config->TimeToArriveAfterSpawn = arrive;
        config->TimeToDepartureAfterFull = arrive;
        GameEntity& transport = game().CreateEntity();
        transport.AddTransportConfig(config);
        transport.AddTransportType(std::move(type));
        transport.AddAssignedTransportSlot(slot);
        return transport;
    }

    // Rounds to whole steps of 0.05, as a quotient like 1.25 / 0.05 may land just under 25 and
    // truncation would then lose a step.
    void Seconds(double seconds)
    {
        for (int i = 0; i < int(std::lround(seconds / 0.05)); ++i)
            Step(0.05);
    }

    // One step of a horse along a straight path, then a stand.
    float HopThenWobble(GameEntity& horse, SceneObject& view)
    {
        horse.ReplacePath(std::shared_ptr<const IPath>());
        horse.ReplacePathDistance(1.0f);
        horse.ReplaceEvalPoint(EvalPoint(Vector3{1, 0, 0}, NoRotation));
        Step();
        const float hop = view.Find("Visual")->LocalPosition().z;
        horse.isPathComplete(true);
        Step();
        Step(0.25);
        // Folds both motions into one number, the hop's z plus ten times the scale's distance from
        // 1, so that a change in either shifts it: a hop of -0.5 and a scale of 1.02 give -0.3.
        return hop + 10.0f * std::abs(view.Find("Visual")->LocalScale().x - 1.0f);
    }
};

TEST_F(TransportViewsTest, ThePooledHorseThatCarriesTheNextPassengersMovesLikeTheFirst)
{
    GameEntity& first = game().CreateEntity();
    first.isPooled(true);
    SceneObject& view = View("HorseCartView", first);
    const float firstMotion = HopThenWobble(first, view);
    EXPECT_LT(firstMotion, -0.25f) << "a hop of half a tile, then a wobble";

    first.isDestroyed(true);
    Step();
    GameEntity& second = game().CreateEntity();
    second.isPooled(true);
    // The addresses must match, or the comparison below would run on a new object and say nothing
    // about state left over from the first horse.
    ASSERT_EQ(&View("HorseCartView", second), &view);
    EXPECT_NEAR(HopThenWobble(second, view), firstMotion, 1e-4f);
}

TEST_F(TransportViewsTest, ALiftRisesForAllButTheLastSecondAndAHalfThenOpensItsDoors)
{
    GameEntity& slot = Slot({3, 2}, {0, -1});
    GameEntity& lift = Transport(slot, 4.0f);
    SceneObject& view = View("MineLiftView", lift);
    SceneObject& cage = *view.Find("Lift");
    SceneObject& door = cage.GetAllInChildren<LiftDoorPart>().back()->Object();
    Step();
    EXPECT_NEAR(cage.Position().z, -30.0f, 0.1f);
    // Of the 4 seconds of arrival the last 1.5 belong to the doors, which leaves 2.5 for the rise
    // from -30 to 0: 1.25 seconds in, the cage is at -15, and after another 1.25 it stands at 0.
    // The 1.6 seconds that follow run slightly past the end of the door opening.
    Seconds(1.25);
    EXPECT_NEAR(cage.Position().z, -15.0f, 0.5f) << "halfway through an in-out ease";
    Seconds(1.25);
    EXPECT_NEAR(cage.Position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(door.LocalScale().x, 1.0f, 1e-3f) << "the doors wait for the lift";
    Seconds(1.6);
    EXPECT_NEAR(door.LocalScale().x, 0.0f, 1e-3f);

    lift.isFinished(true);
    Step();
    Seconds(0.75);
    EXPECT_NEAR(door.LocalScale().x, 0.5f, 0.05f) << "leaving, the doors close first";
    EXPECT_NEAR(cage.Position().z, 0.0f, 1e-3f);
}

TEST_F(TransportViewsTest, ASmallCraftDockingOnTheRightFacingDownIsMirroredAndOneFacingUpIsNot)
{
    struct Case
    {
        Vector2Int Facing;
        float Sign;
    };
    for (const Case c : {Case{{0, -1}, 1.0f}, Case{{0, 1}, -1.0f}})
    {
        GameEntity& ship = Transport(Slot({5, 0}, c.Facing), 2.0f, "SpaceShipSmall");
        SceneObject& view = View("SpaceShipSmallView", ship);
        auto& visual = *view.Find("Craft")->Get<SpaceShipVisual>();
        visual.EndRotation = 90;
        visual.BaseRotation = 0;
        // Flat curves at zero add no turn or tilt of their own, so the roll measured below depends
        // on EndRotation and the sign alone.
        visual.RotationCurve = Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
        visual.TiltCurve = Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
        Step();
        // At the start the roll is EndRotation times sM * sR about the craft's own z.
        const Quaternion look = LookRotation({0, 0, 1}, {float(c.Facing.x), float(c.Facing.y), 0});
        // Taking the facing out of the world rotation leaves the roll in the craft's own frame: 90
        // degrees about z when facing down, -90 when facing up.
        const Quaternion roll = glm::inverse(look) * view.Find("Craft")->Rotation();
        EXPECT_NEAR(Angle(roll, Euler(Vector3{0, 0, 90.0f * c.Sign})), 0.0f, 0.5f) << c.Facing.y;
    }
}

TEST_F(TransportViewsTest, ADockShowsItsLockThenItsPadAndItsLightWhileATransportStands)
{
    GameEntity& slot = Slot({0, 0}, {1, 0});
    // Locked before the view is made, so the first checks need no step; the later flag changes are
    // only checked after one.
    slot.isLocked(true);
    SceneObject& view = View("TransportSlotView", slot);
    auto& dock = *view.Get<TransportSlotView>();
    EXPECT_TRUE(dock.LockedVisual->ActiveSelf());
    EXPECT_FALSE(dock.UnlockedVisual->ActiveSelf());
    EXPECT_FALSE(dock.InUseVisual->ActiveSelf());
    slot.isLocked(false);
    slot.isInUse(true);
    Step();
    EXPECT_FALSE(dock.LockedVisual->ActiveSelf());
    EXPECT_TRUE(dock.UnlockedVisual->ActiveSelf());
    EXPECT_TRUE(dock.InUseVisual->ActiveSelf());
    slot.isInUse(false);
    Step();
    EXPECT_FALSE(dock.InUseVisual->ActiveSelf());
}

} // namespace
} // namespace brindle::testing
