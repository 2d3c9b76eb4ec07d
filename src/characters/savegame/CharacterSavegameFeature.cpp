/*
 * Keeps the character part of the savegame in step with the game's entities. On load, each saved
 * item the catalogue knows is handed on to become an entity. From then on, reactive systems copy
 * changes of level, xp, equipped state and notification from the entity into its record, and take
 * the record out of the list when the item is destroyed. A separate system reports a migration's
 * refund in a popup, and it alone asks here for the savegame to be written.
 */
#include "characters/savegame/CharacterSavegameFeature.h"

#include "characters/CharacterUi.h"
#include "framework/popups/PopupExtensions.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

#include <fmt/format.h>

#include <algorithm>

namespace brindle
{

namespace
{

// Checks nothing: the game must have a savegame with a character part before a system that uses
// this runs.
CharacterSavegame& Record(GameContext& game)
{
    return *game.gameSavegame().Value->CharacterSavegame;
}

// Creates the items' entities from their records and first brings a level outside the item's range
// back into it.
class CharacterEquipmentSavegameLoadSystem final : public ecs::IInitializeSystem
{
public:
    explicit CharacterEquipmentSavegameLoadSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        GameContext& game = _contexts.game;
        const IEquipmentConfig& config = EquipmentConfigExtensions::Get(game);
        // A copy: the list is the savegame's own, and nothing here may change its order.
        const auto records = Record(game).EquipmentItemSavegames;
        // The copied list still points to the savegame's own records, so a level corrected here is
        // corrected in the savegame.
        for (const auto& record : records)
        {
            const auto* entry = config.EquipmentItemsData().Find(record->EquipmentItemId);
            // Skips only this item. Its record stays in the list, so a later catalogue that has
            // the id can show it again.
            if (!entry)
            {
                EngineOf(_contexts).Console().LogError(fmt::format(
                    "The saved item {} is not in the catalogue; it is kept, but not shown", record->EquipmentItemId));
                continue;
            }
            // The top level depends on the item's rarity, so it is looked up for each record.
            const int maxLevel = config.EquipmentItemLevelXpData().GetMaxLevel(entry->Rarity);
            if (record->Level < 1 || record->Level > maxLevel)
            {
                EngineOf(_contexts).Console().LogError(fmt::format("The saved item {} had level {}, outside 1 to {}",
                                                                   record->EquipmentItemId, record->Level, maxLevel));
                // With a top level of 10, a saved 14 becomes 10 and a saved 0 becomes 1.
                record->Level = std::clamp(record->Level, 1, maxLevel);
                // An item put at its top level starts there without xp; one raised to 1 keeps its
                // xp, unless 1 is also the top.
                if (record->Level == maxLevel)
                    record->Xp = 0;
            }
            GameContextExtensions::CreateEquipmentItem(game, record);
        }
    }

private:
    Contexts& _contexts;
};

// Copies the equipped state into the item's record. It reacts to removal as well as adding, so
// taking an item off is recorded too.
class CharacterEquipmentSavegameWriteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterEquipmentSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::Equipped(), GameMatcher::InventoryItemTag()).AddedOrRemoved()),
          _game(contexts.game)
    {}

private:
    // The trigger also fires when the inventory tag itself goes; such an entity is dropped here.
    bool Filter(const GameEntity& e) const override { return e.hasInventoryItemTag() && e.hasEquipmentItemSavegame(); }

    void Execute(GameEntity& item) override
    {
        // While the character feature is off, the record keeps its last equipped state.
        if (_game.isCharacterFeature())
            item.equipmentItemSavegame().Value->IsEquipped = item.isEquipped();
    }

    GameContext& _game;
};

// One mirror from an item's component into its record.
class EquipmentItemMirrorSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Selects the trigger, the filter, the name and the write. Each has its own switch, so a new
    // value needs a case in all four.
    enum class What
    {
        Level,
        Xp,
        Remove,
        HasNotification,
    };

    EquipmentItemMirrorSystem(Contexts& contexts, What what)
        : ReactiveSystem(contexts.game, TriggerOf(what)), _game(contexts.game), _what(what)
    {}

    // All four instances share one class, so the name has to come from what they mirror.
    std::string Name() const override
    {
        switch (_what)
        {
        case What::Level: return "EquipmentItemLevelSavegameSystem";
        case What::Xp: return "EquipmentItemXpSavegameSystem";
        case What::Remove: return "EquipmentItemRemoveSavegameSystem";
        case What::HasNotification: break;
        }
        return "EquipmentItemHasNotificationSavegameSystem";
    }

