#include "simulation/stations/views/StationUpgradePopup.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(StationPopupPlacement, GrowsWithWideRestaurantsOnly)
{
    EXPECT_FLOAT_EQ(StationUpgradePopupView::SizeFactor(20), 2.5f);
    EXPECT_FLOAT_EQ(StationUpgradePopupView::SizeFactor(8), 1.0f);
    EXPECT_FLOAT_EQ(StationUpgradePopupView::SizeFactor(3), 1.0f);
}

TEST(StationPopupPlacement, ThePanelStaysHalfAUnitInsideTheFraming)
{
    // A framing from x = -0.5 to 8.5 and a panel three units wide (h = 1.5).
    struct Case
    {
        float X, Centre;
    };
    for (const Case& c : {Case{0.0f, 1.5f}, Case{4.0f, 4.0f}, Case{8.0f, 6.5f}, Case{1.5f, 1.5f}})
        EXPECT_FLOAT_EQ(StationUpgradePopupView::PanelCentre(c.X, 1.5f, -0.5f, 8.5f), c.Centre) << c.X;
}

TEST(StationPopupPlacement, APanelHangingBelowComesUpToKeepItsFootOnTheScreen)
{
    // Its upper edge 50 units under the point, 400 units tall, at half a pixel a unit.
    struct Case
    {
        float PointY, Rise;
    };
    for (const Case& c : {Case{600.0f, 0.0f}, Case{225.0f, 0.0f}, Case{200.0f, 50.0f}, Case{0.0f, 450.0f}})
        EXPECT_FLOAT_EQ(StationUpgradePopupView::RiseToFit(-50.0f, 400.0f, c.PointY, 0.5f), c.Rise) << c.PointY;
}

} // namespace
} // namespace brindle
