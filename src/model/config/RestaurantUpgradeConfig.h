#pragma once

#include "model/ListContainer.h"

#include <string>
#include <vector>

namespace brindle
{

// A row of an upgrade table: what the list shows and what it costs before the city's price multiplier.
struct UpgradeData
{
    std::string Title;
    double Price = 0.0;
};

struct WorkerCountUpgradeData : UpgradeData
{
    int AreaIdx = 0;
    int Count = 0;
};

struct WorkerSpeedUpgradeData : UpgradeData
{
    int AreaIdx = 0;
    float SpeedIncrease = 0.0f;
};

struct WorkerCookingSpeedUpgradeData : UpgradeData
{
    int AreaIdx = 0;
    float SpeedIncrease = 0.0f;
};

struct CustomerCountUpgradeData : UpgradeData
{
    int Count = 0;
};

struct CarCountUpgradeData : UpgradeData
{
    int Count = 0;
};

struct SpaceShipUpgradeData : UpgradeData
{
    int SlotIndex = 0;
};

struct TransportSlotUnlockData : UpgradeData
{
    int SlotIndex = 0;
};

struct TableCountUpgradeData : UpgradeData
{
    int CustomerCount = 0;
};

struct AllItemsProfitUpgradeData : UpgradeData
{
    float Multiplier = 1.0f;
};

struct SubAreaUnlockUpgradeData : UpgradeData
{
    // Authored beside the ids; the sub-areas name their area themselves.
    int AreaIdx = 0;
    std::vector<int> SubAreaIds;
};

struct MineCartSpeedUpgradeData : UpgradeData
{
    float SpeedIncrease = 0.0f;
};

// A station's profit row; its title comes from the dish.
struct StationProfitUpgradeData
{
    float Multiplier = 1.0f;
    double Price = 0.0;
};

// A station's cooking-speed row; its title comes from the dish.
struct StationCookSpeedUpgradeData
{
    float IncreaseFactor = 0.0f;
    double Price = 0.0;
};

// The per-station rows: one inner list for each station, in station order.
struct StationUpgradesConfig
{
    std::vector<ListContainer<StationProfitUpgradeData>> StationProfitUpgrades;
    std::vector<ListContainer<StationCookSpeedUpgradeData>> StationCookSpeedUpgrades;
};

// Every one-time upgrade that a restaurant offers, by kind.
class RestaurantUpgradeConfig
{
public:
    StationUpgradesConfig StationUpgrades;
    std::vector<WorkerCountUpgradeData> WorkerCountUpgrades;
    std::vector<WorkerSpeedUpgradeData> WorkerSpeedUpgrades;
    std::vector<CustomerCountUpgradeData> CustomerCountUpgrades;
    std::vector<CarCountUpgradeData> CarCountUpgrades;
    std::vector<brindle::SpaceShipUpgradeData> SpaceShipUpgradeData;
    std::vector<brindle::TableCountUpgradeData> TableCountUpgradeData;
    std::vector<AllItemsProfitUpgradeData> AllItemProfitUpgrades;
    std::vector<brindle::TransportSlotUnlockData> TransportSlotUnlockData;
    std::vector<brindle::SubAreaUnlockUpgradeData> SubAreaUnlockUpgradeData;
    std::vector<brindle::MineCartSpeedUpgradeData> MineCartSpeedUpgradeData;
    std::vector<brindle::WorkerCookingSpeedUpgradeData> WorkerCookingSpeedUpgradeData;
};

} // namespace brindle
