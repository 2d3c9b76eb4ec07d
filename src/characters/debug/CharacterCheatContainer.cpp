#include "characters/debug/CharacterCheatContainer.h"

#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "model/Runtime.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"

#include <fmt/format.h>

#include <array>

namespace brindle
{

void CharacterCheatContainer::GiveAllItemsOnce()
{
    // A copy of the ids: granting changes nothing in the catalogue, but the page may be reloaded meanwhile.
    std::vector<std::string> ids;
    for (const auto& item : EquipmentConfigExtensions::Get(_contexts.game).EquipmentItemsData().Items())
        ids.push_back(item.Id);
    for (const std::string& id : ids)
        TryCreateEquipmentItem(id);
}

void CharacterCheatContainer::GiveSelectedItem()
{
    TryCreateEquipmentItem(EquipmentItems);
}

void CharacterCheatContainer::TryCreateEquipmentItem(const std::string& id)
{
    Console& console = EngineOf(_contexts).Console();
    if (!EquipmentConfigExtensions::FindItem(_contexts.game, id))
    {
        console.LogError("No balancing entry found for " + id + "!");
        return;
    }
    try
    {
        EquipmentConfigExtensions::GetItemConfig(id);
    }
    catch (const std::runtime_error&)
    {
        console.LogError("$No config resource found for " + id + "!");
        return;
    }
    GameContextExtensions::CreateEquipmentItem(_contexts.game, id);
}

void CharacterCheatContainer::Log1000ChestsRarityDistribution()
{
    Console& console = EngineOf(_contexts).Console();
    Random& random = EngineOf(_contexts).Random();
    for (const EquipmentChestData& chest : _contexts.game.equipmentChestConfig().Value->Data().Chests)
    {
        std::array<int, 4> counts{};
        for (int i = 0; i < 1000; ++i)
            for (int j = 0; j < chest.EquipmentAmount; ++j)
                ++counts[std::size_t(
                    CreateEquipmentChestContentSystem::GetRarity(chest.Chances, random.Range(0.0f, 1.0f)))];
        console.Log(fmt::format("Opening 1000 chests of type {} results in:", chest.Id));
        for (Rarity rarity : AllRarities)
            console.Log(fmt::format("{} : {}", EquipmentTypes::Name(rarity), counts[std::size_t(rarity)]));
    }
}

} // namespace brindle
