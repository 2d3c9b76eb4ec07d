#pragma once

#include "model/DateTime.h"
#include "model/savegame/RecordFields.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brindle
{

// One area of a restaurant floor and whether it is still locked.
struct AreaSavegame
{
    int AreaId = 0;
    int Level = 0;
    bool Locked = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("AreaId", &AreaSavegame::AreaId), Field("Level", &AreaSavegame::Level),
                          Field("Locked", &AreaSavegame::Locked)};
    }
};

// One unlocked station and its level.
struct StationSavegame
{
    int StationIdx = 0;
    int Level = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("StationIdx", &StationSavegame::StationIdx), Field("Level", &StationSavegame::Level)};
    }
};

// Away time of a restaurant, in whole seconds, that has not been collected as idle cash yet.
struct IdleSavegame
{
    std::int64_t StoredIdleDuration = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("StoredIdleDuration", &IdleSavegame::StoredIdleDuration)};
    }
};

// When a restaurant was last seen running, in UTC.
struct OfflineSavegame
{
    DateTime LastOnlineDateUTC = ZeroDate;

    static constexpr auto Fields()
    {
        return std::tuple{Field("LastOnlineDateUTC", &OfflineSavegame::LastOnlineDateUTC)};
    }
};

// The last run of one kind of active skill.
struct ActiveSkillSavegame
{
    int Id = 0;
    // The end of the run while IsActive, else the end of the cool-down; UTC.
    DateTime EndDateUtc = ZeroDate;
    bool IsActive = false;
    // The chosen dish, or -1.
    int Parameter = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("Id", &ActiveSkillSavegame::Id), Field("EndDateUtc", &ActiveSkillSavegame::EndDateUtc),
                          Field("IsActive", &ActiveSkillSavegame::IsActive),
                          Field("Parameter", &ActiveSkillSavegame::Parameter)};
    }
};

// The active skills that have run in one restaurant.
struct ActiveSkillsSavegame
{
    std::vector<std::shared_ptr<ActiveSkillSavegame>> Skills;
    bool IsTutorialComplete = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("Skills", &ActiveSkillsSavegame::Skills),
                          Field("IsTutorialComplete", &ActiveSkillsSavegame::IsTutorialComplete)};
    }
};

// The progress of one restaurant: the normal one being played, or the weekly event's.
struct RestaurantSavegame
{
    int RestaurantId = 0;
    bool EnteredRestaurant = false;
    double CashAmount = 0.0;
    std::vector<std::shared_ptr<AreaSavegame>> AreaSavegames;
    std::vector<std::shared_ptr<StationSavegame>> StationSavegames;
    // Upgrade numbers in the order they were bought.
    std::vector<int> BoughtUpgrades;
    // Kept in the file; nothing reads it.
    bool UpgradesUnlocked = false;
    std::shared_ptr<brindle::IdleSavegame> IdleSavegame;
    std::shared_ptr<brindle::OfflineSavegame> OfflineSavegame;
    std::shared_ptr<ActiveSkillsSavegame> ActiveSkills;

    static constexpr auto Fields()
    {
        return std::tuple{Field("RestaurantId", &RestaurantSavegame::RestaurantId),
                          Field("EnteredRestaurant", &RestaurantSavegame::EnteredRestaurant),
                          Field("CashAmount", &RestaurantSavegame::CashAmount),
                          Field("AreaSavegames", &RestaurantSavegame::AreaSavegames),
                          Field("StationSavegames", &RestaurantSavegame::StationSavegames),
                          Field("BoughtUpgrades", &RestaurantSavegame::BoughtUpgrades),
                          Field("UpgradesUnlocked", &RestaurantSavegame::UpgradesUnlocked),
                          Field("IdleSavegame", &RestaurantSavegame::IdleSavegame),
                          Field("OfflineSavegame", &RestaurantSavegame::OfflineSavegame),
                          Field("ActiveSkills", &RestaurantSavegame::ActiveSkills)};
    }
};

namespace RestaurantSavegameExtensions
{

// A fresh record for a restaurant that has not been played: nothing bought, no cash, last seen at utcNow (the game
// clock).
std::shared_ptr<RestaurantSavegame> CreateRestaurantSavegame(int id, DateTime utcNow);

} // namespace RestaurantSavegameExtensions

} // namespace brindle
