/*
 * Plays the Mine event through the real application: entering it, opening its restaurant,
 * unlocking its second station and setting a worker to work. Setting a flag on the game context
 * starts the switch of the game mode, which takes some time behind an overlay, so the tests wait
 * for a state before going on. One test ends the whole application in the middle of that switch.
 */
#include "characters/rig/CharacterAnimator.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "support/TestApp.h"
#include "world/machines/MachineView.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Walks all top-level objects, since a view may sit under any of them. Pass hidden as true to
// include objects that are not active.
template <class T>
std::vector<T*> Everywhere(TestApp& app, bool hidden = false)
{
    std::vector<T*> found;
    for (SceneObject* top : app.Engine().Scene().TopLevel())
        for (T* each : top->GetAllInChildren<T>(hidden))
            found.push_back(each);
    return found;
}

TEST(MineEvent, AGameEndedWhileItsOverlayFliesLetsTheOverlayGoAfterTheRun)
{
    // Held by pointer so that the test itself can destroy the application at a chosen moment.
    auto app = std::make_unique<TestApp>();
    app->Clock().Advance(3 * 86400.0);
    app->StartAndWaitForGame();
    app->Contexts().game.isEnterEventRestaurant(true);
    app->RunFor(0.5);
    // The switch has to be under way here, or the reset below would not test an overlay that
    // outlives its contexts.
    ASSERT_TRUE(GameModeSwitch::IsRunning(app->Contexts().game));
    // The engine's end destroys the root object, and the contexts with it, before the overlay's canvas.
    app.reset();
}

TEST(MineEvent, ItsCandySeamIsMinedByWorkersSwingingTheirPickaxes)
{
    TestApp app;
    // Thursday: the Mine's week.
    app.Clock().Advance(3 * 86400.0);
    app.StartAndWaitForGame();
    GameContext& game = app.Contexts().game;
    game.isEnterEventRestaurant(true);
    // The switch takes time, so the test waits for the event itself, for at most 20 seconds,
    // before it looks for any of its objects.
    ASSERT_TRUE(app.RunUntil([&] { return GameModeContextExtensions::IsEventType(game, EventTypes::Mine); }, 20));
    app.RunFor(6);
    // Its grand opening.
    const std::vector<RestaurantOpenUiView*> opening = Everywhere<RestaurantOpenUiView>(app);
    ASSERT_EQ(opening.size(), 1u);
    app.Tap(opening.front()->OpenButton->Object());
    app.RunFor(1);

    // The stew keeps its place first; the rocks are the second station.
    ASSERT_TRUE(ContextsExtensions::GetEntityWithStationIdx(game, 0));
    // Station indices start at 0, so 1 is the second station. It is unlocked and raised to level 1
    // directly, without paying for it.
    GameEntity* seam = ContextsExtensions::GetEntityWithStationIdx(game, 1);
    ASSERT_TRUE(seam);
    seam->isLocked(false);
    seam->ReplaceLevel(1);
    app.RunFor(1);
    // Hidden rocks count as well, so the check does not depend on which of them are showing.
    EXPECT_GE(Everywhere<SimpleOreMachine>(app, true).size(), 1u) << "a rock at its slots";

    // A cook set to work swings its pickaxe, and stops when the work is done.
    std::vector<GameEntity*> buffer;
    const auto& workers =
        game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::WorkerIdx())).GetEntities(buffer);
    // The checks down to the animator are fatal ones, because the lines after them dereference
    // what was found.
    ASSERT_FALSE(workers.empty());
    GameEntity& worker = *workers.front();
    ASSERT_TRUE(worker.hasViewObjectLink() && worker.viewObjectLink().Value);
    CharacterAnimator* animator = worker.viewObjectLink().Value->Get<CharacterAnimator>();
    ASSERT_TRUE(animator);
    GameEntity& rock = RestaurantExtensions::CreateRestaurantEntity(game);
    rock.AddItemType(1);
    // The item is assigned before the cooking flag is raised, so both are in place when the next
    // frame turns them into the animation.
    worker.ReplaceAssignedItem(rock);
    worker.isCooking(true);
    app.Frame();
    EXPECT_TRUE(animator->GetBool("IsMining"));
    // Only the flag is lowered and the item stays assigned, so the swing has to end with the
    // cooking itself.
    worker.isCooking(false);
    app.Frame();
    EXPECT_FALSE(animator->GetBool("IsMining"));
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
