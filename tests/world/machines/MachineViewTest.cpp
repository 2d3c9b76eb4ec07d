/*
 * Plays cooking and growing machines on a headless engine and reads the scales and the progress
 * bar they show after a number of steps. Play without arguments runs until stopped; with arguments
 * it takes the fraction already done and a duration.
 */
#include "support/LooksFixture.h"

#include "world/machines/MachineView.h"
#include "world/views/WorldTemplates.h"

namespace brindle::testing
{
namespace
{

class MachineViewTest : public LooksFixture
{
protected:
    // The templates have to be registered before a test can make a machine by name.
    MachineViewTest() { RegisterWorldTemplates(engine); }

    SceneObject& Machine(const char* name) { return engine.Scene().Instantiate(Template(name)); }
};

TEST_F(MachineViewTest, ACookingMachinePulsesUntilStoppedButSquashesOnceWhenTimed)
{
    SceneObject& griddle = Machine("Griddle");
    MachineView& machine = *griddle.Get<MachineView>();
    machine.Play();
    for (int i = 0; i < 60; ++i)
        Step(0.05);
    EXPECT_GT(std::abs(griddle.LocalScale().z - 1.0f), 0.001f) << "still pulsing after three seconds";
    machine.Stop();
    machine.Play(0.0f, 1.0f);
    // 20 steps of 0.05 cover the whole second given to Play, so these are the scales it ends on.
    for (int i = 0; i < 20; ++i)
        Step(0.05);
    EXPECT_NEAR(griddle.LocalScale().x, 0.93f, 1e-4f);
    EXPECT_NEAR(griddle.LocalScale().z, 1.1f, 1e-4f) << "and it stays squashed";
}

TEST_F(MachineViewTest, AFruitTreeHalfGrownIsFullAtOnceAndItsEarlyFruitsAreRipe)
{
    SceneObject& tree = Machine("FruitTree");
    auto& machine = *tree.Get<PlantWithFruitsMachine>();
    machine.Play(0.5f, 2.0f);
    // The scales are read after a frame has passed, not straight after Play.
    Step();
    EXPECT_NEAR(machine.Plant->LocalScale().x, 1.0f, 1e-5f);
    for (std::size_t i = 0; i < machine.Fruits.size(); ++i)
    {
        // Each fruit begins to grow at its own fraction. At half time, those that began before a
        // quarter must be fully grown, while later ones are left unchecked.
        if (machine.StartFractions()[i] < 0.25f)
        {
            EXPECT_GT(machine.Fruits[i]->LocalScale().x, 0.99f) << i;
        }
    }
    WorldProgressBar& bar = *machine.ProgressBar;
    EXPECT_TRUE(bar.Object().ActiveSelf());
    EXPECT_NEAR(bar.Progress(), 0.5f, 0.02f);
    // 2.5 seconds, longer than the whole duration of 2.
    for (int i = 0; i < 50; ++i)
        Step(0.05);
    EXPECT_FALSE(bar.Object().ActiveSelf()) << "the bar goes once the fruit is ripe";
}

TEST_F(MachineViewTest, EveryFruitingPlantFindsItsFruitsAndGrowsThemFromNothing)
{
    struct Case
    {
        const char* Name;
        std::size_t Fruits;
    };
    for (const Case& c : {Case{"FruitTree", 4}, Case{"BerryBush", 5}})
    {
        auto& machine = *Machine(c.Name).Get<PlantWithFruitsMachine>();
        // Stops here on a wrong count, since the loop below would prove nothing about a plant with
        // no fruits.
        ASSERT_EQ(machine.Fruits.size(), c.Fruits) << c.Name << ": fruits are parts inside the plant part";
        // Ten seconds is long enough that a single step leaves every fruit close to nothing.
        machine.Play(0.0f, 10.0f);
        Step();
        for (std::size_t i = 0; i < machine.Fruits.size(); ++i)
            EXPECT_LT(machine.Fruits[i]->LocalScale().x, 0.01f) << c.Name << " fruit " << i << " is ripe at once";
    }
}

} // namespace
} // namespace brindle::testing
