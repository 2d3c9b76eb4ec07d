#include "economy/currency/CoinExtension.h"
#include "economy/currency/PriceButtonView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "generated/GameEventSystems.h"
#include "support/EconomyGame.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::EconomyGame;

TEST(PriceButton, ShowsThePriceUpInRedWhileTooDearAsksToBuyOnlyWhenAffordableAndSaysMaxAtTheTop)
{
    EconomyGame game;
    game.AddEconomy();
    // The change events, after the features: a flag set in the after-game barrier is told in the next frame.
    game.AddFeature<GameEventSystems>();
    game.Initialize();
    game.Step();
    SceneObject& panel = game.engine().Scene().Create("Panel");
    panel.Add<RectTransform>();
    BeveledViewButton& button = kit::Button(panel, "Buy", kit::Tone::Go);
    auto& view = button.Object().Add<PriceButtonView>();
    view.BuyButton = button;
    view.PriceLabel = button.Object().Find("Face/Label")->Get<Text>();
    const auto face = [&] { return button.Object().Find("Face")->Require<UiImage>().Tint(); };

    GameEntity& offer = game.game().CreateEntity();
    offer.AddPrice(12.3);
    offer.AddCurrencyType(CurrencyType::Gems);
    offer.AddLevel(3);
    offer.AddMaxLevel(4);
    offer.isUpgradable(true);
    offer.AddGemSink("shop");
    view.Setup(offer);
    game.Step();
    game.Step();

    // Rounded up, with the gem's icon; a tap on a price that the wallet does not cover asks for nothing.
    EXPECT_EQ(view.PriceLabel->PlainText(), "13");
    EXPECT_EQ(view.PriceLabel->Style().Tint, kit::Palette::Warning);
    EXPECT_EQ(face(), kit::Palette::Disabled);
    EXPECT_FALSE(button.IsInteractable());
    button.FakeClick();
    EXPECT_FALSE(offer.isTryBuy());

    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Gems, 20);
    game.Step();
    game.Step();
    ASSERT_TRUE(offer.isAffordable());
    EXPECT_EQ(view.PriceLabel->Style().Tint, kit::Palette::White);
    EXPECT_EQ(face(), kit::FaceColor(kit::Tone::Go));
    ASSERT_TRUE(button.IsInteractable());
    button.FakeClick();
    EXPECT_TRUE(offer.isTryBuy());

    // Bought up to its last level: the caption, on a grey button that takes no taps, whatever the wallet holds.
    game.Step();
    game.Step();
    EXPECT_DOUBLE_EQ(CoinExtension::GetCurrencyAmount(game.game(), CurrencyType::Gems), 20 - 12.3);
    CoinExtension::ReplaceCurrencyAmount(game.game(), CurrencyType::Gems, 100);
    game.Step();
    game.Step();
    EXPECT_TRUE(offer.isMax());
    EXPECT_EQ(view.PriceLabel->PlainText(), view.MaxCaption);
    EXPECT_EQ(face(), kit::Palette::Disabled);
    EXPECT_FALSE(button.IsInteractable());

    // Let go of, the entity hears nothing more from the button.
    view.Cleanup();
    offer.isTryBuy(false);
    button.SetInteractable(true);
    button.FakeClick();
    EXPECT_FALSE(offer.isTryBuy());
    EXPECT_FALSE(offer.hasPriceListener());
}

} // namespace
} // namespace brindle