private:
    // Static, because it is called for the base's constructor, before _what is set.
    static ecs::Trigger TriggerOf(What what)
    {
        switch (what)
        {
        case What::Level: return GameMatcher::Level().Added();
        case What::Xp: return GameMatcher::Xp().Added();
        case What::Remove: return GameMatcher::Destroyed().Added();
        case What::HasNotification: break;
        }
        // The notification is a flag, so its removal has to be mirrored as well.
        return GameMatcher::Notification().AddedOrRemoved();
    }

    // A component can be gone again by the time the system runs, so the value that Execute reads
    // is checked here.
    bool Filter(const GameEntity& e) const override
    {
        if (!e.hasInventoryItemTag() || !e.hasEquipmentItemSavegame())
            return false;
        switch (_what)
        {
        case What::Level: return e.hasLevel();
        case What::Xp: return e.hasXp();
        case What::Remove: return e.isDestroyed();
        case What::HasNotification: break;
        }
        // Both states of the flag pass, since false must reach the record too.
        return true;
    }

    void Execute(GameEntity& item) override
    {
        EquipmentItemSavegame& record = *item.equipmentItemSavegame().Value;
        switch (_what)
        {
        case What::Level: record.Level = item.level().Value; return;
        case What::Xp: record.Xp = item.xp().Value; return;
        case What::Remove:
        {
            auto& records = Record(_game).EquipmentItemSavegames;
            // Looks for the item's own record and not for its id, so another record with the same
            // id stays. If it is no longer in the list, nothing happens.
            const auto found = std::find(records.begin(), records.end(), item.equipmentItemSavegame().Value);
            if (found != records.end())
                records.erase(found);
            return;
        }
        case What::HasNotification: record.HasNotification = item.isNotification(); return;
        }
    }

    GameContext& _game;
    What _what;
};

// Saves the player's name once an entity has both the name and the player mark, whichever came
// first.
class PlayerCharacterNameSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PlayerCharacterNameSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::Name(), GameMatcher::PlayerCharacter()).Added()),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isPlayerCharacter() && e.hasName(); }
    void Execute(GameEntity& player) override { Record(_game).PlayerCharacterName = player.name().Value; }

    GameContext& _game;
};

// Tells the player about gems refunded by a migration when a restaurant is entered. Clearing the
// migration's record is what keeps the popup from coming up at the next entry.
class CharacterMigrationPopupSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterMigrationPopupSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    // Takes the whole batch in one call, as it doesn't matter which entity triggered it: several
    // entries in one run give one popup.
    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        if (!game.hasGameSavegame())
            return;
        const auto& migrations = game.gameSavegame().Value->MigrationsSavegame;
        // Stops at a missing migration record and at a refund of zero, before a popup entity is
        // made.
        if (!migrations || !migrations->Migration_14 || !(migrations->Migration_14->RefundedGems > 0))
            return;
        UiEntity& popup = _contexts.ui.CreateEntity();
        popup.AddCharacterMigrationRewardedGems(migrations->Migration_14->RefundedGems);
        // Must follow the line above, which still reads the refund from this record. The write
        // request then carries the cleared state into the savegame.
        migrations->Migration_14 = nullptr;
        _contexts.app.isSavegameWrite(true);
        // Queued after whatever is waiting.
        if (CharacterUi::AddView(popup, CharacterMigrationPopupView))
            PopupExtensions::OpenPopup(_contexts, popup);
    }

    Contexts& _contexts;
};

} // namespace

// Holds the mirrors that run together. They touch different fields of a record, apart from the
// removal, which changes the list.
CharacterSavegameFeature::CharacterSavegameFeature(Contexts& contexts) : Feature("CharacterSavegameFeature")
{
    using What = EquipmentItemMirrorSystem::What;
    Add<EquipmentItemMirrorSystem>(contexts, What::Level);
    Add<EquipmentItemMirrorSystem>(contexts, What::Xp);
    Add<EquipmentItemMirrorSystem>(contexts, What::Remove);
    Add<EquipmentItemMirrorSystem>(contexts, What::HasNotification);
    Add<PlayerCharacterNameSavegameSystem>(contexts);
}

// This and the two functions below give out systems that the feature doesn't add, so the caller
// decides where each one runs.
std::unique_ptr<ecs::ISystem> MakeCharacterEquipmentSavegameLoadSystem(Contexts& contexts)
{
    return std::make_unique<CharacterEquipmentSavegameLoadSystem>(contexts);
}

std::unique_ptr<ecs::ISystem> MakeCharacterEquipmentSavegameWriteSystem(Contexts& contexts)
{
    return std::make_unique<CharacterEquipmentSavegameWriteSystem>(contexts);
}

std::unique_ptr<ecs::ISystem> MakeCharacterMigrationPopupSystem(Contexts& contexts)
{
    return std::make_unique<CharacterMigrationPopupSystem>(contexts);
}

} // namespace brindle
