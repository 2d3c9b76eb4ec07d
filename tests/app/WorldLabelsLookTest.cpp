/*
 * Puts a tip, a sale and a perfect dish into a freshly started game, once per screen size, and
 * follows the two amounts from entity to label to pixels. The entities carry only components; the
 * running game makes the views, which the test then looks up, the tip's through its entity and the
 * sale's by searching the scene. Each label is checked for its text, and later for its colour and
 * scale in a rendered picture. The helpers give a place on the restaurant's floor and count the
 * pixels.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/currency/SaleParticlesView.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "simulation/tips/views/TipView.h"
#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

using testing::TestApp;

// A tip on the floor and a sale at the counter in the running game, drawn whole at a small and a tall phone's size
// and written out for a person to look at.
class WorldLabelsLook : public testing::GpuTest
{
protected:
    // Takes whichever slot the group yields first, so the things stand on this restaurant's own
    // floor. Without a slot it throws, which fails the test with a reason instead of placing them
    // at a made-up point.
    static Vector2 FirstTipSlot(GameContext& game)
    {
        for (GameEntity& slot : game.GetGroup(GameMatcher::AllOf(GameMatcher::TipSlot(), GameMatcher::Position())))
            return slot.position().Value;
        throw std::logic_error("The restaurant has no tip slot");
    }

    static bool IsCash(Color c)
    {
        const Color cash = kit::Palette::Cash;
        // Each channel may be off by just under 0.08, so slightly blended pixels still count.
        // Alpha is not compared.
        return std::abs(c.R - cash.R) < 0.08f && std::abs(c.G - cash.G) < 0.08f && std::abs(c.B - cash.B) < 0.08f;
    }

    // How many pixels of the cash colour lie in a box round a screen point.
    static int CashPixelsAround(const Image& shot, Vector2 at, int half)
    {
        int count = 0;
        // The box is three times as wide as it is high, to suit a line of text: half = 30 covers
        // 181 by 61 pixels. Points count y from the opposite edge to the image's rows, hence the
        // flip: in a picture 960 high, y = 0 reads row 959. Pixels off the screen are skipped.
        for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
            for (int x = int(at.x) - half * 3; x <= int(at.x) + half * 3; ++x)
                if (x >= 0 && y >= 0 && x < shot.Width && y < shot.Height && IsCash(shot.At(x, shot.Height - 1 - y)))
                    ++count;
        return count;
    }
};

TEST_F(WorldLabelsLook, ATipAndASaleShowTheirAmountsReadablyOverTheFloor)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        TestApp app(TestApp::ShippedAssets(), screen);
        testing::ShotRenderer renderer(app.Engine());
        app.StartAndWaitForGame();
        GameContext& game = app.Contexts().game;

        const Vector2 slot = FirstTipSlot(game);
        GameEntity& tip = RestaurantExtensions::CreateRestaurantEntity(game);
        tip.AddTip(1800.0);
        tip.AddPosition(slot);
        tip.isClickable(true);
        tip.AddAsset("TipView");
        GameEntity& sale = RestaurantExtensions::CreateRestaurantEntity(game);
        // The sale stands three units to one side of the tip and the dish three to the other,
        // which keeps them apart in the picture.
        sale.AddPosition(slot + Vector2{3.0f, 0.0f});
        sale.AddCurrencyType(CurrencyType::Cash);
        sale.AddSale(42.0);
        // A perfect dish resting on the counter.
        SceneObject& rest = app.Engine().Scene().Create("Rest");
        rest.SetPosition({slot.x - 3.0f, slot.y, -0.8f});
        GameEntity& dish = RestaurantExtensions::CreateRestaurantEntity(game);
        dish.AddAsset("ItemView");
        dish.AddParent(Weak<SceneObject>(&rest));
        dish.isPerfect(true);
        dish.AddPrice(250.0);
        // Views and labels come from the game's own frames, so some must pass before the lookups
        // below.
        app.RunFor(0.3);

        for (const auto& line : app.Engine().Console().Recent())
            EXPECT_NE(line.Level, LogLevel::Error) << line.Text;
        ASSERT_TRUE(tip.hasEntityViewOld());
        auto* pile = dynamic_cast<TipView*>(tip.entityViewOld().Value.Get());
        ASSERT_NE(pile, nullptr);
        Text* tipLabel = pile->TipLabel.Get();
        ASSERT_NE(tipLabel, nullptr);
        EXPECT_EQ(tipLabel->Value(), CoinExtension::FormatValue(1800.0, true, CurrencyType::Cash));
        EXPECT_TRUE(tipLabel->Layout().Fits);

        // Labels that are not active in the scene are passed over; if several are active, the last
        // one found is taken.
        Text* saleLabel = nullptr;
        for (SceneObject* top : app.Engine().Scene().TopLevel())
            for (SaleParticlesView* view : top->GetAllInChildren<SaleParticlesView>())
                for (SellLabelView* label : view->Labels())
                    if (label->Object().ActiveInHierarchy())
                        saleLabel = label->SellLabel.Get();
        ASSERT_NE(saleLabel, nullptr);
        EXPECT_EQ(saleLabel->Value(), CoinExtension::FormatValue(42.0, true, CurrencyType::Cash));

        app.Frame();
        const Image shot = renderer.Shoot();
        shot.SavePng(ShotPath(fmt::format("world-labels-{}x{}.png", screen.x, screen.y)));
        // Both amounts are drawn in the cash colour where their labels stand, as large as the interface's text.
        const float unit = UiSystem::Of(app.Engine()).Canvases().back()->ScaleFactor();
        for (Text* label : {tipLabel, saleLabel})
        {
            const Vector2 at = label->Rect().WorldRect().Center();
            // The box grows with the scale and the wanted count with its square, as areas do: at
            // unit 2, half is 60 and more than 400 pixels must match.
            EXPECT_GT(CashPixelsAround(shot, at, int(30 * unit)), int(100 * unit * unit)) << label->Value();
            EXPECT_NEAR(label->Rect().PixelsPerUnit(), unit, unit * 0.01f);
        }
    }
}

} // namespace
} // namespace brindle
