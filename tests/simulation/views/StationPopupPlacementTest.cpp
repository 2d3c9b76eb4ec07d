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

TEST(StationPopupPlacement, ThePanelStandsWhereItFitsAndSlidesOnToTheScreenWhereNeitherSideDoes)
{
    // A screen from 10 to 600 units up, a panel 300 high, 50 clear above the station and 80 below it.
    struct Case
    {
        float Point;
        StationUpgradePopupView::PanelEdge Edge;
    };
    for (const Case& c : {
             Case{200.0f, {50.0f, false, false}}, // room above
             Case{500.0f, {-80.0f, true, false}}, // no room above: under the station
             Case{350.0f, {-40.0f, true, true}},  // short of room either way, less so below: slid up
             Case{300.0f, {0.0f, false, true}},   // less short above: slid down
         })
    {
        const auto edge = StationUpgradePopupView::PlaceEdge(c.Point, 300.0f, 50.0f, 80.0f, 600.0f, 10.0f);
        EXPECT_FLOAT_EQ(edge.Offset, c.Edge.Offset) << c.Point;
        EXPECT_EQ(edge.Below, c.Edge.Below) << c.Point;
        EXPECT_EQ(edge.Slid, c.Edge.Slid) << c.Point;
    }
}

} // namespace
} // namespace brindle
