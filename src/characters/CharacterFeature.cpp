/*
 * Keeps the player character's look, stats, item lists and notification dots in step with the
 * equipment items. Item entities carry the shared state, and the systems work through it instead
 * of calling one another: a change of the Equipped flag sends an item to the model on the
 * character, to its place in its category's list and to the stat nodes its boosts feed. When a new
 * player character appears, the flag is set afresh and the same path runs. The constructor's list
 * fixes the order in which systems see a change, and several rely on it.
 */
#include "characters/CharacterFeature.h"

#include "characters/CharacterUi.h"
#include "characters/chests/CharacterChestFeature.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/invite/CharacterInviteFeature.h"
#include "characters/looks/CharacterAttachments.h"
#include "characters/rig/CharacterMaterialSystems.h"
#include "characters/savegame/CharacterSavegameFeature.h"
#include "characters/screens/EquipmentScreen.h"
#include "characters/tutorial/CharacterTutorialFeature.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/views/ModelLibrary.h"

#include <algorithm>
#include <map>

namespace brindle
{

namespace
{

// The equipment screen's entity exists from the start, before any item is loaded, and is never destroyed.
class InitializeEquipmentInventoryUiViewSystem final : public ecs::IInitializeSystem
{
public:
    explicit InitializeEquipmentInventoryUiViewSystem(Contexts& contexts) : _ui(contexts.ui) {}
    void Initialize() override { CharacterUi::GetOrCreateUniqueView(_ui, EquipmentInventoryView); }

private:
    UiContext& _ui;
};

// Makes the entity that characterFeatureEntity() finds. The systems that dress the player
// character do nothing while it is missing, and it stays locked until CharacterFeatureUnlockSystem
// has read the chest records.
class CharacterFeatureSetupSystem final : public ecs::IInitializeSystem
{
public:
    explicit CharacterFeatureSetupSystem(Contexts& contexts) : _game(contexts.game) {}
    void Initialize() override
    {
        GameEntity& feature = _game.CreateEntity();
        feature.isCharacterFeature(true);
        feature.isLocked(true);
    }

private:
    GameContext& _game;
};

// The feature opens with the first normal or big chest ever opened.
class CharacterFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::AllOf(GameMatcher::EquipmentChest(), GameMatcher::Locked()).Removed(),
                          GameMatcher::EnterRestaurant().Added()}),
          _game(contexts.game)
    {}

private:
    // A chest leaves the first trigger's group by losing either flag, so an unlocked entity must
    // still be a chest to count. The second trigger covers a loaded savegame, whose chests were
    // opened earlier and change no flag now.
    bool Filter(const GameEntity& e) const override
    {
        return (e.isEquipmentChest() && !e.isLocked()) || e.hasEnterRestaurant();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.characterFeatureEntity();
        if (!feature)
            return;
        // Computed anew from both records, so the result does not depend on which chest fired.
        // With 0 normal and 1 big chest opened, the second test fails and the feature unlocks;
        // with 0 and 0 it stays locked. The chest systems run earlier in the feature's list, so a
        // chest they filled in this pass is already in OpenedCount.
        feature->isLocked(GameContextExtensions::GetEquipmentChestSavegame(_game, 0).OpenedCount <= 0 &&
                          GameContextExtensions::GetEquipmentChestSavegame(_game, 1).OpenedCount <= 0);
    }

    GameContext& _game;
};

// A new player character, in every restaurant: its default look, the starting item on a first game, and every
// worn item flagged afresh so that its look and bonuses land on this character.
class PlayerCharacterEquipmentAddSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PlayerCharacterEquipmentAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PlayerCharacter().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isPlayerCharacter(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* player = _game.playerCharacterEntity();
        if (!player || !_game.isCharacterFeature())
            return;
        // The default look goes on first; UpdateCharacterEquipmentSystem stands later in the list
        // and lays the worn items over it.
        GameEntityExtensions::SetDefaultEquipment(*player,
                                                  EquipmentConfigExtensions::Get(_game).Config().PlayerDefaults);
        // A name given while no character stood in the restaurant is only in the savegame.
        const std::string& name = _game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName;
        if (!player->hasName() || player->name().Value != name)
            player->ReplaceName(name);
        // Only the saved mark is set here. The loop below turns it into the Equipped flag, so the
        // starting item takes the same way onto the character as a loaded one.
        if (GameContextExtensions::GetEquipmentItems(_game).empty())
            GameContextExtensions::CreateEquipmentItem(_game, EquipmentProxyConfig::DefaultPlayerEquipment)
                .equipmentItemSavegame()
                .Value->IsEquipped = true;
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(_game))
        {
            // Off and then on makes a change even of a flag that was already set, and the systems
            // that watch Equipped only see changes. An item the savegame does not mark as worn
            // simply stays off.
            item->isEquipped(false);
            item->isEquipped(item->equipmentItemSavegame().Value->IsEquipped);
        }
    }

    GameContext& _game;
};

