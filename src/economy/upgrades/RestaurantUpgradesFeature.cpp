/*
 * Builds the entered restaurant's catalogue of upgrades as entities and carries each one from
 * purchase to effect. On entry the create systems turn table rows into entities, the index system
 * numbers them by price, and the saved numbers are looked up to set Apply. A purchase during play
 * arrives as Bought, which also sets Apply and, for a live savegame, records the number. The apply
 * systems react to Apply, and some use Bought to tell a fresh purchase, delivered as a gift, from
 * a restored one. A single feature entity holds the list's own state: locked, notification,
 * complete and tutorial.
 */
#include "economy/upgrades/RestaurantUpgradesFeature.h"

#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "framework/tutorial/TutorialViews.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/UpgradeTables.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/views/GameViews.h"

#include <algorithm>

namespace brindle
{

// Makes the part that upgrades have in common. The row's price is scaled by the city multiplier,
// so 200 at a multiplier of 1.5 costs 300. The caller then adds the components that say what the
// upgrade does, and those decide which apply system picks it up. RestaurantUpgradeIdx is still
// absent here; it is given once the whole catalogue exists.
GameEntity& RestaurantUpgradeExtensions::CreateUpgrade(GameContext& context, const UpgradeData& data)
{
    GameEntity& upgrade = RestaurantExtensions::CreateRestaurantEntity(context);
    upgrade.isRestaurantUpgrade(true);
    upgrade.AddPrice(data.Price * context.balancing().Value->GetCityPriceMultiplier());
    upgrade.AddCurrencyType(CurrencyType::Cash);
    upgrade.AddTitle(data.Title);
    return upgrade;
}

namespace
{

// Null until RestaurantUpgradeSetupSystem has made the entity. The Execute methods below use the
// result unchecked, so their filters have to test it first.
GameEntity* FeatureEntity(GameContext& game)
{
    return game.restaurantUpgradeFeatureEntity();
}

// The feature's entity of this visit; locked while nothing has been bought here.
class RestaurantUpgradeSetupSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& feature = RestaurantExtensions::CreateRestaurantEntity(_game);
        feature.isRestaurantUpgradeFeature(true);
        // With a recorded purchase the list is open at once on return. Otherwise the Locked set
        // here also wakes the unlock system, which can open the list if its conditions already
        // hold.
        feature.isLocked(RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).BoughtUpgrades.empty());
    }
};

// Opens the list once a station is unlocked; the first restaurant of the chain waits until an upgrade is affordable.
class RestaurantUpgradesFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Locked is watched in both directions: a station losing it may be the first open one, and the
    // feature gaining it at entry calls for a check even if nothing else changes.
    explicit RestaurantUpgradesFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Affordable().Added(), GameMatcher::Locked().AddedOrRemoved()}),
          _game(contexts.game),
          _affordable(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::Affordable()))),
          _unlockedStations(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx()).NoneOf(GameMatcher::Locked())))
    {}

private:
    // Ignores which entity changed and judges the state of the game as a whole. Once the feature
    // is open the Locked test fails, so the unlocking does not repeat.
    bool Filter(const GameEntity&) const override
    {
        const GameEntity* feature = _game.restaurantUpgradeFeatureEntity();
        if (!_game.hasRestaurantId() || !feature || !feature->isLocked())
            return false;
        // Restaurant 0 in Normal mode needs an affordable upgrade, while restaurant 3, or
        // restaurant 0 in another mode, passes this step straight away. Either way a station must
        // be open as well.
        const bool offered = _game.restaurantId().Value != 0 ||
                             !GameModeContextExtensions::IsGameMode(_game, GameMode::Normal) || !_affordable.Empty();
        return offered && !_unlockedStations.Empty();
    }

    void Execute(std::span<GameEntity* const>) override { FeatureEntity(_game)->isLocked(false); }

    GameContext& _game;
    ecs::Group<GameEntity>& _affordable;
    ecs::Group<GameEntity>& _unlockedStations;
};

// The base of the create systems: each makes one kind of upgrade from the entered restaurant's tables.
class CreateUpgradesSystem : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

