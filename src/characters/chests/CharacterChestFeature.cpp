/*
 * Stores, opens and shows equipment chests. A chest entity counts as stored while it is locked;
 * unlocking it is what opens it, after which one system fills it with items and the next shows it
 * in the chest view. When the view lets go of its chest, the opened ones are destroyed and the
 * next stored one is unlocked, so the cycle runs until none is left. The savegame's records hold
 * the stored and opened counts of each type, are turned back into entities on entering a
 * restaurant, and are updated as chests come and go.
 */
#include "characters/chests/CharacterChestFeature.h"

#include "characters/CharacterUi.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/Runtime.h"
#include "model/StationExtensions.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

#include <map>
#include <set>

namespace brindle
{

namespace
{

auto& StoredChests(GameContext& game)
{
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::EquipmentChest(), GameMatcher::Locked()));
}

// Between leaving one restaurant and entering the next, the stored chests are only in the savegame.
bool RestaurantIsLive(GameContext& game)
{
    GameEntity* restaurant = game.restaurantIdEntity();
    return restaurant && !restaurant->isDestroyed();
}

class EquipmentChestSavegameLoadSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        // Chests granted while no restaurant was live are in their records already and still stand.
        std::map<int, int> standing;
        for (GameEntity& chest : StoredChests(_game).GetEntities())
            if (!chest.isDestroyed() && chest.hasEquipmentChestType())
                ++standing[chest.equipmentChestType().Value];
        // A copy of the list, so that a record added to the savegame while chests are made cannot
        // upset the loop; the copied pointers still lead to the live records.
        const auto records = _game.gameSavegame().Value->CharacterSavegame->EquipmentChestSavegames;
        // A record with Count 3 and one chest standing makes two more. A type with none standing
        // starts at 0, the value the map gives a new key.
        for (const auto& record : records)
            for (int i = standing[record->ChestId]; i < record->Count; ++i)
                GameContextExtensions::CreateEquipmentChest(_game, record->ChestId, false);
    }
};

class StoredCharacterChestCountSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StoredCharacterChestCountSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::EquipmentChest(), GameMatcher::Locked()).AddedOrRemoved()),
          _game(contexts.game)
    {
        Count();
    }

private:
    bool Filter(const GameEntity&) const override { return true; }
    void Execute(std::span<GameEntity* const>) override { Count(); }

    void Count()
    {
        int count = 0;
        for (GameEntity& chest : StoredChests(_game))
            count += chest.isDestroyed() ? 0 : 1;
        _game.ReplaceStoredEquipmentChestCount(count);
    }

    GameContext& _game;
};

// The chest view's last tap hands the chest back: opened chests go, and the next stored one opens in the same view.
class OpenEquipmentChestViewCloseOrOpenNextChestSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit OpenEquipmentChestViewCloseOrOpenNextChestSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::ChestRef().Removed()), _game(contexts.game)
    {}

private:
    // A view that has a chest again by now is still in use, and AddChestRef below relies on there
    // being none.
    bool Filter(const UiEntity& e) const override
    {
        return e.hasViewTemplateId() && e.viewTemplateId().Value == EquipmentOpenChestView && !e.hasChestRef();
    }

    void Execute(UiEntity& view) override
    {
        for (GameEntity& chest :
             _game.GetGroup(GameMatcher::AllOf(GameMatcher::EquipmentChest()).NoneOf(GameMatcher::Locked()))
                 .GetEntities())
            chest.isDestroyed(true);
        GameEntity* next = GameContextExtensions::GetNextStoredChest(_game);
        if (!next)
        {
            view.isOpen(false);
            return;
        }
        // Unlocking is enough to open it: the content system stands later in the list and fills
        // this chest in the same pass.
        next->isLocked(false);
        view.AddChestRef(GameEntityRef(*next));
    }

    GameContext& _game;
};

// Keeps each chest type's stored count in its record. While no restaurant is live the records are the only count,
// so a chest granted then is added to its record, not counted over it.
class EquipmentChestSavegameSaveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EquipmentChestSavegameSaveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::EquipmentChest(), GameMatcher::Locked()).AddedOrRemoved()),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isEquipmentChest(); }

    void Execute(std::span<GameEntity* const> chests) override
    {
        if (!RestaurantIsLive(_game))
        {
            for (GameEntity* chest : chests)
            {
                // Compares what the chest is with what was already counted. A chest granted now
                // takes a Count of 2 to 3 and its id is remembered; if it is opened before a
                // restaurant is entered, the count goes back to 2. A chest that disappears with
                // the old restaurant was never in the set, so its record keeps it for the next
                // one.
                const bool stored = chest->isLocked() && !chest->isDestroyed();
                const bool counted = _countedWhileAway.contains(chest->id().Value);
                if (stored == counted || !chest->hasEquipmentChestType())
                    continue;
                GameContextExtensions::GetEquipmentChestSavegame(_game, chest->equipmentChestType().Value).Count +=
                    stored ? 1 : -1;
                stored ? void(_countedWhileAway.insert(chest->id().Value))
                       : void(_countedWhileAway.erase(chest->id().Value));
            }
            return;
        }
        _countedWhileAway.clear();
        auto& records = _game.gameSavegame().Value->CharacterSavegame->EquipmentChestSavegames;
        std::map<int, int> counts;
        // Every recorded type starts at 0, so a type whose last chest was opened is written as 0
        // instead of keeping its old count. Two records of one type would leave it unclear which
        // holds the count, hence the throw.
        for (const auto& record : records)
            if (!counts.emplace(record->ChestId, 0).second)
                throw std::runtime_error("Two chest records have the chest type " + std::to_string(record->ChestId));
        for (GameEntity& chest : StoredChests(_game))
            if (chest.hasEquipmentChestType())
                ++counts[chest.equipmentChestType().Value];
        for (const auto& [type, count] : counts)
        {
            auto found =
                std::find_if(records.begin(), records.end(), [type](const auto& r) { return r->ChestId == type; });
            if (found != records.end())
                (*found)->Count = count;
            else
                records.push_back(std::make_shared<EquipmentChestSavegame>(EquipmentChestSavegame{type, count, 0}));
        }
    }

    GameContext& _game;
    std::set<std::int64_t> _countedWhileAway;
};