// Puts worn items' models on the player character and takes those off that came off; taking off goes first, so a
// swap within a category ends with the new item.
class UpdateCharacterEquipmentSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit UpdateCharacterEquipmentSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::Equipped(), GameMatcher::InventoryItemTag()).AddedOrRemoved()),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasInventoryItemTag() && e.hasCharacterEquipmentItemId();
    }

    void Execute(std::span<GameEntity* const> entities) override
    {
        GameEntity* player = _game.playerCharacterEntity();
        // Without a character in the restaurant there is nothing to dress; its arrival flags the worn items again.
        if (!_game.isCharacterFeature() || !player)
            return;
        std::vector<GameEntity*> items(entities.begin(), entities.end());
        // Ordered by the flag's present value: a batch of new hat on, old hat off becomes old off,
        // new on. In the first order, the default look restored for the old hat would replace the
        // new one.
        std::stable_partition(items.begin(), items.end(), [](const GameEntity* e) { return !e->isEquipped(); });
        for (GameEntity* item : items)
        {
            const std::string& id = item->characterEquipmentItemId().Value;
            if (item->isEquipped())
                GameEntityExtensions::AddAttachment(*player, id, EquipmentConfigExtensions::GetItemConfig(id));
            else
                GameEntityExtensions::RestoreDefaultAttachmentForItem(*player, id,
                                                                      EquipmentConfigExtensions::Get(_game).Config());
        }
    }

    GameContext& _game;
};

// Gives every item its place in its category's list, on every change of what is worn or of a level.
class SortEquipmentItemsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SortEquipmentItemsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::AllOf(GameMatcher::Equipped(), GameMatcher::InventoryItemTag(),
                                                            GameMatcher::CharacterEquipmentItemId())
                                             .AddedOrRemoved(),
                                         GameMatcher::AllOf(GameMatcher::Level(), GameMatcher::InventoryItemTag(),
                                                            GameMatcher::CharacterEquipmentItemId())
                                             .AddedOrRemoved()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasInventoryItemTag() && e.hasCharacterEquipmentItemId();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        std::map<AttachmentCategory, std::vector<GameEntity*>> categories;
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(_game))
            categories[EquipmentTypes::CategoryOf(
                           EquipmentConfigExtensions::GetItemConfig(item->characterEquipmentItemId().Value)
                               .AttachmentBone)]
                .push_back(item);
        for (auto& [category, items] : categories)
        {
            const auto sorted =
                EquipmentItemSortExtension::SortEquipmentItems(items, EquipmentConfigExtensions::Get(_game));
            // Places count from 0 within each category. Only a changed place is written, so that
            // listeners to the index hear of moved items alone: if A, B and C hold 0, 2 and 1,
            // then A is left as it is and B and C get 1 and 2.
            for (std::size_t i = 0; i < sorted.size(); ++i)
                if (!sorted[i]->hasIndex() || sorted[i]->index().Value != int(i))
                    sorted[i]->ReplaceIndex(int(i));
        }
    }

    GameContext& _game;
};

// Stops an item and its boosts from counting once it comes off. The stat ids stay on the entities;
// CharacterEquipmentBoostSystem writes them anew before it applies them again.
class CharacterEquipmentBoostRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterEquipmentBoostRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Equipped().Removed())
    {}

private:
    // Does not ask whether the item is off now. An item flagged off and on in one frame by
    // PlayerCharacterEquipmentAddSystem passes too, and is switched on again by
    // CharacterEquipmentBoostSystem, which runs next.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasCharacterEquipmentItemId() && (e.hasChildRefs() || e.hasIncreaseFactor());
    }

    void Execute(GameEntity& item) override
    {
        if (item.hasChildRefs())
            for (const GameEntityRef& ref : item.childRefs().Value)
                if (GameEntity* child = ref.Entity())
                    child->isApply(false);
        item.isApply(false);
    }
};

// A worn item feeds the player's worker node, and each of its boosts the node its scope names.
class CharacterEquipmentBoostSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterEquipmentBoostSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Equipped().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isEquipped() && e.hasCharacterEquipmentItemId() && (e.hasChildRefs() || e.hasIncreaseFactor());
    }

    void Execute(std::span<GameEntity* const> items) override
    {
        GameEntity* player = _game.playerCharacterEntity();
        // Worker stats are keyed by the character's index, so without one there is no node to
        // name. The batch is dropped then; a new character's arrival flags the worn items again.
        if (!player || !player->hasWorkerIdx())
            return;
        const int worker = player->workerIdx().Value;
        for (GameEntity* item : items)
        {
            if (item->hasChildRefs())
                for (const GameEntityRef& ref : item->childRefs().Value)
                    if (GameEntity* child = ref.Entity())
                    {
                        const EquipmentItemBoost& boost = child->equipmentBoostConfig().Value;
                        // For worker 3, a global boost goes to the restaurant's node with index 0,
                        // and one that is not global to the node of worker 3. The id is in place
                        // before the flag that applies it, so the boost never counts for an
                        // earlier worker.
                        child->ReplaceStatId(boost.IsGlobal ? StatId{boost.BoostType, StatLayerType::Restaurant, 0}
                                                            : StatId{boost.BoostType, StatLayerType::Worker, worker});
                        child->isApply(true);
                    }
            item->ReplaceStatId(StatId{StatType::WorkerItemProfit, StatLayerType::Worker, worker});
            item->isApply(true);
        }
    }

    GameContext& _game;
};

