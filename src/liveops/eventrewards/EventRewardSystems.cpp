/*
 * Turns the reward tiers in the running event's config into entities and takes each from open to
 * won. The start of an event creates the tiers, a station's new level marks the reached ones with
 * Collect, and Collect stores the win, claims the prizes, shows a banner and sets Apply. Apply is
 * the lasting mark of a won tier: it keeps the tier from being tested again and drives the count
 * and the finished flag on the active event. The end of the event flags its tiers as destroyed.
 * The functions at the end supply the texts and the tracking.
 */
#include "liveops/eventrewards/EventRewardSystems.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "framework/time/TimeExtensions.h"
#include "framework/ui/StringExtensions.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "liveops/events/EventExtensions.h"
#include "model/GameModeContextExtensions.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/services/ITracker.h"
#include "model/services/TrackingData.h"
#include "simulation/stations/StationExtensions.h"

#include <algorithm>

namespace brindle
{
namespace
{

const std::string BannerTemplate = "RewardBannerParentView";

ecs::Group<GameEntity>& Tiers(GameContext& game)
{
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::EventReward()));
}

// Needs a running event, since the active entity is read without a check; the callers make sure of
// that first. RewardId is the tier's position in the config list, and at() throws if it lies
// outside.
const EventRewardTier& TierOf(GameContext& game, const GameEntity& tier)
{
    const GameEntity& active = *game.activeEventEntity();
    return EventExtensions::GetEventConfig(game, active.eventID().Value)
        .RewardTiers.at(std::size_t(tier.eventReward().RewardId));
}

// The event's tiers go with it.
class EventRewardRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveEvent().Removed()), _game(contexts.game)
    {}

private:
    // An entity that has its ActiveEvent flag back by the time this runs is skipped, so its tiers
    // stay.
    bool Filter(const GameEntity& e) const override { return !e.isActiveEvent(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // The tiers are only flagged here, so they can still turn up in the group for a while. The
        // collect and count systems test the flag for that reason.
        for (GameEntity* tier : Tiers(_game).GetEntities(_buffer))
            tier->isDestroyed(true);
    }

    GameContext& _game;
    std::vector<GameEntity*> _buffer;
};

// One entity per authored tier, with its prizes as reward entities; the tiers already won come back won.
class EventRewardCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveEvent().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isActiveEvent() && e.hasEventID(); }

    void Execute(GameEntity& e) override
    {
        const auto& tiers = EventExtensions::GetEventConfig(_game, e.eventID().Value).RewardTiers;
        const auto& record = _game.gameSavegame().Value->EventSavegame;
        // An empty list to refer to when there is no event record, so both cases bind by reference
        // and nothing is copied.
        const std::vector<int> none;
        const std::vector<int>& won = record ? record->CollectedRewards : none;
        for (std::size_t i = 0; i < tiers.size(); ++i)
        {
            GameEntity& tier = _game.CreateEntity();
            // The position in the config list becomes the id, and the same number is stored in
            // CollectedRewards. Reordering the authored tiers would therefore move wins already
            // saved onto other tiers.
            tier.AddEventReward(int(i));
            // A stored win sets Apply directly and never passes through Collect, so its prizes are
            // not claimed twice and no banner appears. With 0 and 2 stored out of four tiers,
            // those two come back won and 1 and 3 stay open.
            tier.isApply(std::find(won.begin(), won.end(), int(i)) != won.end());
            const EventReward& prize = tiers[i].Reward;
            // Badge, gems and chests are independent, so a tier can hold up to three prizes or
            // none. The list is added even when empty, because the system that wins a tier reads
            // it without checking that it is there.
            std::vector<GameEntityRef> rewards;
            if (prize.BadgeId.HasValue())
            {
                GameEntity& badge = _game.CreateEntity();
                badge.AddBadgeReward(prize.BadgeId.v);
                rewards.emplace_back(badge);
            }
            if (prize.GemCount.HasValue())
            {
                GameEntity& gems = _game.CreateEntity();
                gems.isGemReward(true);
                gems.AddGemSource("event_reward");
                gems.AddRewardAmount(prize.GemCount.v);
                rewards.emplace_back(gems);
            }
            if (prize.ChestReward.ChestCount > 0)
            {
                GameEntity& chests = _game.CreateEntity();
                chests.isChestReward(true);
                chests.AddRewardAmount(prize.ChestReward.ChestCount);
                chests.AddEquipmentChestType(prize.ChestReward.ChestType);
                rewards.emplace_back(chests);
            }
            tier.AddRewards(std::move(rewards));
        }
    }

    GameContext& _game;
};

