/*
 * Renders the house ad and the purchase dialog at a small and a tall screen size and samples one
 * pixel of a button in each shot, so a layout that moves or recolours the button can fail the
 * check.
 */
#include "engine/ui/RectTransform.h"
#include "services/screens/ServiceScreens.h"
#include "support/InterfaceShot.h"

#include <fmt/format.h>

namespace brindle::testing
{
namespace
{

class ServiceScreensShot : public ScreenLookTest
{
protected:
    static Vector2 CenterOf(Engine& engine, const char* path)
    {
        // The object must exist at that path. The tests read its rectangle after the frame was
        // shot, once layout has run.
        return engine.Scene().Find(path)->Require<RectTransform>().WorldRect().Center();
    }
};

TEST_F(ServiceScreensShot, TheHouseAdAndThePurchaseDialogFitEveryScreen)
{
    for (const Vector2Int screen : {Vector2Int{540, 960}, Vector2Int{1080, 2340}})
    {
        {
            Engine engine({.ScreenSize = screen, .EchoConsole = false});
            HouseAdPresenter ad(engine, nullptr);
            ad.Show(AdDisplayInfo{.Placement = "ad_boost"}, 5.0, [](bool) {});
            const Image shot = ShootNextFrame(engine, fmt::format("house-ad-{}x{}.png", screen.x, screen.y));
            // The sample lies 75 units left of the button's centre (-150 * 0.5).
            const Color close = At(shot, CenterOf(engine, "HouseAd/Panel/Close") + Vector2(-150, 0) * 0.5f);
            EXPECT_GT(close.R, 0.8f) << "the close button is the header's orange";
        }
        // The ad and its engine are gone by now, so the dialog gets a scene of its own.
        Engine engine({.ScreenSize = screen, .EchoConsole = false});
        PurchaseDialogPresenter dialog(engine);
        dialog.Ask({.LocalizedPriceString = "4,99 €",
                    .LocalizedTitle = "Jar of Gems",
                    .LocalizedDescription = "500 gems for bigger plans."},
                   [](bool) {});
        const Image shot = ShootNextFrame(engine, fmt::format("purchase-dialog-{}x{}.png", screen.x, screen.y));
        const Color buy = At(shot, CenterOf(engine, "PurchaseDialog/Panel/Buy") + Vector2(-120, 0) * 0.5f);
        EXPECT_GT(buy.G, buy.R) << "the buy button is green";
    }
}

} // namespace
} // namespace brindle::testing
