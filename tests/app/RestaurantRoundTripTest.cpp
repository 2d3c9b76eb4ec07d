#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "economy/skills/ActiveSkillsViews.h"
#include "economy/upgrades/RestaurantUpgradesViews.h"
#include "engine/scene/Scene.h"
#include "generated/Contexts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

int Entities(Contexts& contexts)
{
    return contexts.game.Count() + contexts.ui.Count() + contexts.app.Count() + contexts.audio.Count();
}

// Leaves and enters the restaurant with the progression's panels open.
void RoundTrip(TestApp& app)
{
    Contexts& contexts = app.Contexts();
    ActiveSkillsPopupExtensions::OpenSkillMenu(contexts);
    RestaurantUpgradesExtensions::OpenUpgrades(contexts);
    RestaurantBuyExtensions::OpenBuyPanel(contexts);
    app.Frame();
    const int id = contexts.game.restaurantId().Value;
    contexts.game.isExitRestaurant(true);
    app.Frame();
    contexts.game.ReplaceEnterRestaurant(id);
    app.RunFor(0.1);
}

TEST(RestaurantRoundTrips, AHundredVisitsLeaveEntitiesAndObjectsLevel)
{
    TestApp app;
    app.StartAndWaitForGame();
    // The first visits fill the pools of sounds and views up to what a visit needs at once.
    for (int i = 0; i < 10; ++i)
        RoundTrip(app);
    const int entities = Entities(app.Contexts());
    const int objects = app.Engine().Scene().ObjectCount();
    for (int i = 0; i < 100; ++i)
        RoundTrip(app);
    EXPECT_EQ(Entities(app.Contexts()), entities);
    EXPECT_EQ(app.Engine().Scene().ObjectCount(), objects);
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
