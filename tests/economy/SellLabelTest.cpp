#include "economy/currency/CoinExtension.h"
#include "economy/currency/SaleParticlesView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "generated/Contexts.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

class SellLabels : public ::testing::Test
{
protected:
    SellLabels()
    {
        game.AddEconomy();
        game.Initialize();
        game.Step();
        SceneObject& root = game.engine().Scene().Create("SaleParticlesView");
        BuildSaleParticlesView(root);
        view = &root.Require<SaleParticlesView>();
        view->Link(game.contexts(), restaurant);
    }

    // A sale made by an entity at a floor position, or on a tile when it has only that.
    void Sell(double value, Vector2 at, bool onTile = false)
    {
        GameEntity& seller = game.game().CreateEntity();
        if (onTile)
            seller.AddGridPosition({int(at.x), int(at.y)});
        else
            seller.AddPosition(at);
        view->OnAnySale(seller, value);
    }

    void Run(double seconds)
    {
        for (; seconds > 0; seconds -= 0.05)
            game.engine().Tweens().Update(0.05f, 0.05f);
    }

    std::vector<SellLabelView*> Shown() const
    {
        std::vector<SellLabelView*> shown;
        for (SellLabelView* label : view->Labels())
            if (label->Object().ActiveSelf())
                shown.push_back(label);
        return shown;
    }

    EconomyGame game;
    GameEntity& restaurant = game.game().CreateEntity();
    SaleParticlesView* view = nullptr;
};

TEST_F(SellLabels, EachSaleFloatsItsOwnAmountAndAReusedLabelShowsOnlyTheNewOne)
{
    Sell(1500, {2, 3});
    Run(0.5);
    Sell(7, {5, 1});
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0]->SellLabel->Value(), CoinExtension::FormatValue(1500, true, CurrencyType::Cash));
    EXPECT_EQ(Shown()[1]->SellLabel->Value(), CoinExtension::FormatValue(7, true, CurrencyType::Cash));
    // Lifted towards the camera and rising a unit as it fades.
    const Vector3 lift = SaleParticlesView::Lift();
    const float rest = lift.z;
    EXPECT_LT(Shown()[0]->Object().Position().z, rest - 0.2f);
    EXPECT_NEAR(Shown()[1]->Object().Position().y, 1.0f + lift.y, 1e-4f);

    // Both fade out and go back; the next sale, from a tile, takes one of them as it was when it was first made.
    Run(2.0);
    EXPECT_TRUE(Shown().empty());
    Sell(99, {4, 6}, true);
    ASSERT_EQ(view->Labels().size(), 2u);
    ASSERT_EQ(Shown().size(), 1u);
    SellLabelView& again = *Shown()[0];
    EXPECT_EQ(again.SellLabel->Value(), CoinExtension::FormatValue(99, true, CurrencyType::Cash));
    EXPECT_FLOAT_EQ(again.SellLabel->Alpha(), 1.0f);
    EXPECT_EQ(again.SellLabel->Object().LocalScale(), Vector3(1.0f));
    EXPECT_NEAR(again.Object().Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(again.Object().Position().z, rest, 1e-4f);
}

} // namespace
} // namespace brindle
