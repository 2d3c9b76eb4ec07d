/*
 * Holds badge tiers in two places: the unlocked badges on the game context, looked up by icon, and
 * the completion records in the savegame, looked up by event id. Initializing rebuilds the badges
 * from the savegame. After that, a claimed badge reward sets the tier on the active event's
 * entity, and a new tier there makes the unlock system update both places. Neither lookup lowers a
 * tier it already holds.
 */
#include "liveops/eventbadges/EventBadgeFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "model/savegame/BrindlecourtSavegame.h"

#include <algorithm>

namespace brindle
{
namespace
{

// A savegame without a completion record gets an empty one on first access, so the returned
// reference can be written through. Even the initialize system, which only reads, therefore leaves
// a record behind.
EventCompletionSavegame& Completion(GameContext& game)
{
    auto& record = game.gameSavegame().Value->EventCompletionSavegame;
    if (!record)
        record = std::make_shared<EventCompletionSavegame>();
    return *record;
}

class EventBadgeInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit EventBadgeInitializeSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        std::vector<BadgeData> badges;
        for (const auto& record : Completion(_game).EventCompletion)
            badges.push_back({.IconId = record->EventId % EventBadgeExtensions::GetEventCount(_game, record->EventId),
                              .BadgeTier = record->BadgeTier});
        _game.ReplaceUnlockedBadges(std::move(badges));
    }

private:
    GameContext& _game;
};

// A better tier in the running event raises its badge and its record; the start of an event writes its record.
class EventBadgeUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventBadgeUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EventTier().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEventTier() && e.hasEventID(); }

    void Execute(GameEntity& e) override
    {
        const int tier = e.eventTier().Value;
        const int id = e.eventID().Value;
        // The remainder folds event ids onto icons. With a count of 4, ids 2 and 6 both give icon
        // 2, so they share a badge here while the savegame below keeps one record per id.
        const int icon = id % EventBadgeExtensions::GetEventCount(_game, id);
        if (!_game.hasUnlockedBadges())
            _game.SetUnlockedBadges({});
        auto& badges = _game.unlockedBadges().Value;
        auto badge =
            std::find_if(badges.begin(), badges.end(), [icon](const BadgeData& b) { return b.IconId == icon; });
        if (badge == badges.end())
            badges.push_back({.IconId = icon, .BadgeTier = tier});
        else if (badge->BadgeTier < tier)
        {
            badge->BadgeTier = tier;
            _game.ReplaceUnlockedBadges(badges);
        }

        // Records are matched by the full event id. A missing one is added whatever its tier, so
        // an event can be on record with a negative tier, which the badge overview shows as no
        // badge won.
        auto& records = Completion(_game).EventCompletion;
        auto record = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r->EventId == id; });
        if (record == records.end())
            records.push_back(std::make_shared<EventCompletionData>(EventCompletionData{id, tier}));
        else if ((*record)->BadgeTier < tier)
            (*record)->BadgeTier = tier;
    }

    GameContext& _game;
};

// A claimed badge raises the running event's tier, never lowers it.
class EventBadgeRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventBadgeRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Claim().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClaim() && e.hasBadgeReward(); }

    void Execute(GameEntity& e) override
    {
        GameEntity* active = _game.activeEventEntity();
        if (!active)
            return;
        const int tier = e.badgeReward().Value;
        // An event without a tier takes the claimed one at once. With tier 1 set, claiming 0
        // changes nothing and claiming 2 replaces it, which in turn triggers the unlock system.
        if (!active->hasEventTier() || active->eventTier().Value < tier)
            active->ReplaceEventTier(tier);
    }

    GameContext& _game;
};

} // namespace

EventBadgeFeature::EventBadgeFeature(Contexts& contexts) : Feature("EventBadgeFeature")
{
    Add<EventBadgeInitializeSystem>(contexts);
    Add<EventBadgeUnlockSystem>(contexts);
    Add<EventBadgeRewardSystem>(contexts);
}

} // namespace brindle