// Tests the open tiers against the stations whose level changed in the event restaurant.
class EventRewardCollectSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardCollectSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Level().Added(), GameMatcher::Max().Added()}),
          _game(contexts.game)
    {}

private:
    // Lets through only entities with both a level and a station index, and only in event mode
    // with an event running. Execute relies on this when it reads them and looks up the goal.
    bool Filter(const GameEntity& e) const override
    {
        return e.hasLevel() && e.hasStationIdx() && GameModeContextExtensions::IsGameMode(_game, GameMode::Event) &&
               _game.isActiveEvent();
    }

    void Execute(std::span<GameEntity* const> stations) override
    {
        for (GameEntity* station : stations)
        {
            const int s = station->stationIdx().Value;
            const int level = station->level().Value;
            for (GameEntity* tier : Tiers(_game).GetEntities(_buffer))
            {
                // Without this, a tier already won or already requested could be marked again by
                // the next station in the same batch.
                if (tier->isApply() || tier->isCollect() || tier->isDestroyed())
                    continue;
                const EventRewardTier& goal = TierOf(_game, *tier);
                bool reached = false;
                // A station goal comes first, then unlocking all stations, then maxing them all;
                // only the first one set is tested. A tier with none of the three is never
                // reached.
                if (goal.StationId.HasValue())
                {
                    if (s != goal.StationId.v)
                        continue;
                    // The stored level counts from zero while the goal counts from one. A goal of
                    // 10 is met at stored level 9, since 9 + 1 >= 10, but not at 8. Without a goal
                    // level, having any level is enough, which makes it an unlock goal.
                    reached = !goal.StationLevel.HasValue() || level + 1 >= goal.StationLevel.v;
                }
                else if (goal.UnlockAllStations.HasValue())
                    reached = StationExtensions::AllStationsUnlocked(_game);
                else if (goal.MaxAllStations.HasValue())
                    reached = StationExtensions::AllStationsMaxed(_game);
                if (reached)
                    tier->isCollect(true);
            }
        }
    }

    GameContext& _game;
    std::vector<GameEntity*> _buffer;
};

// Wins a requested tier: stored, its prizes claimed, its banner shown.
class EventRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Collect().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isCollect() && e.hasEventReward() && _contexts.game.isActiveEvent();
    }

    void Execute(GameEntity& tier) override
    {
        GameContext& game = _contexts.game;
        // Without an event record the win is not stored, but the prizes below are still claimed.
        if (auto& record = game.gameSavegame().Value->EventSavegame)
            record->CollectedRewards.push_back(tier.eventReward().RewardId);
        // Claim is what hands a prize over to other systems, such as the badge reward system or
        // the tracking below. A reference whose entity is gone gives null and is skipped.
        for (const GameEntityRef& ref : tier.rewards().Value)
            if (GameEntity* reward = ref.Entity())
                reward->isClaim(true);
        // The banner entity points back to its tier, so its view can find out what was won. The
        // entity is created even when there is no engine or template; only the view is left out
        // then.
        GameEntity& banner = game.CreateEntity();
        banner.AddAssignedEventReward(GameEntityRef(tier));
        // The banner that announces the tier, where the game has its views.
        if (Engine* engine = FindEngineOf(_contexts); engine && engine->Templates().Contains(BannerTemplate))
            EntityViewCreationService::CreateMainCanvasViewOld(_contexts, banner, BannerTemplate);
        // Closes the tier for the collect system and triggers the count and finish systems.
        tier.isApply(true);
    }

    Contexts& _contexts;
};

// Keeps the progress of the event on its active entity, with MaxCount as the number of tiers and
// Count as those won. It recounts from scratch on each trigger, so several tiers won in one batch
// need no special care.
class EventRewardsCountSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardsCountSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::ActiveEvent().Added(), GameMatcher::Apply().Added(),
                                         GameMatcher::EventReward().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Both cases imply a running event, which Execute needs when it reads the active entity
        // without a check.
        return e.isActiveEvent() || (e.hasEventReward() && _game.isActiveEvent());
    }

    void Execute(std::span<GameEntity* const>) override
    {
        int all = 0;
        int won = 0;
        for (GameEntity* tier : Tiers(_game).GetEntities(_buffer))
        {
            // A tier flagged as destroyed may still be in the group. Counting five old ones beside
            // five new ones would show a total of 10.
            if (tier->isDestroyed())
                continue;
            ++all;
            won += tier->isApply() ? 1 : 0;
        }
        GameEntity& active = *_game.activeEventEntity();
        active.ReplaceMaxCount(all);
        active.ReplaceCount(won);
    }

    GameContext& _game;
    std::vector<GameEntity*> _buffer;
};