protected:
    // Called from Enter only when the restaurant has tables, so an override can read them without
    // a check. An empty row list simply makes no upgrades.
    virtual void Create(const RestaurantUpgradeConfig& tables) = 0;

    GameEntity& Upgrade(const UpgradeData& row) { return RestaurantUpgradeExtensions::CreateUpgrade(_game, row); }

    GameEntity* Area(int areaIdx) { return ContextsExtensions::GetEntityWithAreaIdx(_game, areaIdx); }

private:
    void Enter(GameEntity&) override
    {
        // A restaurant without tables offers nothing.
        if (const auto tables = UpgradeTablesOf(ConfigAssets::Shared(), *_game.restaurantConfig().Value))
            Create(*tables);
    }
};

// The count is the number of spawn requests made when the upgrade is applied. CustomerUpgrade is
// shared with pedestrians and transport slots, so it is Car that leads these to
// ApplyCarCustomerUpgradesSystem.
class CreateCarRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.CarCountUpgrades)
        {
            GameEntity& upgrade = Upgrade(row);
            upgrade.AddUpgradeCount(row.Count);
            upgrade.isCustomerUpgrade(true);
            upgrade.isCar(true);
        }
    }
};

// UpgradeCount is here the number of customers who come with the table, not a number of tables:
// each row stands for one table. Which table that is isn't stored on the upgrade, as
// ApplyTableUpgradesSystem hands them out in turn.
class CreateTableRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.TableCountUpgradeData)
        {
            GameEntity& upgrade = Upgrade(row);
            upgrade.AddUpgradeCount(row.CustomerCount);
            upgrade.isTableUpgrade(true);
        }
    }
};

// More workers, faster walking and faster cooking, each for one area.
class CreateWorkerRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.WorkerCountUpgrades)
        {
            GameEntity& upgrade = Assigned(Upgrade(row), row.AreaIdx);
            upgrade.AddUpgradeCount(row.Count);
        }
        for (const auto& row : tables.WorkerSpeedUpgrades)
        {
            GameEntity& upgrade = Assigned(Upgrade(row), row.AreaIdx);
            upgrade.AddSpeed(row.SpeedIncrease);
        }
        for (const auto& row : tables.WorkerCookingSpeedUpgradeData)
        {
            GameEntity& upgrade = Assigned(Upgrade(row), row.AreaIdx);
            // With an IncreaseFactor and a StatId in place of UpgradeCount or Speed, this upgrade
            // matches neither of the worker apply systems, although it has an assigned area like
            // theirs.
            upgrade.AddIncreaseFactor(double(row.SpeedIncrease));
            upgrade.AddStatId(StatId{StatType::StationCookingSpeedMultiplier, StatLayerType::Area, row.AreaIdx});
        }
    }

    // Adds the component even when the restaurant has no such area, holding an empty reference.
    // The upgrade then still takes its place in the catalogue and its number, and
    // ApplyWorkerSpeedUpgradesSystem tests the reference before using it.
    GameEntity& Assigned(GameEntity& upgrade, int areaIdx)
    {
        GameEntity* area = Area(areaIdx);
        upgrade.AddAssignedArea(area ? GameEntityRef(*area) : GameEntityRef());
        return upgrade;
    }
};

// Slot rows of both tables make the same upgrade: a docking slot for one more transport.
template <class Row>
void CreateTransportSlotUpgrades(GameContext& game, const std::vector<Row>& rows)
{
    for (const Row& row : rows)
    {
        GameEntity& upgrade = RestaurantUpgradeExtensions::CreateUpgrade(game, row);
        // Index is the value the apply system compares with the Index of the slots. As neither Car
        // nor Pedestrian is set, the systems that request customers pass these upgrades by.
        upgrade.AddIndex(row.SlotIndex);
        upgrade.isCustomerUpgrade(true);
        upgrade.isTransportSlotUnlock(true);
    }
}

class CreateSpaceshipRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        CreateTransportSlotUpgrades(_game, tables.SpaceShipUpgradeData);
    }
};

class CreateSubAreaUnlockUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        // One row may open several sub-areas for a single price, so its whole list of ids goes
        // onto one upgrade.
        for (const auto& row : tables.SubAreaUnlockUpgradeData)
            Upgrade(row).AddSubAreaUnlockUpgrade(row.SubAreaIds);
    }
};

class CreateTransportSlotUnlockUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        CreateTransportSlotUpgrades(_game, tables.TransportSlotUnlockData);
    }
};

// Built like the car upgrades, but Pedestrian sends them to ApplyPedestrianCustomerUpgradesSystem,
// whose spawn requests carry the same mark.
class CreatePedestrianRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.CustomerCountUpgrades)
        {
            GameEntity& upgrade = Upgrade(row);
            upgrade.AddUpgradeCount(row.Count);
            upgrade.isCustomerUpgrade(true);
            upgrade.isPedestrian(true);
        }
    }
};

// The per-station rows of one kind. A station's list ends at the first row dearer than the station's last level,
// so a cheaper row after it is not offered either.
template <class Row>
void CreateStationUpgrades(GameContext& game, const std::vector<ListContainer<Row>>& lists, bool profit,
                           const std::function<void(GameEntity&, const Row&, int station)>& complete)
{
    if (lists.empty())
        return;
    const RestaurantConfig& config = *game.restaurantConfig().Value;
    const int stations = int(config.Items.size());
    // Each station needs a list, even if an empty one. With 5 stations and 4 lists nothing is made
    // for any station, while a sixth list would just be ignored.
    if (int(lists.size()) < stations)
    {
        GameConsole::LogError("More stations than station upgrades!");
        return;
    }
    const IBalancing& balancing = *game.balancing().Value;
    for (int i = 0; i < stations; ++i)
    {
        // The ceiling is the balancing's price at the station's last level, index MaxStationLevel
        // - 1. Rows are compared after the city multiplier: with a limit of 1000 and a multiplier
        // of 2, rows of 300, 600 and 400 give one upgrade at 600. The second comes to 1200 and
        // ends the loop, so the 400 is not reached.
        const double limit = balancing.GetUpgradePrice(i, config.MaxStationLevel - 1);
        const ItemConfig& item = RestaurantConfigExtensions::GetItemConfig(game, i);
        const std::vector<std::string>& titles = profit ? item.ProfitUpgrades : item.SpeedUpgrades;
        int j = 0;
        for (const Row& row : lists[std::size_t(i)])
        {
            const double price = row.Price * balancing.GetCityPriceMultiplier();
            if (price > limit)
                break;
            GameEntity& upgrade = RestaurantExtensions::CreateRestaurantEntity(game);
            upgrade.isRestaurantUpgrade(true);
            upgrade.AddPrice(price);
            upgrade.AddCurrencyType(CurrencyType::Cash);
            // Titles are used again in turn when there are more rows than names: with 3 titles the
            // fourth upgrade gets the first one. The test for an empty list also prevents a
            // remainder by zero.
            upgrade.AddTitle(titles.empty() ? std::string() : titles[std::size_t(j) % titles.size()]);
            // Adds what sets profit and cooking speed apart. It comes last, so the callback gets
            // an entity that already has its price, currency and title.
            complete(upgrade, row, i);
            ++j;
        }
    }
}

class CreateItemProfitRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        // The row type has to be spelled out, because the compiler can't deduce it from a lambda
        // passed where a std::function is expected.
        CreateStationUpgrades<StationProfitUpgradeData>(
            _game, tables.StationUpgrades.StationProfitUpgrades, true,
            [](GameEntity& upgrade, const StationProfitUpgradeData& row, int station) {
                upgrade.AddMultiplier(double(row.Multiplier));
                upgrade.AddStatId(StatId{StatType::ItemProfit, StatLayerType::Station, station});
            });
    }
};

class CreateMineCartSpeedUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.MineCartSpeedUpgradeData)
        {
            // These have Speed like the walking upgrades of workers, but no AssignedArea, so
            // ApplyWorkerSpeedUpgradesSystem leaves them alone.
            GameEntity& upgrade = Upgrade(row);
            upgrade.isMineCartSpeedUpgrade(true);
            upgrade.AddSpeed(row.SpeedIncrease);
        }
    }
};

class CreateAllItemProfitRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        for (const auto& row : tables.AllItemProfitUpgrades)
        {
            GameEntity& upgrade = Upgrade(row);
            upgrade.AddMultiplier(double(row.Multiplier));
            // The same stat as in the per-station profit upgrades, but on the Restaurant layer
            // with index 0, so it is aimed at the restaurant as a whole and not at one station.
            upgrade.AddStatId(StatId{StatType::ItemProfit, StatLayerType::Restaurant, 0});
        }
    }
};

class CreateItemCookSpeedRestaurantUpgradesSystem final : public CreateUpgradesSystem
{
public:
    using CreateUpgradesSystem::CreateUpgradesSystem;

private:
    void Create(const RestaurantUpgradeConfig& tables) override
    {
        CreateStationUpgrades<StationCookSpeedUpgradeData>(
            _game, tables.StationUpgrades.StationCookSpeedUpgrades, false,
            [](GameEntity& upgrade, const StationCookSpeedUpgradeData& row, int station) {
                upgrade.AddIncreaseFactor(double(row.IncreaseFactor));
                // CreateStationUpgrades pairs station i with item i, so one number serves both as
                // the item type and as the index in the StatId.
                upgrade.AddItemType(station);
                upgrade.AddStatId(StatId{StatType::StationCookingSpeedMultiplier, StatLayerType::Station, station});
            });
    }
};

// Numbers the catalogue by price. The sort is stable, so that equal prices keep the order of creation: the saved
// numbers mean the same upgrades at every entry.
class RestaurantUpgradesIndexSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        std::vector<GameEntity*> upgrades;
        for (GameEntity& upgrade : _game.GetGroup(GameMatcher::RestaurantUpgrade()))
            upgrades.push_back(&upgrade);
        // Prices of 300, 100 and 300 get the numbers 1, 0 and 2. A number is a place in this order
        // and not an id from the tables, so adding, removing or repricing rows shifts what the
        // numbers in a saved BoughtUpgrades list refer to.
        std::stable_sort(upgrades.begin(), upgrades.end(),
                         [](const GameEntity* a, const GameEntity* b) { return a->price().Value < b->price().Value; });
        for (std::size_t i = 0; i < upgrades.size(); ++i)
            upgrades[i]->AddRestaurantUpgradeIdx(int(i));
    }
};

// Puts the upgrades bought on earlier visits back into effect. They keep their price and get no Bought.
class LoadUpgradesSavegameSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        // Relies on the numbering being done, as the lookup goes by RestaurantUpgradeIdx. A saved
        // number that no upgrade has is skipped. Leaving Bought unset keeps
        // RestaurantUpgradeBoughtSystem from adding the same number to the record again.
        for (const int number : RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).BoughtUpgrades)
            if (GameEntity* upgrade = ContextsExtensions::GetEntityWithRestaurantUpgradeIdx(_game, number))
                upgrade->isApply(true);
    }
};

class RestaurantUpgradeBoughtSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUpgradeBoughtSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()), _game(contexts.game)
    {}

private:
    // The trigger fires for Bought on whatever entity gains it, so the filter narrows it down to
    // upgrades.
    bool Filter(const GameEntity& e) const override { return e.isBought() && e.isRestaurantUpgrade(); }

    void Execute(GameEntity& e) override
    {
        // Bought is still on the entity when Apply is set, which is how the apply systems know to
        // deliver a gift. Without a live savegame the upgrade takes effect but its number is not
        // recorded.
        e.isApply(true);
        if (RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game))
            RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).BoughtUpgrades.push_back(
                e.restaurantUpgradeIdx().Value);
    }

    GameContext& _game;
};

// The badge: something not yet owned is affordable.
class AnyUpgradeAffordableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Apply is a trigger as well, since buying the last affordable upgrade has to clear the badge
    // even if the upgrade keeps its Affordable flag. The group leaves out applied upgrades for the
    // same reason.
    explicit AnyUpgradeAffordableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Affordable().AddedOrRemoved(), GameMatcher::Apply().Added()}),
          _game(contexts.game),
          _offered(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::Affordable())
                                         .NoneOf(GameMatcher::Apply())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isRestaurantUpgrade() && FeatureEntity(_game); }

    // Takes the answer from the group and not from the changed entities, so one assignment covers
    // the whole batch.
    void Execute(std::span<GameEntity* const>) override { FeatureEntity(_game)->isNotification(!_offered.Empty()); }

    GameContext& _game;
    ecs::Group<GameEntity>& _offered;
};

