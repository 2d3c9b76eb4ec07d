/*
 * Keeps the stations going by reacting to component changes: a Level sets the tier, a tier opens
 * slots and gives a gem, and Level, Locked or Max set the price, which the cost-reduction skill
 * may then lower. The savegame entry of a station is what marks it as unlocked; it is read when
 * the station appears and written at each Level change. Slots alternate between Timer and
 * Harvestable, the removal of one leading to the other. A second group of systems opens and closes
 * the upgrade popup, steered by Click and Selected on the station. Both groups depend on the order
 * in which their systems are added.
 */
#include "simulation/stations/StationFeature.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "simulation/stations/StationExtensions.h"

#include <algorithm>

namespace brindle
{

namespace
{

// Follows the balancing without a check, so hasBalancing must hold first; the filters of the
// systems that use it test for it.
const IBalancing& Balancing(GameContext& game)
{
    return *game.balancing().Value;
}

// Looks through the current restaurant's entries one by one and returns null when the station has
// none, which means that it has not been unlocked yet. The entry stays owned by the savegame's
// list, so the pointer is for use at once and not for keeping.
StationSavegame* FindRecord(GameContext& game, int stationIdx)
{
    for (auto& record : RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game).StationSavegames)
        if (record->StationIdx == stationIdx)
            return record.get();
    return nullptr;
}

// A station that was unlocked comes back at its saved level with the slots of its tier, none of them wrapped.
class StationInitializeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::StationIdx().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasStationIdx() && _game.hasBalancing(); }

    void Execute(GameEntity& station) override
    {
        // The list starts empty and is added even when there is no record, because
        // StationSlotUnlockSystem passes over a station without StationSlots. A locked station
        // thus holds an empty list for its first tier to fill.
        std::vector<GameEntityRef> slots;
        if (const StationSavegame* record = FindRecord(_game, station.stationIdx().Value))
        {
            // A level below the first cannot be shown or priced: such a record plays from the first.
            const int level = std::max(record->Level, 0);
            // Tier is set here along with Level, so that StationTierSystem finds nothing to
            // change. StationSlotUnlockSystem still hears of the tier, but finds the due tiles
            // taken and wraps no machine.
            const int tier = Balancing(_game).GetTier(level);
            station.isLocked(false);
            station.AddLevel(level);
            station.AddTier(tier);
            const auto& data = station.stationSlotData().Value;
            // The place of an entry in the slot data is also its number for GetSlotUnlockTier, so
            // reordering the data changes which machine opens at which tier. With unlock tiers 1,
            // 3 and 5, a station restored at tier 3 gets the first two machines.
            for (std::size_t i = 0; i < data.size(); ++i)
                if (Balancing(_game).GetSlotUnlockTier(int(i)) <= tier)
                    slots.emplace_back(
                        StationExtensions::CreateStationSlot(_contexts, station, data[i].Position, data[i].Direction));
        }
        station.AddStationSlots(slots);
    }

    Contexts& _contexts;
    GameContext& _game;
};

// The tier follows the level; an unchanged tier is left alone, so that nothing listening to it hears of it.
class StationTierSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationTierSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasLevel() && e.hasStationIdx() && _game.hasBalancing();
    }

    void Execute(GameEntity& station) override
    {
        // The tier is worked out from the level alone, so several levels gained at once land on
        // the right tier without passing through those between. A station that has just been
        // unlocked has no Tier yet, and the hasTier test lets its first one through before the
        // value would be read.
        const int tier = Balancing(_game).GetTier(station.level().Value);
        if (!station.hasTier() || station.tier().Value != tier)
            station.ReplaceTier(tier);
    }

    GameContext& _game;
};

