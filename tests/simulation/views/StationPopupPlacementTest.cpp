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

} // namespace
} // namespace brindle
