/*
 * Builds the starting record of a restaurant and allocates its idle, offline and skill records,
 * which a default RestaurantSavegame leaves null; the other fields keep their defaults.
 */
#include "model/savegame/RestaurantSavegame.h"

namespace brindle::RestaurantSavegameExtensions
{

std::shared_ptr<RestaurantSavegame> CreateRestaurantSavegame(int id, DateTime utcNow)
{
    auto record = std::make_shared<RestaurantSavegame>();
    record->RestaurantId = id;
    record->IdleSavegame = std::make_shared<IdleSavegame>();
    record->OfflineSavegame = std::make_shared<OfflineSavegame>(OfflineSavegame{utcNow});
    record->ActiveSkills = std::make_shared<ActiveSkillsSavegame>();
    return record;
}

} // namespace brindle::RestaurantSavegameExtensions