// A higher tier opens the slots that it is due, each wrapped as a gift, all in one change of the list.
class StationSlotUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationSlotUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Tier().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    // StationInitializeSystem adds StationSlots as its last step, and until then there is no list
    // here to extend.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasTier() && e.hasStationIdx() && e.hasStationSlots() && _game.hasBalancing();
    }

    void Execute(GameEntity& station) override
    {
        // Works on a copy, so that the station's own list stays as it was until
        // ReplaceStationSlots puts the finished one in its place.
        std::vector<GameEntityRef> slots = station.stationSlots().Value;
        bool made = false;
        const auto& data = station.stationSlotData().Value;
        for (std::size_t i = 0; i < data.size(); ++i)
        {
            // Goes through all due slots and not just those of the newest tier, so a jump over
            // several tiers leaves no machine out. With unlock tiers 1, 3 and 5, a rise from tier
            // 2 to tier 5 skips the first slot as taken and makes the other two.
            if (station.tier().Value < Balancing(_game).GetSlotUnlockTier(int(i)))
                continue;
            // A machine is recognised by its tile, so two entries of the slot data on one tile
            // give a single machine. A reference whose entity is gone matches nothing, and its
            // tile counts as free again.
            const bool taken = std::any_of(slots.begin(), slots.end(), [&](const GameEntityRef& ref) {
                const GameEntity* slot = ref.Entity();
                return slot && slot->gridPosition().Value == data[i].Position;
            });
            if (taken)
                continue;
            GameEntity& slot =
                StationExtensions::CreateStationSlot(_contexts, station, data[i].Position, data[i].Direction);
            // The gift mark also keeps a tap on the machine from reaching the station, since
            // StationClickFromSlotSystem passes over gifts.
            slot.isGift(true);
            slots.emplace_back(slot);
            made = true;
        }
        // Without a new machine the list is left alone, since replacing it would report a change
        // that did not happen.
        if (made)
            station.ReplaceStationSlots(slots);
    }

    Contexts& _contexts;
    GameContext& _game;
};

// A bought locked station opens at the first level.
class StationUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationUnlockSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()) {}

private:
    // Locked tells an opening from an upgrade: a bought station that is already open is not
    // touched here.
    bool Filter(const GameEntity& e) const override
    {
        return e.isLocked() && e.isBought() && e.hasStationIdx() && e.hasItemType();
    }

    void Execute(GameEntity& station) override
    {
        // Levels count from 0, so this is the one that the popup shows as Level 1. Adding it sets
        // off the tier, the upgrade price, the savegame entry and the closing of an open popup.
        // Taking Locked off makes StationHideSystem decide again which stations show.
        station.AddLevel(0);
        station.isLocked(false);
    }
};

// Prices a station when it becomes locked. The price depends on the item type alone, and the skill
// does not lower it, because a locked station has no Level and so stays out of the group that
// StationUpgradePriceReductionSystem goes through. Once the station opens,
// StationUpgradePriceSystem writes the upgrade price over this one.
class StationUnlockPriceSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationUnlockPriceSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Locked().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isLocked() && e.hasStationIdx() && e.hasItemType() && _game.hasBalancing();
    }

    void Execute(GameEntity& station) override
    {
        station.ReplacePrice(Balancing(_game).GetUnlockPrice(station.itemType().Value));
        station.ReplaceCurrencyType(CurrencyType::Cash);
    }

    GameContext& _game;
};

// An unlocked station costs its next level; one at the top costs nothing and cannot be bought.
class StationUpgradePriceSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Max is watched in both directions: gaining it takes the price away, and losing it brings the
    // price back even if the level has not moved.
    explicit StationUpgradePriceSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Level().Added(), GameMatcher::Max().AddedOrRemoved()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasLevel() && e.hasStationIdx() && e.hasItemType() && _game.hasBalancing();
    }

    void Execute(GameEntity& station) override
    {
        if (station.isMax())
        {
            // Price and CurrencyType go together, and Affordable is cleared with them, because a
            // mark left over from the last price would still make the station look payable. A
            // station without a price has nothing to undo.
            if (station.hasPrice())
            {
                station.RemovePrice();
                if (station.hasCurrencyType())
                    station.RemoveCurrencyType();
                station.isAffordable(false);
            }
            return;
        }
        // This is the whole price at the present level. Writing it wakes
        // StationUpgradePriceReductionSystem, which is added right after this system and lowers
        // the figure where the skill applies.
        station.ReplacePrice(Balancing(_game).GetUpgradePrice(station.itemType().Value, station.level().Value));
        station.ReplaceCurrencyType(CurrencyType::Cash);
    }

    GameContext& _game;
};

// The cost-reduction skill lowers every unlocked station's upgrade price; unlock prices stay whole.
class StationUpgradePriceReductionSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationUpgradePriceReductionSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Price().Added(), GameMatcher::Apply().AddedOrRemoved(),
                                         GameMatcher::TotalMultiplier().Added()}),
          _game(contexts.game),
          _priced(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::ItemType(),
                                                            GameMatcher::Price(), GameMatcher::Level())))
    {}

