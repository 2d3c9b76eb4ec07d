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

TEST(StationPopupPlacement, ThePanelHangsUnderItsStationOnlyWhereItFitsThereAndNotOver)
{
    struct Case
    {
        float Above, Below;
        bool Under;
    };
    // A panel 500 pixels high.
    for (const Case& c : {Case{600.0f, 100.0f, false}, Case{200.0f, 700.0f, true}, Case{450.0f, 200.0f, false},
                          Case{200.0f, 450.0f, false}, Case{600.0f, 800.0f, false}})
        EXPECT_EQ(StationUpgradePopupView::PanelGoesBelow(c.Above, c.Below, 500.0f), c.Under)
            << c.Above << " " << c.Below;
}

TEST(StationPopupPlacement, APanelTooTallForTheRoomAboveSlidesDownAsFarAsItsFootAllows)
{
    struct Case
    {
        float Above, Foot, Slide;
    };
    for (const Case& c : {Case{600.0f, 300.0f, 0.0f}, Case{400.0f, 300.0f, 100.0f}, Case{100.0f, 300.0f, 300.0f},
                          Case{400.0f, -20.0f, 0.0f}})
        EXPECT_FLOAT_EQ(StationUpgradePopupView::PanelSlide(c.Above, c.Foot, 500.0f), c.Slide) << c.Above;
}

} // namespace
} // namespace brindle