// An item's boosts are entities of their own, tied to it by the refs, so they would outlive the
// item if its Destroyed flag were not passed on to them.
class EquipmentRemoveChildRefSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EquipmentRemoveChildRefSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Destroyed().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isDestroyed() && e.hasInventoryItemTag() && e.hasChildRefs();
    }

    void Execute(GameEntity& item) override
    {
        for (const GameEntityRef& ref : item.childRefs().Value)
            if (GameEntity* child = ref.Entity())
                child->isDestroyed(true);
    }
};

// The feature's dot, and the screen's list of categories that hold new items.
class CharacterFeatureNotificationSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterFeatureNotificationSystem(Contexts& contexts)
        : ReactiveSystem(
              contexts.game,
              {GameMatcher::AllOf(GameMatcher::Notification(), GameMatcher::InventoryItemTag()).AddedOrRemoved(),
               GameMatcher::AllOf(GameMatcher::Destroyed(), GameMatcher::InventoryItemTag()).Added()}),
          _game(contexts.game),
          _ui(contexts.ui)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasInventoryItemTag(); }

    // Built from all items each time, so the feature's dot goes out only when no item is left with
    // the flag.
    void Execute(std::span<GameEntity* const>) override
    {
        bool any = false;
        std::vector<AttachmentCategory> categories;
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(_game))
        {
            // A destroyed item can still be in the list during the frame it goes, and its flag
            // must not keep the dot alight.
            if (item->isDestroyed() || !item->isNotification())
                continue;
            any = true;
            const AttachmentCategory category = EquipmentTypes::CategoryOf(
                EquipmentConfigExtensions::GetItemConfig(item->characterEquipmentItemId().Value).AttachmentBone);
            // Each category is listed once, in the order its first new item was found: two new
            // items of one category and one of another give two entries.
            if (std::find(categories.begin(), categories.end(), category) == categories.end())
                categories.push_back(category);
        }
        if (GameEntity* feature = _game.characterFeatureEntity())
            feature->isNotification(any);
        // Written even when the list is empty, which clears the categories that no longer hold new
        // items.
        if (UiEntity* screen = UiContextExtensions::GetUniqueView(_ui, EquipmentInventoryView))
            screen->ReplaceCategoriesWithNewItems(std::move(categories));
    }

    GameContext& _game;
    UiContext& _ui;
};

} // namespace

CharacterFeature::CharacterFeature(Contexts& contexts) : Feature("CharacterFeature")
{
    Add<InitializeEquipmentInventoryUiViewSystem>(contexts);
    Add<CharacterChestFeature>(contexts);
    Add<CharacterFeatureSetupSystem>(contexts);
    Add<CharacterFeatureUnlockSystem>(contexts);
    Add<CharacterTutorialFeature>(contexts);
    // Loading comes before PlayerCharacterEquipmentAddSystem, which takes an empty item list for a
    // first game and would otherwise hand the starting item to a returning player.
    Add(MakeCharacterEquipmentSavegameLoadSystem(contexts));
    Add(MakeCharacterEquipmentSavegameWriteSystem(contexts));
    Add<PlayerCharacterEquipmentAddSystem>(contexts);
    // After the starting item is granted, so that every item has its card in the frame it is made.
    Add(MakeCreateCharacterEquipmentViewEntriesOnItemCreate(contexts));
    Add<UpdateCharacterEquipmentSystem>(contexts);
    // Characters get their tinted materials where the game's models are loaded; headless tests of the rules have none.
    Engine* engine = FindEngineOf(contexts);
    if (engine && engine->Find<GameAssets>())
    {
        auto& materials = Add<UpdateCharacterMaterialSystem>(contexts, ModelLibrary::Of(*engine).Character());
        Add<ReturnCharacterMaterialSystem>(contexts, materials.CharacterMaterialPool());
    }
    Add<SortEquipmentItemsSystem>(contexts);
    // Must stand before CharacterEquipmentBoostSystem, or an item flagged off and on in one frame
    // would end with its boosts switched off.
    Add<CharacterEquipmentBoostRemoveSystem>(contexts);
    Add<CharacterEquipmentBoostSystem>(contexts);
    Add<ItemUpgradesFeature>(contexts);
    Add<SyncPreviewWithPlayerCharacterSystem>(contexts);
    Add<EquipmentRemoveChildRefSystem>(contexts);
    Add<CharacterFeatureNotificationSystem>(contexts);
    Add<CharacterSavegameFeature>(contexts);
    Add<CharacterInviteFeature>(contexts);
    Add(MakeCharacterMigrationPopupSystem(contexts));
}

} // namespace brindle