// Marks the feature complete once no numbered upgrade is left without Apply. Asking for
// RestaurantUpgradeIdx keeps out entities that have not been numbered yet. The flag is worked out
// only when something gains Apply, so creating the catalogue doesn't by itself touch it.
class AllRestaurantUpgradesBoughtSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AllRestaurantUpgradesBoughtSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Added()),
          _game(contexts.game),
          _open(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::RestaurantUpgradeIdx())
                  .NoneOf(GameMatcher::Apply())))
    {}

private:
    bool Filter(const GameEntity&) const override { return FeatureEntity(_game); }

    void Execute(std::span<GameEntity* const>) override { FeatureEntity(_game)->isComplete(_open.Empty()); }

    GameContext& _game;
    ecs::Group<GameEntity>& _open;
};

// Points the first restaurant's player at the upgrades once one is affordable, once per game.
class RestaurantUpgradeTutorialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUpgradeTutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::RestaurantUpgrade().Added(), GameMatcher::Apply().Added(),
                                         GameMatcher::Affordable().AddedOrRemoved()}),
          _contexts(contexts),
          _applied(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::Apply()))),
          _affordable(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::Affordable())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        GameContext& game = _contexts.game;
        // Only while its button shows: the spotlight shines on it.
        if (!e.isRestaurantUpgrade() || !FeatureEntity(game) || FeatureEntity(game)->isLocked() ||
            !GameModeContextExtensions::IsGameMode(game, GameMode::Normal) || !game.hasGameSavegame())
            return false;
        // A missing record counts as no tutorial. An upgrade restored from the savegame fills the
        // applied group just as a bought one does, so a player who already owns something here is
        // not shown the tutorial.
        const auto& record = game.gameSavegame().Value->RestaurantUpgradesSavegame;
        return record && !record->IsTutorialComplete && game.restaurantIdEntity()->isFirstRestaurant() &&
               _applied.Empty() && !_affordable.Empty();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        // The two systems below work from this flag: one clears it when an upgrade is applied, the
        // other moves the spotlight on and off as the list closes and opens.
        FeatureEntity(game)->isTutorial(true);
        GameEntity& spotlight = SpotLightExtensions::GetSpotlight(_contexts);
        spotlight.isActive(true);
        spotlight.isInvisible(false);
        // Started is complete: a player who leaves before buying is not asked again.
        game.gameSavegame().Value->RestaurantUpgradesSavegame->IsTutorialComplete = true;
    }

    Contexts& _contexts;
    ecs::Group<GameEntity>& _applied;
    ecs::Group<GameEntity>& _affordable;
};

// Ends the tutorial as soon as an upgrade is applied, whichever it is. The tutorial starts only
// while none is applied, so the conditions for starting and ending can't hold together and the
// flag does not flip back and forth.
class RestaurantUpgradeTutorialCompleteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUpgradeTutorialCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::RestaurantUpgrade().Added(), GameMatcher::Apply().Added(),
                                         GameMatcher::Affordable().AddedOrRemoved()}),
          _game(contexts.game),
          _applied(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::Apply())))
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        const GameEntity* feature = FeatureEntity(_game);
        return feature && feature->isTutorial() && !_applied.Empty();
    }

    void Execute(std::span<GameEntity* const>) override { FeatureEntity(_game)->isTutorial(false); }

    GameContext& _game;
    ecs::Group<GameEntity>& _applied;
};

// While the tutorial runs the spotlight shows only while the list is closed.
class RestaurantUpgradeTutorialRemoveSpotlightSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantUpgradeTutorialRemoveSpotlightSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::Tutorial().AddedOrRemoved(), GameMatcher::Open().AddedOrRemoved()}),
          _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity&) const override
    {
        const GameEntity* feature = FeatureEntity(_contexts.game);
        return feature && feature->isTutorial();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        const GameEntity* list = game.restaurantUpgradeViewEntity();
        GameEntity& spotlight = SpotLightExtensions::GetSpotlight(_contexts);
        // A list view that doesn't exist counts as closed, so the spotlight is on in that case
        // too.
        spotlight.isActive(FeatureEntity(game)->isTutorial() && (!list || !list->isOpen()));
        spotlight.isInvisible(false);
    }

    Contexts& _contexts;
};

