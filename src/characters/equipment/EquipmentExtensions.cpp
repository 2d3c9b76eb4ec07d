/*
 * Creates, boosts, wears and sorts the player's equipment items. A granted item starts as a
 * savegame record, from which the second CreateEquipmentItem builds the entity; a record that is
 * already saved enters at that second step. Rarity, boosts and level limits come from the
 * equipment configuration, while the category that decides what can be worn together comes from
 * the item's own asset. The game context must hold an equipment configuration before these
 * functions are used, and granting needs a character savegame as well.
 */
#include "characters/equipment/EquipmentExtensions.h"

#include "model/config/ConfigAssets.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

#include <algorithm>
#include <cctype>

namespace brindle
{

namespace
{

// Letters alike but for case count as equal first; then lower case before upper; a prefix before what it begins.
int CompareIds(const std::string& a, const std::string& b)
{
    // Three passes: "cap" against "Hat" is settled by the first differing letter, "hat" against
    // "Hatter" by length, and "hat" against "Hat" by case alone, where the small letter gives -1.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const int la = std::tolower(static_cast<unsigned char>(a[i]));
        const int lb = std::tolower(static_cast<unsigned char>(b[i]));
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    // Zero means identical strings, which lets the sort go on to compare levels.
    return 0;
}

} // namespace

const IEquipmentConfig& EquipmentConfigExtensions::Get(GameContext& context)
{
    return *context.equipmentConfig().Value;
}

const EquipmentItemConfig& EquipmentConfigExtensions::GetItemConfig(const std::string& id)
{
    return ConfigAssets::Shared().Get(LazyRef<EquipmentItemConfig>{id, "the item id " + id});
}

const EquipmentItemsData::EquipmentItemData* EquipmentConfigExtensions::FindItem(GameContext& context,
                                                                                 const std::string& id)
{
    return Get(context).EquipmentItemsData().Find(id);
}

GameEntity& GameContextExtensions::CreateEquipmentItem(GameContext& context, const std::string& id)
{
    // Looked up before anything is stored: a record the catalogue cannot build would fail at every start.
    EquipmentConfigExtensions::Get(context).EquipmentItemsData().Get(id);
    // Ownership is read before the new entity exists; afterwards the item would find itself and
    // never count as new.
    bool owned = false;
    for (GameEntity* item : GetEquipmentItems(context))
        owned = owned || item->characterEquipmentItemId().Value == id;
    auto record = std::make_shared<EquipmentItemSavegame>();
    record->EquipmentItemId = id;
    record->Level = 1;
    // The mark is for the first copy of an item. A second copy, or the starting item, arrives
    // without it.
    record->HasNotification = id != EquipmentProxyConfig::DefaultPlayerEquipment && !owned;
    // The savegame and the entity are handed the same record, not two copies of it.
    context.gameSavegame().Value->CharacterSavegame->EquipmentItemSavegames.push_back(record);
    return CreateEquipmentItem(context, record);
}

GameEntity& GameContextExtensions::CreateEquipmentItem(GameContext& context,
                                                       const std::shared_ptr<EquipmentItemSavegame>& record)
{
    const IEquipmentConfig& config = EquipmentConfigExtensions::Get(context);
    // Get throws for an unknown id, and it stands before CreateEntity so that no half-built entity
    // is left behind.
    const Rarity rarity = config.EquipmentItemsData().Get(record->EquipmentItemId).Rarity;
    GameEntity& item = context.CreateEntity();
    item.hasInventoryItemTag(true);
    item.isNotification(record->HasNotification);
    item.AddCharacterEquipmentItemId(record->EquipmentItemId);
    item.AddEquipmentItemSavegame(record);
    item.AddLevel(record->Level);
    item.AddMaxLevel(config.EquipmentItemLevelXpData().GetMaxLevel(rarity));
    item.AddXp(record->Xp);
    // Comes after AddLevel, because AddBoosts reads the item's level to find its profit factor.
    AddBoosts(context, record->EquipmentItemId, item);
    return item;
}

void GameContextExtensions::AddBoosts(GameContext& context, const std::string& id, GameEntity& item)
{
    const IEquipmentConfig& config = EquipmentConfigExtensions::Get(context);
    // Find and not Get: an id without an entry leaves the item as it is.
    const auto* entry = config.EquipmentItemsData().Find(id);
    if (!entry)
        return;
    // The factor depends on the current level as well as the rarity, so it holds for the level the
    // item has at this call.
    if (id != EquipmentProxyConfig::DefaultPlayerEquipment)
        item.ReplaceIncreaseFactor(
            config.EquipmentItemProfitBoostLevelData().GetIncreaseFactor(item.level().Value, entry->Rarity));
    if (entry->Boosts.empty())
        return;
    std::vector<GameEntityRef> children;
    for (const EquipmentItemBoost& boost : entry->Boosts)
    {
        // Each boost becomes an entity of its own, carrying its value and its configuration; the
        // item reaches them through its child references.
        GameEntity& child = context.CreateEntity();
        child.AddIncreaseFactor(boost.Value);
        child.AddEquipmentBoostConfig(boost);
        children.emplace_back(child);
    }
    item.ReplaceChildRefs(std::move(children));
}

void GameContextExtensions::ToggleEquipped(GameContext& context, GameEntity& item)
{
    if (item.isEquipped())
    {
        item.isEquipped(false);
        return;
    }
    // Looked up before anything is taken off, so a missing asset for this item throws while the
    // worn set is still unchanged.
    const AttachmentCategory category = EquipmentTypes::CategoryOf(
        EquipmentConfigExtensions::GetItemConfig(item.characterEquipmentItemId().Value).AttachmentBone);
    auto& worn = context.GetGroup(GameMatcher::AllOf(GameMatcher::Equipped(), GameMatcher::InventoryItemTag(),
                                                     GameMatcher::CharacterEquipmentItemId()));
    // Taking an item off drops it from this group, so the loop goes over the result of GetEntities
    // and not over the group itself.
    for (GameEntity& other : worn.GetEntities())
        if (EquipmentTypes::CategoryOf(
                EquipmentConfigExtensions::GetItemConfig(other.characterEquipmentItemId().Value).AttachmentBone) ==
            category)
            other.isEquipped(false);
    // Set after the loop; put on earlier, the item would match its own category and could be taken
    // off again.
    item.isEquipped(true);
}

std::vector<GameEntity*> GameContextExtensions::GetEquipmentItems(GameContext& context)
{
    std::vector<GameEntity*> items;
    for (GameEntity& item :
         context.GetGroup(GameMatcher::AllOf(GameMatcher::InventoryItemTag(), GameMatcher::CharacterEquipmentItemId()))
             .GetEntities())
        items.push_back(&item);
    return items;
}

std::vector<GameEntity*> EquipmentItemSortExtension::SortEquipmentItems(std::vector<GameEntity*> items,
                                                                        const IEquipmentConfig& config)
{
    // Throws for an item whose id the catalogue lacks, so the list must hold catalogue items.
    const auto rarity = [&config](const GameEntity* e) {
        return int(config.EquipmentItemsData().Get(e->characterEquipmentItemId().Value).Rarity);
    };
    std::stable_sort(items.begin(), items.end(), [&](const GameEntity* a, const GameEntity* b) {
        if (a->isEquipped() != b->isEquipped())
            return a->isEquipped();
        if (rarity(a) != rarity(b))
            return rarity(a) > rarity(b);
        // A positive result means that a's id comes later, and later ids go first: "Hat" stands
        // before "Cap", and "Hat" before "hat".
        if (const int c = CompareIds(a->characterEquipmentItemId().Value, b->characterEquipmentItemId().Value))
            return c > 0;
        return a->level().Value > b->level().Value;
    });
    return items;
}

} // namespace brindle