class CreateEquipmentChestContentSystemImpl final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateEquipmentChestContentSystemImpl(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Removed()), _contexts(contexts)
    {}

    std::string Name() const override { return "CreateEquipmentChestContentSystem"; }

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isEquipmentChest() && e.hasEquipmentChestType() && !e.isLocked();
    }

    void Execute(std::span<GameEntity* const> chests) override
    {
        GameContext& game = _contexts.game;
        const auto& candidates = EquipmentConfigExtensions::Get(game).EquipmentItemsData().Items();
        const EquipmentChestConfigData& data = game.equipmentChestConfig().Value->Data();
        Random& random = EngineOf(_contexts).Random();
        for (GameEntity* chest : chests)
        {
            const int type = chest->equipmentChestType().Value;
            EquipmentChestSavegame& record = GameContextExtensions::GetEquipmentChestSavegame(game, type);
            const EquipmentChestData& chestData = data.Chests.at(std::size_t(type));
            std::vector<EquipmentChestContent> contents;
            // With three seeded lists, normal chests opened at counts 0, 1 and 2 take lists 0, 1
            // and 2, and the one at count 3 is drawn by chance.
            if (type == 0 && std::size_t(record.OpenedCount) < data.SeededNormalChests.size() &&
                record.OpenedCount >= 0)
            {
                for (const std::string& id : data.SeededNormalChests[std::size_t(record.OpenedCount)])
                    contents.push_back({GameContextExtensions::CreateEquipmentItem(game, id)});
            }
            else
            {
                for (int i = 0; i < chestData.EquipmentAmount; ++i)
                {
                    const Rarity rarity =
                        CreateEquipmentChestContentSystem::GetRarity(chestData.Chances, random.Range(0.0f, 1.0f));
                    std::vector<const EquipmentItemsData::EquipmentItemData*> pool;
                    for (const auto& candidate : candidates)
                        if (candidate.Rarity == rarity)
                            pool.push_back(&candidate);
                    // No item has the drawn rarity: choose among the whole catalogue, so that the
                    // chest still gives its full number of items.
                    if (pool.empty())
                        for (const auto& candidate : candidates)
                            pool.push_back(&candidate);
                    if (pool.empty())
                        throw std::out_of_range("The item catalogue is empty");
                    const auto* chosen = pool[std::size_t(random.Range(0, int(pool.size())))];
                    contents.push_back({GameContextExtensions::CreateEquipmentItem(game, chosen->Id)});
                }
            }
            // Raised after the list was chosen, since the old value is its index, and inside the
            // loop, so two normal chests opened together from count 0 take lists 0 and 1.
            ++record.OpenedCount;
            chest->AddEquipmentChestContent(std::move(contents));
        }
    }

    Contexts& _contexts;
};

class OpenEquipmentChestViewSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit OpenEquipmentChestViewSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EquipmentChestContent().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isEquipmentChest() && e.hasEquipmentChestContent() && !e.isSkipAnimation();
    }

    void Execute(std::span<GameEntity* const> chests) override
    {
        if (GameEntity* shop = _contexts.game.shopUiEntity())
            shop->isOpen(false);
        // The view holds one chest reference. Of several chests opened in one frame, all but one
        // have to carry SkipAnimation, which keeps them out of this batch though they still get
        // their items.
        if (chests.size() != 1)
            throw std::runtime_error("More than one chest opened with its animation in one frame");
        UiContextExtensions::OpenEquipmentChestOpenView(_contexts.ui, *chests.front());
    }

    Contexts& _contexts;
};