// Every tier won finishes the event.
class EventFinishSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Apply is also set on tiers restored from the savegame, so an event loaded with all its tiers
    // won is marked finished again without a new win.
    explicit EventFinishSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isApply() && e.hasEventReward() && _game.isActiveEvent();
    }

    void Execute(std::span<GameEntity* const>) override
    {
        int all = 0;
        int won = 0;
        for (GameEntity* tier : Tiers(_game).GetEntities(_buffer))
        {
            ++all;
            won += tier->isApply() ? 1 : 0;
        }
        // Written on each run, true or false: 3 of 4 tiers won clears the flag, 4 of 4 sets it.
        _game.activeEventEntity()->isFinished(won == all);
    }

    GameContext& _game;
    std::vector<GameEntity*> _buffer;
};

// Reports a badge at the moment its prize is claimed. Restored tiers create their prizes without
// claiming them, so loading a savegame does not report old badges again.
class EventRewardTrackingSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventRewardTrackingSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.hasBadgeReward(); }

    void Execute(GameEntity& e) override
    {
        // Tracking is optional; with no service set, the claim simply goes unreported.
        if (_contexts.service.hasTrackingService())
            _contexts.service.trackingService().Value->TrackEventRestaurantProgress(
                {.BadgeID = e.badgeReward().Value, .ArtifactProgress = {}});
    }

    Contexts& _contexts;
};

} // namespace

namespace EventRewardSystems
{

// Removal is added ahead of creation because it flags every tier in the group; run after creation,
// it would take the new event's tiers too. The rest follow the path of a win: each sets the flag
// that the next one reacts to.
void AddTierSystems(ecs::Feature& feature, Contexts& contexts)
{
    feature.Add<EventRewardRemoveSystem>(contexts);
    feature.Add<EventRewardCreateSystem>(contexts);
    feature.Add<EventRewardCollectSystem>(contexts);
    feature.Add<EventRewardSystem>(contexts);
    feature.Add<EventRewardsCountSystem>(contexts);
    feature.Add<EventFinishSystem>(contexts);
}

// Kept apart from the tier systems, so a caller can choose where tracking goes, or leave it out.
void AddTrackingSystem(ecs::Feature& feature, Contexts& contexts)
{
    feature.Add<EventRewardTrackingSystem>(contexts);
}

} // namespace EventRewardSystems

namespace EventRewardExtensions
{

// A bubble shows the bare time, so it gets no prefix. Elsewhere the wording depends on whether an
// event is running or still to come.
std::string GetEventTimePrefix(Contexts& contexts, bool isBubble)
{
    if (isBubble)
        return {};
    return contexts.game.isActiveEvent() ? "Event ends in: " : "Event starts in: ";
}

std::string GetEventTimeString(bool isBubble, std::int64_t remainingSeconds)
{
    // TimeSpan is built from ticks, so the seconds are scaled first: 90 seconds become 90 times
    // TicksPerSecond.
    const std::string time = TimeExtensions::Format(TimeSpan{remainingSeconds * TimeSpan::TicksPerSecond}, 2);
    return StringExtensions::Colorize(time, GetTimeColor(isBubble, false));
}

const Color& GetTimeColor(bool isBubble, bool)
{
    return isBubble ? BubbleColor : RemainingTimeColor;
}

// Words the goal of a tier for the player. The result is empty when no event is running or the
// tier has no goal, so callers must be ready for a blank text.
std::string GetRewardText(Contexts& contexts, const GameEntity& tier)
{
    GameContext& game = contexts.game;
    GameEntity* active = game.activeEventEntity();
    if (!active)
        return {};
    const EventRewardTier& goal = TierOf(game, tier);
    if (goal.StationId.HasValue())
    {
        // The goal's StationId is used as a position in the items of the event's restaurant, and
        // at() throws if there is no such item.
        const RestaurantConfig& restaurant = *active->eventRestaurantConfig().Value;
        const std::string& name = ConfigAssets::Shared().Get(restaurant.Items.at(std::size_t(goal.StationId.v))).Name;
        // The authored level is shown as it stands, because it already counts from one. A goal of
        // 25 reads "to level 25" and is met at stored level 24.
        if (goal.StationLevel.HasValue())
            return "Upgrade " + name + " to level " + std::to_string(goal.StationLevel.v);
        return "Unlock " + name;
    }
    if (goal.MaxAllStations.HasValue())
        return "Upgrade all stations to level 1000";
    if (goal.UnlockAllStations.HasValue())
        return "Unlock all stations";
    return {};
}

} // namespace EventRewardExtensions

} // namespace brindle