private:
    // Lets through a priced station, or a cost-reduction node of the stat tree that was applied,
    // taken off or given a new multiplier. The entity serves only as a signal: Execute goes over
    // the whole priced group whichever of them changed.
    bool Filter(const GameEntity& e) const override
    {
        if (!_game.hasBalancing())
            return false;
        return (e.hasStationIdx() && e.hasPrice()) ||
               (e.hasTotalMultiplier() && GameEntityExtensions::IsStatNodeOfType(e, StatType::CostReduction));
    }

    // Runs once for a batch of changes. It starts from the base price each time and not from the
    // price on the station, so repeated runs do not take the reduction off twice.
    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity* station : _priced.GetEntities(_buffer))
        {
            const int type = station->itemType().Value;
            const double base = Balancing(_game).GetUpgradePrice(type, station->level().Value);
            // The total is the share taken off: a base of 200 and a total of 0.25 give 200 * (1 -
            // 0.25) = 150. A total of 1 or more leaves the base price whole, so a positive price
            // cannot be reduced to zero or below.
            const double m =
                StatTreeExtensions::GetTotalMultiplier(_game, StatType::CostReduction, StatLayerType::Station, type);
            // Only a change is written: a write would bring this system back, and every price view with it.
            const double price = m < 1 ? base * (1 - m) : base;
            // Comparing the doubles exactly works because the same base and total give the same
            // result again, so the run that a write sets off finds nothing left to change.
            if (station->price().Value != price)
                station->ReplacePrice(price);
        }
    }

    GameContext& _game;
    // Asks for both Level and Price, which leaves out locked stations and, once their price is
    // gone, those at the top.
    ecs::Group<GameEntity>& _priced;
    std::vector<GameEntity*> _buffer;
};

// A bought upgrade that reaches a new tier gives one gem, which flies from the station's gem icon when it has one.
class StationUpgradeGemSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationUpgradeGemSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Tier().Added()), _game(contexts.game)
    {}

private:
    // Bought tells a tier that was paid for from a restored one: StationInitializeSystem sets the
    // tier without it, so bringing a station back from its record does not earn a gem.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasTier() && e.isBought() && e.hasStationIdx() &&
               GameModeContextExtensions::IsGameMode(_game, GameMode::Normal);
    }

    void Execute(GameEntity& station) override
    {
        // The gem is credited before anything about its flight is looked up, so the returns below
        // leave out the flight and not the gem.
        GameEntity& gems = CoinExtension::AddCurrencyAmount(_game, CurrencyType::Gems, 1, "station_upgrade");
        if (!station.hasAssignedCurrencySpawn() || !_game.hasRestaurantId() || _game.restaurantId().Value <= 0)
            return;
        // The spawn belongs to the open popup's gem icon and may be gone by now, as may the object
        // it links to, so each step on the way to the view is tested.
        GameEntity* spawn = station.assignedCurrencySpawn().Value.Entity();
        SceneObject* view = spawn && spawn->hasViewObjectLink() ? spawn->viewObjectLink().Value.Get() : nullptr;
        Camera* camera = _game.hasMainCamera() ? _game.mainCamera().Value.Get() : nullptr;
        if (!view || !camera)
            return;
        // The icon lies in the world while the flying gem starts from a point on the screen, hence
        // the way through the main camera.
        const Vector3 screen = camera->WorldToScreenPoint(view->Position());
        gems.isReward(true);
        gems.ReplaceScreenPosition(Vector2{screen.x, screen.y});
        gems.ReplaceCount(1);
    }

    GameContext& _game;
};

// Which stations show: none while the restaurant is still wrapped; while the first is locked, none until the first
// order and then only the first; later every station but those in a locked sub-area.
class StationHideSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Orders are watched as they arrive and not as they go, so the removal of the last one does
    // not by itself hide the first station again. Locked is watched on any entity, because the
    // opening of a sub-area or of the restaurant changes the outcome as much as that of a station.
    explicit StationHideSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Order().Added(), GameMatcher::StationIdx().Added(),
                                         GameMatcher::Locked().Removed()}),
          _game(contexts.game),
          _stations(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx()))),
          _orders(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Order())))
    {}

