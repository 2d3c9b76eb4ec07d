/*
 * Checks the popup that pays for time spent away: its layout, its multiplier labels and that it
 * pays a single time. The fixture sets up a restaurant that earns, puts the app in the background,
 * moves the clock and returns the popup that appears on resume. Each test then reads the popup's
 * view or taps its buttons, and compares the result with the currency in the game context.
 */
#include "economy/idle/IdleCashPopup.h"
#include "economy/ads/RewardedAdButton.h"
#include "economy/currency/CoinExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// Holds the shared way to the popup. It throws when the station or the popup is missing, as a
// helper that returns a reference has nothing else to give back.
class IdleCashPopupLook : public testing::ScreenLookTest
{
protected:
    // An hour in the background with one station earning, the restaurant's idle stats at multiplier.
    static SceneObject& Away(TestApp& app, double multiplier = 1.0)
    {
        app.StartAndWaitForGame();
        GameContext& game = app.Contexts().game;
        // At 1 no modifier is created at all, so that case shows the popup for a restaurant with
        // plain stats. Otherwise the value and the duration each get their own modifier entity.
        if (multiplier != 1.0)
            for (const StatType type : {StatType::IdleValueMultiplier, StatType::IdleDurationMultiplier})
            {
                GameEntity& modifier = game.CreateEntity();
                modifier.AddStatId(StatId{type, StatLayerType::Restaurant, 0});
                modifier.AddMultiplier(multiplier);
                modifier.isApply(true);
            }
        // The floor plan's first station, bought and raised.
        GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game, 0);
        if (!station)
            throw std::logic_error("The restaurant has no first station");
        station->ReplaceLevel(9);
        // Lets the new level and the modifiers take effect before the pause.
        app.Frame();
        app.Engine().Pause();
        // The clock has to move between pause and resume for the hour to count as time away; 3600
        // seconds are one hour.
        app.Clock().Advance(3600);
        app.Engine().Resume();
        app.RunFor(0.5);
        SceneObject* popup = app.Contexts().ui.safeAreaParent().Value->Find("IdleCashPopup");
        if (!popup)
            throw std::logic_error("No idle cash popup");
        return *popup;
    }
};

TEST_F(IdleCashPopupLook, ShowsTheEarningsOfTheHourAwayOnEverySize)
{
    // A 9:16 screen and a much taller one, so that texts are checked for fit in both shapes.
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        SceneObject& popup = Away(app);
        ASSERT_TRUE(popup.ActiveInHierarchy());
        ExpectTextsFit(popup);
        EXPECT_FALSE(kit::PopupCloseButton(popup).Object().ActiveSelf()) << "no cross that would do nothing";
        Shoot(app, "idle-cash-popup");
    }
}

// A multiplier of 1 would add nothing to the pay, so both rows are hidden then. At 2 both rows
// show, each with the label "x2".
TEST_F(IdleCashPopupLook, ShowsTheStatsMultipliersOnlyWhenTheyRaiseThePay)
{
    for (const double multiplier : {1.0, 2.0})
    {
        TestApp app;
        SceneObject& popup = Away(app, multiplier);
        auto& view = popup.Require<IdleCashPopup>();
        EXPECT_EQ(view.ValueMultiplierParent->ActiveInHierarchy(), multiplier > 1) << multiplier;
        EXPECT_EQ(view.DurationMultiplierParent->ActiveInHierarchy(), multiplier > 1) << multiplier;
        if (multiplier > 1)
        {
            EXPECT_EQ(view.ValueMultiplierLabel->Value(), "x2");
            EXPECT_EQ(view.DurationMultiplierLabel->Value(), "x2");
            ExpectTextsFit(popup);
            Shoot(app, "idle-cash-popup-multipliers");
        }
    }
}

// The first tap pays and starts the closing. The second tap and the tap on the rewarded button
// come while the popup is still going away and must do nothing.
TEST_F(IdleCashPopupLook, PaysOnceHoweverOftenItsButtonsAreTappedWhileItCloses)
{
    TestApp app;
    SceneObject& popup = Away(app);
    GameContext& game = app.Contexts().game;
    // Both amounts are read before the first tap. With 100 in cash and 40 idle, say, the end has
    // to be 140, while a second payment would make it 180.
    const double cash = CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash);
    const double idle = game.idleCash().Value;
    auto& view = popup.Require<IdleCashPopup>();
    app.Tap(view.CollectButton->Object());
    // One frame lets the first tap take effect while the popup is still there to be tapped again.
    app.Frame();
    app.Tap(view.CollectButton->Object());
    app.Tap(view.CollectRewardedButton->Button()->Object());
    app.RunFor(0.5);
    EXPECT_DOUBLE_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Cash), cash + idle);
    EXPECT_FALSE(popup.ActiveInHierarchy());
    EXPECT_EQ(app.Engine().Console().ExceptionCount(), 0);
}

} // namespace
} // namespace brindle