// The base of the apply systems: each reacts to Apply on the upgrades its filter names.
class ApplyUpgradeSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Bought and restored upgrades come through this one trigger, so a subclass needs a Bought
    // branch only where the two differ. Subclasses tell upgrades apart by their components alone.
    // A new kind therefore needs a combination that no other filter accepts, or it would take
    // effect in two ways.
    explicit ApplyUpgradeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Added()), _game(contexts.game)
    {}

protected:
    // Makes count entities marked SpawnRequest, each flagged as a car or a pedestrian, and returns
    // the last one. The count must be at least 1: with 0 there is no entity for the returned
    // reference, which is why callers test it first.
    GameEntity& CreateRequests(int count, bool car)
    {
        GameEntity* last = nullptr;
        for (int i = 0; i < count; ++i)
        {
            last = &RestaurantExtensions::CreateRestaurantEntity(_game);
            last->isSpawnRequest(true);
            (car ? last->isCar(true) : last->isPedestrian(true));
        }
        return *last;
    }

    GameContext& _game;
};

// A bought table arrives wrapped; a re-applied one is simply there, with its customers on their way.
class ApplyTableUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    using ApplyUpgradeSystem::ApplyUpgradeSystem;

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.isTableUpgrade() && e.hasUpgradeCount();
    }

    void Execute(GameEntity& upgrade) override
    {
        // Tables are handed out by rising id, and TableUnlockCount holds the id given last. The
        // first upgrade creates it at 0 and gets table 0, the next raises it to 1. Two restored
        // upgrades with 2 and 4 customers thus unlock table 0 with 2 requests and table 1 with 4.
        if (_game.hasTableUnlockCount())
            _game.ReplaceTableUnlockCount(_game.tableUnlockCount().Value + 1);
        else
            RestaurantExtensions::CreateRestaurantEntity(_game).AddTableUnlockCount(0);
        const int tableId = _game.tableUnlockCount().Value;
        GameEntity* table = ContextsExtensions::GetEntityWithTableId(_game, tableId);
        if (!table)
        {
            GameConsole::LogError("No table " + std::to_string(tableId) + " for a table upgrade");
            return;
        }
        const int customers = upgrade.upgradeCount().Value;
        if (upgrade.isBought())
        {
            // On this path the table's lock is left as it is and no customers are requested; their
            // number is put on the table instead.
            table->isGift(true);
            table->isClickable(true);
            table->ReplaceUpgradeCount(customers);
            return;
        }
        table->isLocked(false);
        if (customers > 0)
            CreateRequests(customers, false);
    }
};

class ApplyCarCustomerUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    using ApplyUpgradeSystem::ApplyUpgradeSystem;

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.isCustomerUpgrade() && e.isCar() && e.hasUpgradeCount();
    }

    void Execute(GameEntity& upgrade) override
    {
        // Keeps to the rule of CreateRequests that the count is at least 1; a count of 0 brings
        // nobody.
        if (upgrade.upgradeCount().Value > 0)
            CreateRequests(upgrade.upgradeCount().Value, true);
    }
};

// Unlocks a docking slot. The upgrade itself goes at the end of the frame: it is made and applied again at every
// entry, and its number stays in the record.
class ApplyTransportSlotUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    explicit ApplyTransportSlotUpgradesSystem(Contexts& contexts)
        : ApplyUpgradeSystem(contexts),
          _slots(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::TransportSlot(), GameMatcher::Index())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.isCustomerUpgrade() && e.isTransportSlotUnlock() &&
               e.hasIndex();
    }

    // Overrides the batch form, so that the slots are fetched once for all the upgrades applied
    // together.
    void Execute(std::span<GameEntity* const> upgrades) override
    {
        const std::vector<GameEntity*> slots = _slots.GetEntities(_buffer);
        for (GameEntity* upgrade : upgrades)
        {
            // This only sets a flag, so the index can still be read from the upgrade below.
            upgrade->isDestroyed(true);
            const int index = upgrade->index().Value;
            // The slot is matched by the value of its Index and not by its place in the list, so
            // the order of the group doesn't matter.
            const auto slot = std::find_if(slots.begin(), slots.end(),
                                           [index](const GameEntity* s) { return s->index().Value == index; });
            if (slot == slots.end())
            {
                GameConsole::Log("Didn't find slot to unlock. Something is wrong!");
                return;
            }
            (*slot)->isLocked(false);
        }
    }

    ecs::Group<GameEntity>& _slots;
    std::vector<GameEntity*> _buffer;
};