private:
    // Execute follows the restaurant's entity and station 0 without testing them, so both have to
    // exist before it may run.
    bool Filter(const GameEntity&) const override
    {
        return _game.hasRestaurantId() && _stations.Count() > 0 &&
               ContextsExtensions::GetEntityWithStationIdx(_game, 0) != nullptr;
    }

    void Execute(std::span<GameEntity* const>) override
    {
        const int orders = _orders.Count();
        const bool firstLocked = ContextsExtensions::GetEntityWithStationIdx(_game, 0)->isLocked();
        const auto& stations = _stations.GetEntities(_buffer);
        const bool allLocked =
            std::all_of(stations.begin(), stations.end(), [](GameEntity* s) { return s->isLocked(); });
        const bool restaurantLocked = _game.restaurantIdEntity()->isLocked();
        for (GameEntity* station : stations)
        {
            // The order of the cases matters. With station 0 locked and no order, nothing shows;
            // with one order, and the restaurant unwrapped, station 0 shows alone. Once station 0
            // is open, station 4 in a locked sub-area stays hidden, while a station without a
            // sub-area, or whose sub-area is gone, shows even if it is locked itself.
            bool hidden = false;
            if (allLocked && restaurantLocked)
                hidden = true;
            else if (firstLocked)
                hidden = orders == 0 || station->stationIdx().Value != 0;
            else if (station->hasAssignedSubArea())
            {
                const GameEntity* subArea = station->assignedSubArea().Value.Entity();
                hidden = subArea && subArea->isLocked();
            }
            station->isHidden(hidden);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _stations;
    ecs::Group<GameEntity>& _orders;
    std::vector<GameEntity*> _buffer;
};

// The super-speed skill marks the station that it speeds up.
class StationBoostedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationBoostedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().AddedOrRemoved()),
          _game(contexts.game),
          _stations(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return GameContextExtensions::IsActiveSkill(e, ActiveSkillType::StationSuperSpeed);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* skill = ContextsExtensions::GetEntityWithActiveSkill(_game, ActiveSkillType::StationSuperSpeed);
        if (!skill || !skill->hasIndex())
            return;
        const bool applied = skill->isApply();
        // Only the station that the skill names is written, both when the boost starts and when it
        // ends. The skill must therefore keep its Index until Apply has been taken off, or the
        // mark would stay on the station that first received it.
        const int target = skill->index().Value;
        for (GameEntity* station : _stations.GetEntities(_buffer))
            if (station->stationIdx().Value == target)
                station->isBoosted(applied);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _stations;
    std::vector<GameEntity*> _buffer;
};

// The condition that both slot systems share: a slot that is neither timed nor ripe, on a station
// whose dish is harvested. Each of them acts only when Timer and Harvestable are both absent and
// then sets one, which keeps the two from meeting on a slot. A slot whose station is gone does not
// count.
bool IsGrowingSlot(const GameEntity& e)
{
    if (e.hasTimer() || e.isHarvestable() || !e.isStationSlot() || !e.hasAssignedStation())
        return false;
    const GameEntity* station = e.assignedStation().Value.Entity();
    return station && station->isHarvestable();
}

// A grown slot, and every new slot of a harvested dish, is ready to harvest.
class StationSlotHarvestableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationSlotHarvestableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Timer().Removed(), GameMatcher::StationSlot().Added()})
    {}

private:
    bool Filter(const GameEntity& e) const override { return IsGrowingSlot(e); }

    // A new slot has no Timer, so it passes the same test as one whose Timer has just been
    // removed, and starts with a ripe dish.
    void Execute(GameEntity& slot) override
    {
        slot.isGrowing(false);
        slot.isHarvestable(true);
    }
};

