/*
 * Runs the sales boost as one entity made on entering a restaurant. Its stat id and multiplier say
 * what it does to sales, the Apply flag whether it is in force, and its end date how long. A claim
 * moves the end date and sets the flag; once the date is taken away, the flag goes off. The end
 * date is copied to the savegame, from which the next entry picks the boost up again.
 */
#include "economy/ads/AdBoostFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "economy/timing/LapsedEndDateSystem.h"
#include "ecs/ReactiveSystem.h"
#include "framework/timers/IngorePauseExtensions.h"
#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/StationExtensions.h"
#include "model/config/IAdBoostConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/Dates.h"

#include <algorithm>

namespace brindle
{

namespace
{

constexpr const char* Placement = "ad_boost";
// The first restaurant of the chain offers the boost from this level of its first station on.
constexpr int UnlockLevel = 19;

// Reads the bonuses on the boost's own strength and duration, summed up for the restaurant layer
// with index 0.
double Total(GameContext& game, StatType type)
{
    return StatTreeExtensions::GetTotalMultiplier(game, type, StatLayerType::Restaurant, 0);
}

// The boost of this visit, running on when the saved end is still ahead.
class AdBoostCreateSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        GameEntity& boost = RestaurantExtensions::CreateRestaurantEntity(_game);
        boost.AddAdPlacement(Placement);
        boost.isAdBoost(true);
        boost.AddStatId(StatId{StatType::SaleMultiplier, StatLayerType::Restaurant, 0});
        // Ads and purchases stop its clock; the player's own pauses do not.
        IngorePauseExtensions::AddIgnorePause(boost, {AppPauseType::Ad, AppPauseType::Shop});
        // The strength is set even when no boost runs, and Apply decides whether it is in force. A
        // stat total of 1.5 and a configured multiplier of 2 give 3.
        boost.AddMultiplier(Total(_game, StatType::AdBoostMultiplierMultiplier) *
                            _game.adBoostConfig().Value->Multiplier());
        const auto& record = _game.gameSavegame().Value->AdBoostSavegame;
        // Without a record, or with an end that has passed, the boost starts idle, with neither an
        // end date nor Apply.
        if (record && record->EndDateUtc > DateTimeProvider::UtcNow())
        {
            boost.AddEndDate(record->EndDateUtc);
            boost.isShowRemainingSeconds(true);
            boost.isApply(true);
        }
    }
};

// Every restaurant offers the boost but the chain's first, until its first station reaches the unlock level.
class AdBoostUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The lock depends on the station's level and on the restaurant, so both changes wake the
    // system.
    explicit AdBoostUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Level().Added(), GameMatcher::EnterRestaurant().Added()}),
          _game(contexts.game)
    {}

private:
    // Tests the state that Execute reads and not the entity that changed, so a level change on any
    // entity leads to a new check.
    bool Filter(const GameEntity&) const override { return _game.hasRestaurantId() && _game.hasBalancing(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* boost = _game.adBoostEntity();
        if (!boost)
            return;
        // Locked while all three hold. In restaurant 0 the lock goes once the first station has
        // reached level 19; restaurant 1 and event mode are open from the start.
        boost->isLocked(_game.restaurantId().Value <= 0 &&
                        !StationExtensions::StationReachedLevel(_game, 0, UnlockLevel) &&
                        !GameModeContextExtensions::IsGameMode(_game, GameMode::Event));
    }

    GameContext& _game;
};

// A granted video adds its time to what is left, never beyond the cap.
class AdBoostActivateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdBoostActivateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.isAdBoost(); }

    void Execute(GameEntity& boost) override
    {
        // No timer means no boost is running, so nothing is carried over.
        const double left = boost.hasTimer() ? boost.timer().Value : 0.0;
        const double d = Total(_game, StatType::AdBoostDurationMultiplier);
        const IAdBoostConfig& config = *_game.adBoostConfig().Value;
        // The duration bonus stretches the cap as well as the added time. With a bonus of 1, a
        // duration of 100 s and a cap of 250 s, 200 s left give 250 and not 300; with a bonus of 2
        // and nothing left, the result is 200.
        const double seconds = std::min(left + d * config.BoostDuration(), d * config.MaxBoostDuration());
        // Counts from now, because the time left is already part of the seconds; adding them to
        // the old end would count it twice.
        boost.ReplaceEndDate(Dates::AddSeconds(DateTimeProvider::UtcNow(), seconds));
        boost.isShowRemainingSeconds(true);
        boost.isApply(true);
    }

    GameContext& _game;
};

class AdBoostDeactivateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdBoostDeactivateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EndDate().Removed())
    {}

private:
    // Tests that the date is still missing, so a boost that got a new end before this system ran
    // stays in force.
    bool Filter(const GameEntity& e) const override { return !e.hasEndDate() && e.isAdBoost() && e.isApply(); }
    void Execute(GameEntity& boost) override { boost.isApply(false); }
};

// Stores new end dates but not their removal. The old date stays in the record, and the next entry
// passes over it because it is in the past.
class AdBoostSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdBoostSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EndDate().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEndDate() && e.isAdBoost(); }

    void Execute(GameEntity& boost) override
    {
        // A reference to the savegame's own pointer, so that a record made here is kept there.
        auto& record = _game.gameSavegame().Value->AdBoostSavegame;
        if (!record)
            record = std::make_shared<AdBoostSavegame>();
        record->EndDateUtc = boost.endDate().Value;
    }

    GameContext& _game;
};

// Follows the bonus on the boost's strength.
class AdBoostMultiplierUpdateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AdBoostMultiplierUpdateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::TotalMultiplier().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The boost entity is tested too, since the stat may change while there is none.
        return e.hasTotalMultiplier() &&
               GameEntityExtensions::IsStatNodeOfType(e, StatType::AdBoostMultiplierMultiplier) &&
               _game.adBoostEntity();
    }

    void Execute(GameEntity& node) override
    {
        // Computed from the configured value and not from the current multiplier, so changes do
        // not pile up. With 2 configured, a total of 1.5 gives 3, and a later total of 2 gives 4.
        _game.adBoostEntity()->ReplaceMultiplier(node.totalMultiplier().Value *
                                                 _game.adBoostConfig().Value->Multiplier());
    }

    GameContext& _game;
};

} // namespace

// The boost is created before the unlock check looks for it, and the activation stands before the
// saving, so a new end date is stored in the same pass.
AdBoostFeature::AdBoostFeature(Contexts& contexts) : Feature("AdBoostFeature")
{
    Add<AdBoostCreateSystem>(contexts);
    Add<AdBoostUnlockSystem>(contexts);
    Add<AdBoostActivateSystem>(contexts);
    // Before the deactivation, so that a boost whose end passed unseen ends in the same frame.
    Add<LapsedEndDateSystem>(contexts,
                             GameMatcher::AllOf(GameMatcher::AdBoost(), GameMatcher::Apply(), GameMatcher::EndDate()),
                             [](GameEntity& boost) { boost.RemoveEndDate(); });
    Add<AdBoostDeactivateSystem>(contexts);
    Add<AdBoostSavegameSystem>(contexts);
    Add<AdBoostMultiplierUpdateSystem>(contexts);
}

} // namespace brindle
