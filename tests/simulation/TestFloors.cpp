/*
 * Makes in-memory asset stores for simulation tests by editing the text of the shipped assets. The
 * drive-through and dock variants pass their floor plan keys through CornerWith, while GrandHall
 * leaves the plans alone and points the restaurant's configuration at another layout.
 */
#include "simulation/TestFloors.h"

#include "support/TestApp.h"

#include <fmt/format.h>

namespace brindle::testing
{

std::unique_ptr<MemoryFileStore> CornerWith(const std::string& keys)
{
    auto assets = TestApp::ShippedAssets();
    std::string plan = *assets->Read("layouts/BrindleCorner.plan");
    // Everything from "entry:" up to "camera:" is cut, so both keys must be in the plan in this
    // order; without "entry:" the erase throws std::out_of_range. The new keys go at the very end.
    const auto entry = plan.find("entry:");
    plan.erase(entry, plan.find("camera:") - entry);
    assets->Write("layouts/BrindleCorner.plan", plan + keys);
    return assets;
}

std::unique_ptr<MemoryFileStore> DriveThroughCorner()
{
    return CornerWith("lane: -3 0, 16 0\nlane order: 3 0\nlane deliver: 8 0\n"
                      "lane order worker: 3 1 down\nlane deliver worker: 8 1 down\n");
}

std::unique_ptr<MemoryFileStore> DockedCorner(const std::string& type, const std::string& config,
                                              const std::string& json, bool onFoot)
{
    std::string keys = fmt::format("dock {}: facing up, type {}, embark 0 1 up, embark -2 1 up\n"
                                   "dock 8 0: facing up, type {}, embark 0 1 up\n"
                                   "transports {}: transports/{}\n",
                                   onFoot ? "5 1" : "5 0", type, type, type, config);
    // CornerWith has cut the street path, so a transport on foot needs a new one; its way in ends
    // at 5 1, the tile of the first dock.
    if (onFoot)
        keys += "entry: -3 -3, 5 -3, 5 1\nexit: 6 1, 6 -3, 14 -3\n";
    auto assets = CornerWith(keys);
    assets->Write("transports/" + config + ".json", json);
    return assets;
}

std::unique_ptr<MemoryFileStore> GrandHall()
{
    auto assets = TestApp::ShippedAssets();
    assets->Write("restaurants/BrindleCorner.json",
                  R"({"RestaurantName": "Brindle Corner", "MaxStationLevel": 25, "Layout": "layouts/GrandHall.plan",
                      "Items": ["items/Pancakes", "items/Pancakes", "items/Pancakes", "items/Pancakes",
                                "items/Pancakes", "items/Pancakes"]})");
    return assets;
}

} // namespace brindle::testing