// A harvested slot grows its next dish: the dish's time at the station's speed, or at once by the instant chance.
class StationSlotGrowSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationSlotGrowSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Harvestable().Removed()), _contexts(contexts), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return IsGrowingSlot(e) && _game.hasBalancing(); }

    void Execute(GameEntity& slot) override
    {
        // The station is read without a test because the filter has already found it.
        const int type = slot.assignedStation().Value.Get().itemType().Value;
        double time = Balancing(_game).GetItemPrepTime(type);
        const double speed = StatTreeExtensions::GetTotalMultiplier(_game, StatType::StationCookingSpeedMultiplier,
                                                                    StatLayerType::Station, type);
        const double chance = StatTreeExtensions::GetTotalMultiplier(_game, StatType::InstantCookChanceMultiplier,
                                                                     StatLayerType::Restaurant, 0);
        // A slot that is already marked as instant skips the roll, and the mark is used up below,
        // so it covers a single dish.
        bool instant = slot.isInstant();
        if (!instant)
        {
            time /= speed;
            // The chance is a multiplier in which 1 means none: 1.25 leaves 0.25 to hold against
            // the random value. Asking for more than 1 first keeps a chance of exactly 1 from
            // winning on a roll of 0.
            instant = chance > 1 && chance - 1 >= EngineOf(_contexts).Random().Value();
        }
        if (instant)
        {
            GameEntity& effect = RestaurantExtensions::CreateRestaurantEntity(_game);
            effect.isInstantSpawn(true);
            effect.AddGridPosition(slot.gridPosition().Value);
            slot.isInstant(false);
            time = 0;
        }
        // The Timer is added even when the time is 0, because it is the removal of a Timer that
        // makes StationSlotHarvestableSystem mark the slot as ripe. A dish of 12 seconds at speed
        // 1.5 gets 8 in both Timer and WaitTime.
        slot.AddTimer(time);
        slot.ReplaceWaitTime(time);
        slot.isGrowing(true);
    }

    Contexts& _contexts;
    GameContext& _game;
};

// Every level change of a station is written into the restaurant's record; the first makes the station's entry.
class StationSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasLevel() && e.hasStationIdx() && _game.hasGameMode(); }

    // A restored station comes through here too when its Level is added; its record then gets the
    // same level back, or 0 where it held a negative one. The entry made for a newly opened
    // station is what StationInitializeSystem later takes as the sign that it is open.
    void Execute(GameEntity& station) override
    {
        const int idx = station.stationIdx().Value;
        if (StationSavegame* record = FindRecord(_game, idx))
            record->Level = station.level().Value;
        else
            RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).StationSavegames.push_back(
                std::make_shared<StationSavegame>(StationSavegame{.StationIdx = idx, .Level = station.level().Value}));
    }

    GameContext& _game;
};

// Tapping an unwrapped machine is tapping the station it belongs to.
class StationClickFromSlotSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit StationClickFromSlotSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Click().Added())
    {}

private:
    // A slot of the selected station passes nothing on: its popup is already open, and the same
    // tap is there to close it.
    bool Filter(const GameEntity& e) const override
    {
        if (!e.isClick() || e.isGift() || !e.isStationSlot() || !e.hasAssignedStation())
            return false;
        const GameEntity* station = e.assignedStation().Value.Entity();
        return station && !station->isSelected();
    }

    void Execute(GameEntity& slot) override { slot.assignedStation().Value.Get().isClick(true); }
};

// The open popups, by a group rather than the unique accessor: while a tap moves the popup to another station, the
// old one and the new one stand side by side until the end of that frame.
ecs::Group<GameEntity>& Popups(GameContext& game)
{
    // Leaving out Destroyed makes a popup count as closed the moment it is marked, even while its
    // view is still shrinking away.
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::StationUpgradePopup(), GameMatcher::AssignedStation())
                             .NoneOf(GameMatcher::Destroyed()));
}

// Walks the buffer filled from the group, since marking a popup as destroyed takes it out of the
// group. Selected has to come off the station, or it could not be opened again. With clearClick
// the station loses its Click as well, which keeps OpenStationUpgradeSystem from answering the
// very tap that closed the popup.
void ClosePopups(ecs::Group<GameEntity>& popups, std::vector<GameEntity*>& buffer, bool clearClick)
{
    for (GameEntity* popup : popups.GetEntities(buffer))
    {
        // The station may be gone already; its popup is closed all the same.
        if (GameEntity* station = popup->assignedStation().Value.Entity())
        {
            StationExtensions::SetSelected(*station, false);
            if (clearClick)
                station->isClick(false);
        }
        popup->isDestroyed(true);
    }
}

// Any tap on the floor closes the open popup; a tap on its own station therefore only closes it.
class CloseStationUpgradeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CloseStationUpgradeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PointerClick().Added()), _popups(Popups(contexts.game))
    {}

private:
    bool Filter(const GameEntity&) const override { return _popups.Count() > 0; }
    void Execute(std::span<GameEntity* const>) override { ClosePopups(_popups, _buffer, true); }

    ecs::Group<GameEntity>& _popups;
    std::vector<GameEntity*> _buffer;
};

