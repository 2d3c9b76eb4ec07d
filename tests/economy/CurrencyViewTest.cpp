/*
 * Checks how a currency label follows its wallet while reward coins fly towards it. The view is
 * linked to a running economy, but the tests call its listener by hand and then advance only the
 * tweens, so each moment of a flight can be inspected. A reward counts up over time, whereas any
 * other change shows at once and overrides flights still under way.
 */
#include "economy/currency/CurrencyView.h"
#include "economy/currency/CoinExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

class CounterTest : public ::testing::Test
{
protected:
    CounterTest()
    {
        game.AddEconomy();
        game.Initialize();
        // The first step creates the wallets, which Wallet dereferences without a check.
        game.Step();
        SceneObject& object = game.engine().Scene().Create("Gems");
        object.Add<RectTransform>();
        label = &object.CreateChild("Label").Add<Text>();
        view = &object.Add<CurrencyView>();
        view->Currency = CurrencyType::Gems;
        view->CoinLabel = label;
        view->Link(game.contexts(), game.game().CreateEntity());
    }

    GameEntity& Wallet() { return *ContextsExtensions::GetEntityWithCurrency(game.game(), CurrencyType::Gems); }

    // A change of the wallet as its listener hears of it, a reward or not.
    void Change(double amount, bool reward, int count = 0)
    {
        GameEntity& wallet = Wallet();
        wallet.ReplaceAmount(amount);
        if (count > 0)
            wallet.ReplaceCount(count);
        // The listener reads the reward flag during the call, so it is set just before and cleared
        // right after. Otherwise a later plain change could pass for a reward.
        wallet.isReward(reward);
        view->OnAnyAmount(wallet, amount);
        wallet.isReward(false);
    }

    void Run(double seconds)
    {
        // Small slices let the coins arrive one by one as in real frames. The game itself is not
        // stepped, so no system touches the wallet or label meanwhile.
        for (; seconds > 0; seconds -= 0.05)
            game.engine().Tweens().Update(0.05f, 0.05f);
    }

    EconomyGame game;
    Text* label = nullptr;
    CurrencyView* view = nullptr;
};

TEST_F(CounterTest, CountsARewardUpAsItsCoinsArriveAndEndsOnTheNewBalance)
{
    Change(5, true, 5);
    EXPECT_EQ(label->Value(), "0");
    Run(0.3);
    // Read in mid-flight, after the first 0.3 seconds, to tell counting up from a jump to the
    // final 5.
    const std::string early = label->Value();
    Run(3);
    EXPECT_EQ(label->Value(), "5");
    EXPECT_NE(early, "5") << "the label counts up while the coins fly";
}

TEST_F(CounterTest, ASpendDuringAFlightIsShownAtOnceAndTheFlightNeverWritesAnOlderAmount)
{
    Change(50, true, 5);
    Run(0.2);
    Change(20, false);
    EXPECT_EQ(label->Value(), "20");
    // Looks after each slice for about 3 seconds, because a late coin could write an older amount
    // only briefly and the final value would hide it.
    for (int i = 0; i < 60; ++i)
    {
        Run(0.05);
        ASSERT_EQ(label->Value(), "20") << "after " << (i + 1) * 0.05 << " s";
    }
}

TEST_F(CounterTest, TwoRewardsInARowEndOnTheSecondBalance)
{
    Change(10, true, 3);
    Run(0.1);
    // The second reward starts while the first is still in flight, so two counts overlap and the
    // label must settle on 30, not 10.
    Change(30, true, 3);
    Run(4);
    EXPECT_EQ(label->Value(), "30");
}

TEST_F(CounterTest, ItsFlightsEndWithItsBinding)
{
    Change(10, true, 5);
    Run(0.2);
    view->Cleanup();
    // Long enough for the flight to have finished if it were still running, so a label that has
    // not reached 10 shows that Cleanup stopped it.
    Run(3);
    EXPECT_NE(label->Value(), "10");
}

} // namespace
} // namespace brindle