// A bought worker arrives as a gift box for the player to open; a re-applied one simply starts work.
class ApplyWorkerCountUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    using ApplyUpgradeSystem::ApplyUpgradeSystem;

private:
    // An area together with a count means hiring: customer and table upgrades have a count but no
    // area, and the speed upgrades of workers have an area but no count.
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.hasAssignedArea() && e.hasUpgradeCount();
    }

    void Execute(GameEntity& upgrade) override
    {
        for (int i = 0; i < upgrade.upgradeCount().Value; ++i)
        {
            // Each worker gets an entity of its own, so a bought upgrade with a count of 2 gives
            // two boxes to open. The area reference is passed on as it is, even when empty.
            GameEntity& worker = RestaurantExtensions::CreateRestaurantEntity(_game);
            worker.isCreateWorker(true);
            worker.AddAssignedArea(upgrade.assignedArea().Value);
            if (upgrade.isBought())
            {
                worker.isGift(true);
                worker.isClickable(true);
            }
        }
    }
};

// The counterpart of the car system. Its requests are of the same kind as those a restored table
// makes for its customers.
class ApplyPedestrianCustomerUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    using ApplyUpgradeSystem::ApplyUpgradeSystem;

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.isCustomerUpgrade() && e.isPedestrian() &&
               e.hasUpgradeCount();
    }

    void Execute(GameEntity& upgrade) override
    {
        if (upgrade.upgradeCount().Value > 0)
            CreateRequests(upgrade.upgradeCount().Value, false);
    }
};

// Faster walking for the workers of one area.
class ApplyWorkerSpeedUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    using ApplyUpgradeSystem::ApplyUpgradeSystem;

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.isRestaurantUpgrade() && e.hasAssignedArea() && e.hasSpeed();
    }

    void Execute(GameEntity& upgrade) override
    {
        GameEntity* area = upgrade.assignedArea().Value.Entity();
        if (!area)
        {
            GameConsole::LogError("A worker speed upgrade names an area that the restaurant does not have");
            return;
        }
        // Increases add up on the area, starting from 0 when it has no Speed yet: upgrades of 0.25
        // and 0.5 leave 0.75. Because of the sum, applying the same upgrade twice would count it
        // twice.
        area->ReplaceSpeed((area->hasSpeed() ? area->speed().Value : 0.0f) + upgrade.speed().Value);
    }
};

// A bought rail line arrives as a gift placed on its floor; a re-applied one, or one with nowhere to put the gift,
// opens at once.
class ApplySubAreaUnlockUpgradesSystem final : public ApplyUpgradeSystem
{
public:
    explicit ApplySubAreaUnlockUpgradesSystem(Contexts& contexts) : ApplyUpgradeSystem(contexts), _contexts(contexts) {}

private:
    // The SubAreaUnlockUpgrade component is enough to identify these, so RestaurantUpgrade is not
    // asked for.
    bool Filter(const GameEntity& e) const override { return e.isApply() && e.hasSubAreaUnlockUpgrade(); }

