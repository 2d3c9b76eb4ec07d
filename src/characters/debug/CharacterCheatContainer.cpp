/*
 * Builds a debug page with a list of catalogue items and three buttons. Both grant buttons end in
 * TryCreateEquipmentItem, which reports an unknown id or a missing asset on the console and
 * creates the item only after both checks pass. The list writes its choice into EquipmentItems,
 * which the single grant reads when its button is pressed. The rarity log runs the chests' own
 * GetRarity on draws from the engine's generator and touches no savegame.
 */
#include "characters/debug/CharacterCheatContainer.h"

#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace brindle
{

CharacterCheatContainer::CharacterCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    // The first choice is the empty path; the others are the catalogue's ids, in its order.
    std::vector<std::string> paths{""};
    if (gameContext().hasEquipmentConfig())
        for (const auto& item : EquipmentConfigExtensions::Get(gameContext()).EquipmentItemsData().Items())
            paths.push_back(item.Id);
    Choice(
        "EquipmentItems", 0, paths,
        [this, paths] {
            // A value that is not among the choices shows as index 0, the empty path.
            const auto found = std::find(paths.begin(), paths.end(), EquipmentItems);
            return found == paths.end() ? 0 : int(found - paths.begin());
        },
        [this, paths](int index) {
            // Both callbacks hold their own copy of the list, so an index keeps its meaning after
            // the constructor returns; at() throws for an index outside it.
            EquipmentItems = paths.at(std::size_t(index));
            OnPropertyChanged("EquipmentItems");
        });
    Action("GiveAllItemsOnce", 10, [this] { GiveAllItemsOnce(); });
    Action("GiveSelectedItem", 20, [this] { GiveSelectedItem(); });
    Action("Log1000ChestsRarityDistribution", 30, [this] { Log1000ChestsRarityDistribution(); });
}

void CharacterCheatContainer::GiveAllItemsOnce()
{
    // A copy of the ids: granting changes nothing in the catalogue, but the page may be reloaded meanwhile.
    std::vector<std::string> ids;
    for (const auto& item : EquipmentConfigExtensions::Get(gameContext()).EquipmentItemsData().Items())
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
    Console& console = EngineOf(contexts()).Console();
    if (!EquipmentConfigExtensions::FindItem(gameContext(), id))
    {
        console.LogError("No balancing entry found for " + id + "!");
        return;
    }
    try
    {
        // Called for its exception alone: a catalogue entry can exist without an asset, and that
        // must show up here, before a record is saved.
        EquipmentConfigExtensions::GetItemConfig(id);
    }
    catch (const std::runtime_error&)
    {
        console.LogError("$No config resource found for " + id + "!");
        return;
    }
    GameContextExtensions::CreateEquipmentItem(gameContext(), id);
}

void CharacterCheatContainer::Log1000ChestsRarityDistribution()
{
    Console& console = EngineOf(contexts()).Console();
    Random& random = EngineOf(contexts()).Random();
    for (const EquipmentChestData& chest : gameContext().equipmentChestConfig().Value->Data().Chests)
    {
        // One slot per rarity, indexed by its number. A chest with an EquipmentAmount of 3 makes
        // 3000 draws, so its four counts add up to 3000.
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
