#include "../engine/render/GpuFixture.h"

#include "engine/render/Batch2D.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/screens/ServiceScreens.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace brindle::testing
{
namespace
{

class ServiceScreensShot : public GpuTest
{
protected:
    // Draws the frame's interface and keeps it as a picture.
    Image Shoot(Engine& engine, Vector2Int screen, const std::string& file)
    {
        engine.Frame(1.0 / 60.0);
        const UiDrawList list = UiSystem::Of(engine).BuildDrawList();
        GpuCache cache;
        Batch2D batch(cache);
        RenderTarget target(screen);
        target.Bind();
        glClearColor(0.56f, 0.83f, 0.91f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        batch.Begin({0, 0}, screen, true);
        list.Submit(batch);
        batch.End();
        Image shot = target.ReadPixels();
        shot.SavePng(ShotPath(file));
        return shot;
    }

    static Color At(const Image& shot, Vector2 screen)
    {
        return shot.At(int(screen.x), shot.Height - 1 - int(screen.y));
    }

    static Vector2 CenterOf(Engine& engine, const char* path)
    {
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
            const Image shot = Shoot(engine, screen, fmt::format("house-ad-{}x{}.png", screen.x, screen.y));
            const Color close = At(shot, CenterOf(engine, "HouseAd/Panel/Close") + Vector2(-150, 0) * 0.5f);
            EXPECT_GT(close.R, 0.8f) << "the close button is the header's orange";
        }
        Engine engine({.ScreenSize = screen, .EchoConsole = false});
        PurchaseDialogPresenter dialog(engine);
        dialog.Ask({.LocalizedPriceString = "4,99 €",
                    .LocalizedTitle = "Jar of Gems",
                    .LocalizedDescription = "500 gems for bigger plans."},
                   [](bool) {});
        const Image shot = Shoot(engine, screen, fmt::format("purchase-dialog-{}x{}.png", screen.x, screen.y));
        const Color buy = At(shot, CenterOf(engine, "PurchaseDialog/Panel/Buy") + Vector2(-120, 0) * 0.5f);
        EXPECT_GT(buy.G, buy.R) << "the buy button is green";
    }
}

} // namespace
} // namespace brindle::testing