// A station being unlocked closes the popup.
class CloseStationUpgradeOnUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CloseStationUpgradeOnUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _popups(Popups(contexts.game))
    {}

private:
    // Level 0 is what StationUnlockSystem gives, so later upgrades leave the popup open and the
    // player can go on buying. The station need not be the one that the popup belongs to.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasLevel() && e.level().Value == 0 && _popups.Count() > 0;
    }
    void Execute(std::span<GameEntity* const>) override { ClosePopups(_popups, _buffer, false); }

    ecs::Group<GameEntity>& _popups;
    std::vector<GameEntity*> _buffer;
};

// A lesson that lights up a button of the screen closes the popup, which would hide the button under it.
class CloseStationUpgradeOnLessonSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CloseStationUpgradeOnLessonSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Active().Added(), GameMatcher::Invisible().Removed()}),
          _popups(Popups(contexts.game))
    {}

private:
    // A spotlight may become active while still invisible and show later, or the other way round;
    // whichever comes last finds both conditions met.
    bool Filter(const GameEntity& e) const override
    {
        return e.isSpotLight() && e.isActive() && !e.isInvisible() && _popups.Count() > 0;
    }
    void Execute(std::span<GameEntity* const>) override { ClosePopups(_popups, _buffer, false); }

    ecs::Group<GameEntity>& _popups;
    std::vector<GameEntity*> _buffer;
};

// Opens a popup for a tapped station that shows and is not selected yet. Selected guards against a
// second popup: it is set here and taken off by whatever closes the popup. The filter asks for
// Click again because CloseStationUpgradeSystem may have removed it since the tap.
class OpenStationUpgradeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit OpenStationUpgradeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Click().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isClick() && !e.isHidden() && !e.isSelected() && e.hasStationIdx() && e.hasGridPosition();
    }

    void Execute(GameEntity& station) override
    {
        StationExtensions::SetSelected(station, true);
        GameEntity& popup = RestaurantExtensions::CreateRestaurantEntity(_game);
        popup.AddAsset("StationUpgradePopup");
        // The closing systems find the popup by AssignedStation together with the
        // StationUpgradePopup mark, so it needs both. The station's tile is copied onto it because
        // the view takes its place from the popup's own entity.
        popup.AddAssignedStation(station);
        popup.AddGridPosition(station.gridPosition().Value);
        popup.isStationUpgradePopup(true);
    }

    GameContext& _game;
};

} // namespace

// Systems run in the order added. StationTierSystem stands before StationSlotUnlockSystem so that
// a tier and its machines arrive in one pass; the popup compares both at once to tell whether a
// machine came with the tier. StationUpgradePriceSystem stands before the reduction so that a
// whole price is lowered within the same pass.
StationFeature::StationFeature(Contexts& contexts) : Feature("StationFeature")
{
    Add<StationInitializeSystem>(contexts);
    Add<StationTierSystem>(contexts);
    Add<StationSlotUnlockSystem>(contexts);
    Add<StationUnlockSystem>(contexts);
    Add<StationUnlockPriceSystem>(contexts);
    Add<StationUpgradePriceSystem>(contexts);
    Add<StationUpgradePriceReductionSystem>(contexts);
    Add<StationUpgradeGemSystem>(contexts);
    Add<StationHideSystem>(contexts);
    Add<StationBoostedSystem>(contexts);
    Add<StationSlotHarvestableSystem>(contexts);
    Add<StationSlotGrowSystem>(contexts);
    Add<StationSavegameSystem>(contexts);
}

// The order settles what a tap does. For a machine of the open station, the slot system must still
// see Selected, and so passes nothing on. The closing system then clears Selected and Click, and
// the opening system, being last, finds no Click there. A tap on another station leaves that
// station's Click alone, so its popup opens in the pass that closes the old one.
StationUpgradeFeature::StationUpgradeFeature(Contexts& contexts) : Feature("StationUpgradeFeature")
{
    Add<StationClickFromSlotSystem>(contexts);
    Add<CloseStationUpgradeSystem>(contexts);
    Add<CloseStationUpgradeOnUnlockSystem>(contexts);
    Add<CloseStationUpgradeOnLessonSystem>(contexts);
    Add<OpenStationUpgradeSystem>(contexts);
}

} // namespace brindle