    void Execute(GameEntity& upgrade) override
    {
        std::vector<GameEntity*> subAreas;
        // An id without an entity leaves a null in the list, so each use below has to check for
        // it.
        for (const int id : upgrade.subAreaUnlockUpgrade().Value)
            subAreas.push_back(ContextsExtensions::GetEntityWithSubAreaId(_game, id));
        GameEntity* first = subAreas.empty() ? nullptr : subAreas.front();
        // The gift's place comes from the first sub-area alone, which must have both a view and a
        // gift position. If either is lacking, a bought upgrade falls through to the unlocking
        // below and so still takes effect.
        if (upgrade.isBought() && first && first->hasViewObjectLink() && first->viewObjectLink().Value &&
            first->hasGiftPosition())
        {
            const Vector2Int at = first->giftPosition().Value;
            GameEntity& gift = RestaurantExtensions::CreateRestaurantEntity(_game);
            gift.isClickable(true);
            // One gift stands for all the sub-areas of the upgrade. They are not unlocked here;
            // the gift carries references to them, with an empty one for each id that was not
            // found.
            std::vector<GameEntityRef> refs;
            for (GameEntity* subArea : subAreas)
                refs.push_back(subArea ? GameEntityRef(*subArea) : GameEntityRef());
            gift.AddAssignedSubAreas(std::move(refs));
            GameEntityExtensions::AddViewFromTemplate(_contexts, gift, Template("Gift"), nullptr,
                                                      Vector3(float(at.x), float(at.y), 0.0f));
            gift.isGift(true);
            // The gift keeps its cell as well as its view position: a cell of (4, 7) put the view
            // at (4.0, 7.0, 0.0) above.
            gift.AddGridPosition(at);
            return;
        }
        for (GameEntity* subArea : subAreas)
            if (subArea)
                subArea->isLocked(false);
    }

    Contexts& _contexts;
};

} // namespace

// The order of these lines matters. The feature entity comes first, then the catalogue, its
// numbering and the restoring of saved purchases, since each step uses what the one before has
// made.
RestaurantUpgradesFeature::RestaurantUpgradesFeature(Contexts& contexts) : Feature("RestaurantUpgradesFeature")
{
    Add<RestaurantUpgradeSetupSystem>(contexts);
    Add<RestaurantUpgradesFeatureUnlockSystem>(contexts);
    // For upgrades of equal price the earlier create system gets the lower numbers. Reordering
    // these lines can therefore change which upgrades the saved numbers mean.
    Add<CreateCarRestaurantUpgradesSystem>(contexts);
    Add<CreateTableRestaurantUpgradesSystem>(contexts);
    Add<CreateWorkerRestaurantUpgradesSystem>(contexts);
    Add<CreateSpaceshipRestaurantUpgradesSystem>(contexts);
    Add<CreateSubAreaUnlockUpgradesSystem>(contexts);
    Add<CreateTransportSlotUnlockUpgradesSystem>(contexts);
    Add<CreatePedestrianRestaurantUpgradesSystem>(contexts);
    Add<CreateItemProfitRestaurantUpgradesSystem>(contexts);
    Add<CreateMineCartSpeedUpgradesSystem>(contexts);
    Add<CreateAllItemProfitRestaurantUpgradesSystem>(contexts);
    Add<CreateItemCookSpeedRestaurantUpgradesSystem>(contexts);
    // Has to follow the last create system: an upgrade made after this would have no number, and
    // could be neither recorded nor restored.
    Add<RestaurantUpgradesIndexSystem>(contexts);
    Add<LoadUpgradesSavegameSystem>(contexts);
    Add<RestaurantUpgradeBoughtSystem>(contexts);
    Add<AnyUpgradeAffordableSystem>(contexts);
    Add<AllRestaurantUpgradesBoughtSystem>(contexts);
    Add<RestaurantUpgradeTutorialSystem>(contexts);
    Add<RestaurantUpgradeTutorialCompleteSystem>(contexts);
    Add<RestaurantUpgradeTutorialRemoveSpotlightSystem>(contexts);
    // The apply systems stand after both systems that set Apply, the loading and the buying one,
    // so that an upgrade marked there can take effect in the same pass.
    Add<ApplyTableUpgradesSystem>(contexts);
    Add<ApplyCarCustomerUpgradesSystem>(contexts);
    Add<ApplyTransportSlotUpgradesSystem>(contexts);
    Add<ApplyWorkerCountUpgradesSystem>(contexts);
    Add<ApplyPedestrianCustomerUpgradesSystem>(contexts);
    Add<ApplyWorkerSpeedUpgradesSystem>(contexts);
    Add<ApplySubAreaUnlockUpgradesSystem>(contexts);
}

} // namespace brindle