// Any tap while the chest view is open moves its animation on.
class EquipmentOpenChestClickSystem final : public ecs::IExecuteSystem
{
public:
    explicit EquipmentOpenChestClickSystem(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override
    {
        UiEntity* view = UiContextExtensions::GetUniqueView(_contexts.ui, _view);
        if (view && view->isOpen() && EngineOf(_contexts).Input().WasPrimaryPressed())
            view->isClick(true);
    }

private:
    Contexts& _contexts;
    // Made once, as this runs every frame and the index is keyed by strings.
    const std::string _view = EquipmentOpenChestView;
};

class EquipmentChestFeatureSetupSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        RestaurantExtensions::CreateRestaurantEntity(_game).isEquipmentChestFeature(true);
    }
};

// The chest tutorial runs while chests wait and no normal chest was ever opened.
class EquipmentChestTutorialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // One class serves two places in the list: false watches chests arriving, to start the
    // tutorial, and true watches them being unlocked, to end it.
    EquipmentChestTutorialSystem(Contexts& contexts, bool onOpening)
        : ReactiveSystem(contexts.game,
                         onOpening ? GameMatcher::Locked().Removed() : GameMatcher::EquipmentChest().Added()),
          _game(contexts.game),
          _onOpening(onOpening)
    {}

    std::string Name() const override
    {
        return _onOpening ? "EquipmentChestTutorialRemoveSystem" : "EquipmentChestTutorialSystem";
    }

private:
    bool Filter(const GameEntity& e) const override { return e.isEquipmentChest() && (!_onOpening || !e.isLocked()); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.equipmentChestFeatureEntity();
        // An arrival counts only with a chest in store. An opening may have used up the last one,
        // and then the tutorial still has to end.
        if (!feature || (!_onOpening && StoredChests(_game).Count() == 0))
            return;
        // The content system has raised the count by now, so opening the first normal chest gives
        // 1 and ends the tutorial; opening another type leaves it at 0 and the tutorial goes on.
        feature->isTutorial(GameContextExtensions::GetEquipmentChestSavegame(_game, 0).OpenedCount == 0);
    }

    GameContext& _game;
    bool _onOpening;
};

} // namespace

GameEntity& GameContextExtensions::CreateEquipmentChest(GameContext& context, int id, bool openImmediately)
{
    return CreateChest(context, id, openImmediately);
}

// Even a read adds a zero record for a type that has none, so the caller gets a live record either
// way. The reference stays good when the list grows, because the list holds shared pointers and
// the record itself does not move.
EquipmentChestSavegame& GameContextExtensions::GetEquipmentChestSavegame(GameContext& context, int chestType)
{
    auto& records = context.gameSavegame().Value->CharacterSavegame->EquipmentChestSavegames;
    for (const auto& record : records)
        if (record->ChestId == chestType)
            return *record;
    records.push_back(std::make_shared<EquipmentChestSavegame>(EquipmentChestSavegame{chestType, 0, 0}));
    return *records.back();
}

// The highest type goes first: with types 0, 1 and 0 in store, the chest of type 1 is chosen.
// Among equals the first found stays, and null means that none is left.
GameEntity* GameContextExtensions::GetNextStoredChest(GameContext& context)
{
    GameEntity* next = nullptr;
    for (GameEntity& chest : StoredChests(context))
        if (!chest.isDestroyed() && chest.hasEquipmentChestType() &&
            (!next || chest.equipmentChestType().Value > next->equipmentChestType().Value))
            next = &chest;
    return next;
}

// The chances are running totals in rising order, not separate shares. With 0.7, 0.95 and 1.0, a
// draw of 0.8 passes the first and falls under the second, giving Rarity(1). A draw that is under
// none of them, such as 1.0 itself, or an empty list gives Common.
Rarity CreateEquipmentChestContentSystem::GetRarity(const std::vector<double>& chances, float draw)
{
    for (std::size_t k = 0; k < chances.size(); ++k)
        if (double(draw) < chances[k])
            return Rarity(k);
    return Rarity::Common;
}

void UiContextExtensions::OpenEquipmentChestOpenView(UiContext& ui, GameEntity& chest)
{
    UiEntity& view = CharacterUi::GetOrCreateUniqueView(ui, EquipmentOpenChestView);
    // Replaced, not added, since the view already holds this chest when it was opened as the next
    // one in a row. The reference is set before the view opens, so an open view has its chest.
    view.ReplaceChestRef(GameEntityRef(chest));
    view.isOpen(true);
}

CharacterChestFeature::CharacterChestFeature(Contexts& contexts) : Feature("CharacterChestFeature")
{
    // Loading stands before the save system: a save that ran first on entry would count only the
    // chests already standing and write that over the stored numbers.
    Add<EquipmentChestSavegameLoadSystem>(contexts);
    Add<StoredCharacterChestCountSystem>(contexts);
    Add<OpenEquipmentChestViewCloseOrOpenNextChestSystem>(contexts);
    Add<EquipmentChestSavegameSaveSystem>(contexts);
    Add<CreateEquipmentChestContentSystemImpl>(contexts);
    Add<OpenEquipmentChestViewSystem>(contexts);
    Add<EquipmentOpenChestClickSystem>(contexts);
    Add<EquipmentChestFeatureSetupSystem>(contexts);
    Add<EquipmentChestTutorialSystem>(contexts, false);
    Add<EquipmentChestTutorialSystem>(contexts, true);
}

} // namespace brindle
