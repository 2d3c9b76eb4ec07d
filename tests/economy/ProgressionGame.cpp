/*
 * Builds the starting state and the entities that progression tests play with. The savegame starts
 * from the plain economy one, then gets fresh records for each progression feature, dated from
 * Start where a record takes a date, so that no saved time lies before the clock's beginning.
 */
#include "ProgressionGame.h"

#include "generated/Contexts.h"
#include "model/time/DateTimeProvider.h"

namespace brindle::testing
{

DateTime ProgressionGame::Start()
{
    return DateTime{DateTime::UnixEpochTicks + 1767614400000LL * 10000, DateTimeKind::Utc};
}

std::shared_ptr<BrindlecourtSavegame> ProgressionGame::Savegame(int id)
{
    auto savegame = EconomyGame::NewSavegame();
    savegame->RestaurantSavegame = RestaurantSavegameExtensions::CreateRestaurantSavegame(id, Start());
    savegame->TimeSavegame = std::make_shared<TimeSavegame>(TimeSavegame{Start()});
    savegame->AdBoostSavegame = std::make_shared<AdBoostSavegame>(AdBoostSavegame{Start()});
    savegame->AdTicketSavegame = std::make_shared<AdTicketSavegame>();
    savegame->RestaurantUpgradesSavegame = std::make_shared<RestaurantUpgradesSavegame>();
    savegame->TutorialSavegame = std::make_shared<TutorialSavegame>();
    return savegame;
}

DateTime ProgressionGame::Now()
{
    return DateTimeProvider::UtcNow();
}

GameEntity& ProgressionGame::Station(int index, int level, bool bought, int maxLevel)
{
    GameEntity& station = RestaurantExtensions::CreateRestaurantEntity(game());
    station.AddStationIdx(index);
    station.AddItemType(index);
    station.AddMaxLevel(maxLevel);
    // A station for sale gets no Level at all, only the lock, so the level argument has no effect
    // when bought is false.
    if (bought)
        station.AddLevel(level);
    else
        station.isLocked(true);
    return station;
}

} // namespace brindle::testing
