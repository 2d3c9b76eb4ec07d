/*
 * Runs the invite of a helper character, from the candidate list to the helper's departure. One
 * feature entity carries the state: Apply while an invite runs, Disabled during the cooldown, and
 * a single timer that serves both in turn. When the timer goes, the invite ends and its helpers
 * are told to leave, then the cooldown starts, and the next loss of the timer frees the feature.
 * The character savegame keeps the end date and the helper, so that either phase can be resumed.
 * Idle invites are a separate path that pays gems and brings no helper.
 */
#include "characters/invite/CharacterInviteFeature.h"

#include "characters/CharacterUi.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/looks/CharacterAttachments.h"
#include "economy/currency/CoinExtension.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/helpers/CollectionExtensions.h"
#include "framework/popups/PopupExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/equipment/CharacterInviteConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace Invite = _Invite::GameContextExtensions;

namespace
{

const CharacterInviteConfig& InviteConfig(GameContext& game)
{
    return EquipmentConfigExtensions::Get(game).CharacterInviteConfig();
}

// A reference into the savegame, so writes through it change what is saved. The character savegame
// and its invite record must both exist.
CharacterInviteSavegame& InviteRecord(GameContext& game)
{
    return *game.gameSavegame().Value->CharacterSavegame->CharacterInviteSavegame;
}

// A countdown to the end date that also runs when the date is less than a frame away: the date alone would give no
// timer once that frame has passed, and the invite or cooldown would never end.
void CountDownTo(GameEntity& e, DateTime end)
{
    e.ReplaceEndDate(end);
    // With an end date 5 seconds in the past the difference is -5, and the timer is set to 0.001
    // instead.
    e.ReplaceTimer(std::max(Dates::TotalSeconds(end - DateTimeProvider::UtcNow()), 0.001));
}

// Reacts on the feature entity alone.
class FeatureSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    FeatureSystem(Contexts& contexts, ecs::Trigger trigger)
        : ReactiveSystem(contexts.game, std::move(trigger)), _contexts(contexts)
    {}

protected:
    Contexts& _contexts;

private:
    // Subclasses narrow the test through Holds, so the check for the feature entity stays in force
    // whatever they add.
    bool Filter(const GameEntity& e) const override { return e.isInviteCharacterFeature() && Holds(e); }
    virtual bool Holds(const GameEntity&) const { return true; }
};

// Makes the feature entity on entering a restaurant. It starts locked and hidden: a later system
// clears the lock when the unlock condition is met, and another clears the hiding when a worker
// has its index.
class InviteCharacterFeatureInitializeSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        // An entity that is already marked destroyed does not count as existing, so a fresh one is
        // made beside it.
        GameEntity* existing = _game.inviteCharacterFeatureEntity();
        if (existing && !existing->isDestroyed())
            return;
        GameEntity& feature = RestaurantExtensions::CreateRestaurantEntity(_game);
        feature.isInviteCharacterFeature(true);
        feature.isLocked(true);
        feature.isHidden(true);
        // Both values are in seconds, as they are later added to dates with AddSeconds.
        feature.AddDuration(InviteConfig(_game).CharacterInviteDuration);
        feature.AddCooldown(InviteConfig(_game).CharacterInviteCooldown);
    }
};

// Past the first city's fourth restaurant with a third station open, or once it ever was.
class InviteCharacterFeatureUnlockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // The condition is checked again when a station gets its index and when a station loses its
    // lock, the two events that can raise the highest open station.
    explicit InviteCharacterFeatureUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::StationIdx().Added(),
                          GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::Locked()).Removed()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasStationIdx(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.inviteCharacterFeatureEntity();
        if (!_game.hasRestaurantId() || !feature)
            return;
        // Stays 0 when no station is open, which is below the 2 that the condition asks for.
        int highest = 0;
        for (GameEntity& station : _game.GetGroup(
                 GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::ItemType()).NoneOf(GameMatcher::Locked())))
            highest = std::max(highest, station.stationIdx().Value);
        CharacterInviteSavegame& record = InviteRecord(_game);
        // Restaurant 4 with open stations up to index 2 unlocks the feature; restaurant 4 with
        // index 1, or restaurant 3 with any station, does not, unless the savegame says it was
        // unlocked before.
        const bool unlocked = (_game.restaurantId().Value >= 4 && highest >= 2) || record.InviteFeatureIsUnlocked;
        if (unlocked && !record.InviteFeatureIsUnlocked)
        {
            // Saved once, after which the feature stays unlocked in restaurants that would not
            // meet the condition themselves.
            record.InviteFeatureIsUnlocked = true;
            record.StoredIdleInviteDuration = 0;
        }
        feature->isLocked(!unlocked);
    }

    GameContext& _game;
};

// Shows the feature as soon as a worker in the restaurant gets its index.
class InviteCharacterFeatureHideRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterFeatureHideRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::WorkerIdx().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasWorkerIdx(); }
    void Execute(std::span<GameEntity* const>) override
    {
        if (GameEntity* feature = _game.inviteCharacterFeatureEntity())
            feature->isHidden(false);
    }

    GameContext& _game;
};

// The invite's time is up: every helper leaves once idle, made a worker yet or not.
class InviteCharacterActiveEndSystem final : public FeatureSystem
{
public:
    explicit InviteCharacterActiveEndSystem(Contexts& contexts)
        : FeatureSystem(contexts, GameMatcher::Timer().Removed())
    {}

private:
    // Invite and cooldown share one timer, so Apply tells which of them has just run out;
    // InviteCharacterCooldownEndSystem tests Disabled in the same way.
    bool Holds(const GameEntity& e) const override { return !e.hasTimer() && e.isApply(); }
    void Execute(GameEntity& feature) override
    {
        // Clearing Apply is also what sets off InviteCharacterCooldownStartSystem.
        feature.isApply(false);
        // The helpers are marked and not destroyed here, so that one in the middle of a task can
        // finish it first.
        for (GameEntity& helper : _contexts.game.GetGroup(GameMatcher::InviteCharacter()).GetEntities())
            helper.isDestroyAfterTaskFinish(true);
    }
};

// Starts the countdown of an invite once Apply is set, whether by a new invite or by one read back
// from the savegame.
class InviteCharacterActiveStartSystem final : public FeatureSystem
{
public:
    explicit InviteCharacterActiveStartSystem(Contexts& contexts)
        : FeatureSystem(contexts, GameMatcher::Apply().Added())
    {}

private:
    bool Holds(const GameEntity& e) const override { return e.isApply() && e.hasDuration(); }
    void Execute(GameEntity& feature) override
    {
        feature.isShowRemainingSeconds(true);
        // An end date that is already there wins over the full duration: an invite brought back
        // with 40 seconds left runs for 40 seconds.
        CountDownTo(feature, feature.hasEndDate()
                                 ? feature.endDate().Value
                                 : Dates::AddSeconds(DateTimeProvider::UtcNow(), feature.duration().Value));
    }
};

// The cooldown's timer is gone, so the feature is open for the next invite.
class InviteCharacterCooldownEndSystem final : public FeatureSystem
{
public:
    explicit InviteCharacterCooldownEndSystem(Contexts& contexts)
        : FeatureSystem(contexts, GameMatcher::Timer().Removed())
    {}

private:
    bool Holds(const GameEntity& e) const override { return !e.hasTimer() && e.isDisabled(); }
    void Execute(GameEntity& feature) override { feature.isDisabled(false); }
};

// Starts the cooldown when an invite ends and turns the saved record from a running invite into a
// running cooldown.
class InviteCharacterCooldownStartSystem final : public FeatureSystem
{
public:
    explicit InviteCharacterCooldownStartSystem(Contexts& contexts)
        : FeatureSystem(contexts, GameMatcher::Apply().Removed())
    {}

private:
    bool Holds(const GameEntity& e) const override { return !e.isApply() && !e.isDestroyed(); }
    void Execute(GameEntity& feature) override
    {
        const auto& skill = InviteRecord(_contexts.game).CharacterInviteSkillSavegame;
        const double cooldown = feature.hasCooldown() ? feature.cooldown().Value : 0.0;
        // Without a saved invite there is no end date to count from, and a cooldown of zero or
        // less means that there is none.
        if (!skill || !(cooldown > 0))
            return;
        // Counted from the saved end of the invite and not from now: an invite that ended at
        // 12:00:00 with a cooldown of 600 seconds is free again at 12:10:00, even if this runs a
        // few seconds late.
        const DateTime end = Dates::AddSeconds(skill->EndDateUtc, cooldown);
        if (end <= DateTimeProvider::UtcNow())
            return;
        feature.isDisabled(true);
        CountDownTo(feature, end);
        feature.isShowRemainingSeconds(true);
        // From here on the saved end date is the cooldown's, and IsActive is what tells the two
        // meanings apart when the savegame is read. The date must be overwritten after the new end
        // has been worked out from it.
        skill->IsActive = false;
        skill->EndDateUtc = end;
    }
};

// Once the restaurant has a worker, brings back an invite or cooldown that was running when the game closed.
class InviteCharacterSavegameReadSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterSavegameReadSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::WorkerIdx().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasWorkerIdx(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.inviteCharacterFeatureEntity();
        const auto& skill = InviteRecord(_game).CharacterInviteSkillSavegame;
        // Every worker that gets an index triggers this system, the restored helper included. Any
        // trace of a running invite or cooldown stops a second restore, which would bring a second
        // helper.
        if (!feature || feature->hasEndDate() || feature->isApply() || feature->isDisabled() || !skill)
            return;
        const DateTime now = DateTimeProvider::UtcNow();
        const DateTime end = skill->EndDateUtc;
        // The invite ran out while the game was closed, so what may be left is part of its
        // cooldown. With an end 300 seconds ago and a cooldown of 900, 600 seconds remain; the
        // helper does not come back.
        if (end <= now && skill->IsActive)
        {
            const double cooldown = feature->hasCooldown() ? feature->cooldown().Value : 0.0;
            const DateTime cooldownEnd = Dates::AddSeconds(end, cooldown);
            if (cooldown > 0 && cooldownEnd > now)
            {
                feature->isDisabled(true);
                CountDownTo(*feature, cooldownEnd);
                feature->isShowRemainingSeconds(true);
            }
            return;
        }
        // A saved cooldown that is over leaves the feature free.
        if (end <= now)
            return;
        // Apply set here makes InviteCharacterActiveStartSystem react, and it keeps the end date
        // that the next line puts on the feature.
        feature->isApply(skill->IsActive);
        CountDownTo(*feature, end);
        feature->isShowRemainingSeconds(true);
        // The saved date was the end of a cooldown, so the feature is blocked until then and no
        // helper is made.
        if (!skill->IsActive)
        {
            feature->isDisabled(true);
            return;
        }
        if (!skill->CurrentInviteCharacter)
            return;
        const auto& characters = InviteConfig(_game).InviteCharacters;
        if (characters.empty())
            return;
        auto found = std::find_if(characters.begin(), characters.end(), [&](const InviteCharacterData& c) {
            return c.Id == skill->CurrentInviteCharacter->Id;
        });
        // If the catalogue no longer has the saved id, its first entry steps in under the saved
        // name, so the rest of the invite still has a helper.
        const InviteCharacterData& entry = found != characters.end() ? *found : characters.front();
        Invite::CreateInviteCharacter(_game, entry.ToCharacter(skill->CurrentInviteCharacter->Name));
    }

    GameContext& _game;
};

// Saves an invite when its helper is created. For a helper that was just restored it writes the
// same end date again, since the feature already carries it.
class InviteCharacterSavegameWriteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::InvitedCharacterTag().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasInvitedCharacterTag() && e.hasInviteCharacter(); }

    void Execute(std::span<GameEntity* const> helpers) override
    {
        // The savegame has room for one helper, so two in one batch are an error and not something
        // to choose between.
        if (helpers.size() != 1)
            throw std::runtime_error("More than one helper invited in one frame");
        GameEntity* feature = _game.inviteCharacterFeatureEntity();
        const InviteCharacter& character = helpers.front()->inviteCharacter().Value;
        auto skill = std::make_shared<CharacterInviteSkillSavegame>();
        skill->CurrentInviteCharacter =
            std::make_shared<CharacterInviteSavegameEntry>(CharacterInviteSavegameEntry{character.Name, character.Id});
        // Relies on the countdown having started: without an end date on the feature the invite is
        // saved as ending now, and a restart would not resume it.
        skill->EndDateUtc = feature && feature->hasEndDate() ? feature->endDate().Value : DateTimeProvider::UtcNow();
        skill->IsActive = feature && feature->isApply();
        InviteRecord(_game).CharacterInviteSkillSavegame = std::move(skill);
    }

    GameContext& _game;
};

// Gives the feature its candidates on entering a restaurant. The saved list is used when there is
// one, so going in and out does not draw new candidates.
class InviteCharacterInitializeSystem final : public OnEnterRestaurantSystem
{
public:
    InviteCharacterInitializeSystem(Contexts& contexts, std::mt19937_64& shuffle)
        : OnEnterRestaurantSystem(contexts), _random(EngineOf(contexts).Random()), _shuffle(shuffle)
    {}

private:
    void Enter(GameEntity&) override
    {
        GameEntity* feature = _game.inviteCharacterFeatureEntity();
        if (feature && !feature->hasInviteCharacters())
            feature->AddInviteCharacters(Invite::GetInviteCharacters(_game, false, _random, _shuffle));
    }

    Random& _random;
    std::mt19937_64& _shuffle;
};

// A new list at every chest opening and every invite start.
class InviteCharacterUpdateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    InviteCharacterUpdateSystem(Contexts& contexts, std::mt19937_64& shuffle)
        : ReactiveSystem(contexts.game, {GameMatcher::Locked().Removed(), GameMatcher::Apply().Added()}),
          _game(contexts.game),
          _random(EngineOf(contexts).Random()),
          _shuffle(shuffle)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Losing a lock also happens to stations and to the feature itself; of those unlockings,
        // the filter lets the chests' through. The feature passes when it has Apply.
        return (e.isEquipmentChest() && !e.isLocked()) || (e.isInviteCharacterFeature() && e.isApply());
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // Asks for a forced draw, which also overwrites the saved list.
        if (GameEntity* feature = _game.inviteCharacterFeatureEntity())
            feature->ReplaceInviteCharacters(Invite::GetInviteCharacters(_game, true, _random, _shuffle));
    }

    GameContext& _game;
    Random& _random;
    std::mt19937_64& _shuffle;
};

// Dresses a new helper and makes its bonuses. They belong to the restaurant, so they go with it, and with the
// helper when it leaves.
class InviteCharacterEquipmentSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterEquipmentSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Worker().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // A worker without the invite tag and character is left alone, so ordinary staff and the
        // player's character are not dressed here.
        return e.isWorker() && e.hasWorkerIdx() && e.hasInvitedCharacterTag() && e.hasInviteCharacter();
    }

    void Execute(GameEntity& helper) override
    {
        const IEquipmentConfig& config = EquipmentConfigExtensions::Get(_game);
        GameEntityExtensions::SetDefaultEquipment(helper, config.CharacterInviteConfig().InviteCharacterDefaults);
        const InviteCharacter character = helper.inviteCharacter().Value;
        for (const InviteCharacterEquipmentData& item : character.Equipment)
            GameEntityExtensions::AddAttachment(helper, item.Id, EquipmentConfigExtensions::GetItemConfig(item.Id));

        const int worker = helper.workerIdx().Value;
        // Factors of the worn items are added up: 0.2 and 0.3 give 0.5, not a product.
        double factor = 0;
        std::vector<GameEntityRef> bonuses;
        for (const InviteCharacterEquipmentData& item : character.Equipment)
        {
            const auto* entry = config.EquipmentItemsData().Find(item.Id);
            if (!entry)
                continue;
            // The starting item adds no profit factor, but its boosts below still count.
            if (item.Id != EquipmentProxyConfig::DefaultPlayerEquipment)
                factor += config.EquipmentItemProfitBoostLevelData().GetIncreaseFactor(item.Level, entry->Rarity);
            for (const EquipmentItemBoost& boost : entry->Boosts)
            {
                GameEntity& bonus = RestaurantExtensions::CreateRestaurantEntity(_game);
                bonus.AddIncreaseFactor(boost.Value);
                bonus.isApply(true);
                // A global boost acts on the whole restaurant, under index 0; any other is bound
                // to this helper through its worker index.
                bonus.AddStatId(boost.IsGlobal ? StatId{boost.BoostType, StatLayerType::Restaurant, 0}
                                               : StatId{boost.BoostType, StatLayerType::Worker, worker});
                bonuses.emplace_back(bonus);
            }
        }
        // Set even when there are no bonuses. DestroyCharacterAfterTaskFinishSystem takes the
        // presence of child references as the sign that the helper is dressed, and without them
        // the helper would never leave.
        helper.ReplaceChildRefs(std::move(bonuses));
        helper.ReplaceIncreaseFactor(factor);
        // The helper itself carries the summed item factor as a bonus to its own item profit, next
        // to the separate bonus entities.
        helper.ReplaceStatId(StatId{StatType::WorkerItemProfit, StatLayerType::Worker, worker});
        helper.isApply(true);
    }

    GameContext& _game;
};

// Removes a helper that was told to leave, once it has neither a task nor a queue of them.
class DestroyCharacterAfterTaskFinishSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DestroyCharacterAfterTaskFinishSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::AssignedTask().Removed(), GameMatcher::DestroyAfterTaskFinish().Added(),
                          // A helper told to leave before it was dressed leaves once it is.
                          GameMatcher::AllOf(GameMatcher::ChildRefs(), GameMatcher::InviteCharacter()).Added()})
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Each trigger covers one condition that may be the last to come true: the task ends, the
        // order to leave arrives, or the dressing is done. The test is therefore the same for all
        // three.
        return e.isDestroyAfterTaskFinish() && e.hasInviteCharacter() && e.hasChildRefs() && e.hasAssignedArea() &&
               !e.hasAssignedTask() && !e.hasTaskQueue() && !e.isDestroyed();
    }

    void Execute(GameEntity& helper) override
    {
        // The bonuses stop counting at once, before the entities themselves are destroyed.
        helper.isApply(false);
        for (const GameEntityRef& ref : helper.childRefs().Value)
            if (GameEntity* bonus = ref.Entity())
                bonus->isApply(false);
        if (GameEntity* area = helper.assignedArea().Value.Entity();
            area && area->hasWorkers() && helper.hasWorkerIdx())
        {
            // The list is copied, shortened and put back with ReplaceWorkers. The helper is found
            // by its worker index, and references whose entity is gone stay in the list.
            std::vector<GameEntityRef> workers = area->workers().Value;
            std::erase_if(workers, [&helper](const GameEntityRef& ref) {
                const GameEntity* worker = ref.Entity();
                return worker && worker->hasWorkerIdx() && worker->workerIdx().Value == helper.workerIdx().Value;
            });
            area->ReplaceWorkers(std::move(workers));
        }
        // Done even when the area is gone or has no worker list. The mark also makes
        // InviteCharacterBonusRemoveSystem destroy the bonuses.
        helper.isDestroyed(true);
    }
};

// A helper's bonuses end with it, however it goes.
class InviteCharacterBonusRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterBonusRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Destroyed().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Equipment items have child references too; the invite tag keeps this system to helpers.
        return e.isDestroyed() && e.hasInvitedCharacterTag() && e.hasChildRefs();
    }

    void Execute(GameEntity& helper) override
    {
        for (const GameEntityRef& ref : helper.childRefs().Value)
            if (GameEntity* bonus = ref.Entity())
                bonus->isDestroyed(true);
    }
};

// Puts one entity with the particle view into the restaurant each time one is entered.
class InitializeWorkerRemoveParticlesViewSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InitializeWorkerRemoveParticlesViewSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }
    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& puff = RestaurantExtensions::CreateRestaurantEntity(_contexts.game);
        GameEntityExtensions::AddViewFromTemplate(_contexts, puff, Template(WorkerRemoveParticlesTemplate));
    }

    Contexts& _contexts;
};

// Keeps the feature's notification in step with its state: on while it is free, off while an
// invite or a cooldown runs.
class InviteCharacterNotificationAddSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit InviteCharacterNotificationAddSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::Apply().AddedOrRemoved(), GameMatcher::Disabled().AddedOrRemoved(),
                          GameMatcher::InviteCharacterFeature().Added()})
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isInviteCharacterFeature() && !e.isDestroyed(); }
    void Execute(GameEntity& feature) override { feature.isNotification(!feature.isApply() && !feature.isDisabled()); }
};

// Opening the invite view clears the notification. It can return at the next change of Apply or
// Disabled.
class InviteCharacterNotificationRemoveSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit InviteCharacterNotificationRemoveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::Open().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const UiEntity& e) const override
    {
        // Any opened view triggers this system, so the template id picks out the invite view.
        return e.isOpen() && e.hasViewTemplateId() && e.viewTemplateId().Value == "CharacterInviteView";
    }
    void Execute(std::span<UiEntity* const>) override
    {
        if (GameEntity* feature = _game.inviteCharacterFeatureEntity())
            feature->isNotification(false);
    }

    GameContext& _game;
};

// Characters who invited the player's while the game was closed for more than the configured hours.
class IdleCharacterInvitedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IdleCharacterInvitedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::GameOfflineTimeSpan().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasGameOfflineTimeSpan(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        GameEntity* feature = game.inviteCharacterFeatureEntity();
        if (!game.hasRestaurantId() || !feature || feature->isLocked() || !game.hasGameOfflineTimeSpan())
            return;
        const CharacterInviteConfig& config = InviteConfig(game);
        const auto seconds = std::int64_t(Dates::TotalSeconds(game.gameOfflineTimeSpan().Value));
        // Stored before the checks below, so the time away stays in the savegame if the popup is
        // already open or the time is too short.
        InviteRecord(game).StoredIdleInviteDuration = seconds;
        const double hours = double(seconds) / 3600.0;
        UiEntity* popup = UiContextExtensions::GetUniqueView(_contexts.ui, IdleCharacterInvitedView);
        // The time must be above the configured hours; exactly that many is not enough.
        if ((popup && popup->isOpen()) || !(hours > config.CharacterInviteIdleTime))
            return;
        InviteRecord(game).StoredIdleInviteDuration = 0;
        Random& random = EngineOf(_contexts).Random();
        // The probability is that of getting nothing: at 0.3, about seven draws in ten bring
        // invites.
        if (random.Range(0.0f, 1.0f) > config.NoInvitesProbability)
        {
            const int cs = Invite::GetCurrentChestScore(game);
            std::vector<const InviteCharacterData*> window;
            // Both bounds are exclusive: a chest score of 50 admits characters with scores from 31
            // to 54.
            for (const InviteCharacterData& c : config.InviteCharacters)
                if (cs - 20 < c.ChestScore && c.ChestScore < cs + 5)
                    window.push_back(&c);
            // One invite per full hour away, up to the configured maximum: 3.7 hours give 3 and
            // half an hour gives 0. The maximum must not be negative, as clamp needs ordered
            // bounds.
            const int k = std::clamp(int(std::floor(float(hours))), 0, config.MaxInvitesCount);
            std::vector<InviteCharacter> invited;
            for (int i = 0; i < k && !window.empty() && !config.Names.empty(); ++i)
            {
                // Characters and names are drawn with replacement, so one absence can bring the
                // same character or the same name twice.
                const InviteCharacterData* c = window[std::size_t(random.Range(0, int(window.size())))];
                invited.push_back(c->ToCharacter(config.Names[std::size_t(random.Range(0, int(config.Names.size())))]));
            }
            // Replaces invites left from an earlier absence; the list may be empty when no
            // character fits the window.
            feature->ReplaceIdleInvitedCharactersList(std::move(invited));
        }
        else if (feature->hasIdleInvitedCharactersList())
            feature->RemoveIdleInvitedCharactersList();
        // Opens the popup after either outcome, also when nobody invited the player.
        UiContextExtensions::OpenIdleCharacterInvitedUiView(_contexts);
    }

    Contexts& _contexts;
};

} // namespace

int Invite::GetCurrentChestScore(GameContext& context)
{
    // The score is the number of opened chests of type 0. The outer namespace is spelled out
    // because the plain name would find the invite namespace of the same name.
    return brindle::GameContextExtensions::GetEquipmentChestSavegame(context, 0).OpenedCount;
}

// Returns the saved candidates, or draws, names, shuffles and saves new ones when none are saved
// or forceNew is set.
std::vector<InviteCharacter> Invite::GetInviteCharacters(GameContext& context, bool forceNew, Random& random,
                                                         std::mt19937_64& shuffle)
{
    const CharacterInviteConfig& config = InviteConfig(context);
    auto& saved = InviteRecord(context).CurrentInviteCharacterList;
    const auto& catalogue = config.InviteCharacters;
    if (!saved.empty() && !forceNew)
    {
        // A saved id is used as a position in the catalogue here, so the ids must match the order
        // of the entries. Returning early leaves the saved list untouched.
        std::vector<InviteCharacter> characters;
        // A saved candidate that the catalogue no longer has is dropped.
        for (const auto& entry : saved)
            if (entry && entry->Id >= 0 && std::size_t(entry->Id) < catalogue.size())
                characters.push_back(catalogue[std::size_t(entry->Id)].ToCharacter(entry->Name));
        return characters;
    }
    const int cs = GetCurrentChestScore(context);
    std::vector<const InviteCharacterData*> source;
    int top = 0;
    for (const InviteCharacterData& c : catalogue)
    {
        source.push_back(&c);
        top = std::max(top, c.ChestScore);
    }
    std::vector<const InviteCharacterData*> result;
    // One draw in five adds a candidate well above the player's score, as long as the score is
    // more than 60 below the highest: with a top of 200, this ends at a score of 140.
    if (cs < top - 60 && random.Range(0.0f, 1.0f) > 0.8f)
    {
        std::vector<const InviteCharacterData*> bonus;
        // For a score of 50 this admits scores from 71 to 89.
        for (const InviteCharacterData* c : source)
            if (cs + 20 < c->ChestScore && c->ChestScore < cs + 40)
                bonus.push_back(c);
        if (!bonus.empty())
        {
            const InviteCharacterData* picked = bonus[std::size_t(random.Range(0, int(bonus.size())))];
            result.push_back(picked);
            std::erase(source, picked);
        }
    }
    std::vector<const InviteCharacterData*> pool;
    // A score of 50 admits 41 to 54. Past the highest score that window would slide off the
    // catalogue, so the top band is used instead: with a top of 200 and a score of 210, characters
    // from 181 to 200.
    for (const InviteCharacterData* c : source)
        if (cs > top ? c->ChestScore > top - 20 : (cs - 10 < c->ChestScore && c->ChestScore < cs + 5))
            pool.push_back(c);
    // The upper bound of Range is exclusive, as the index draws here rely on, so this asks for 4
    // to 6, or fewer when the pool is smaller. A bonus candidate comes on top.
    const int n = std::min(int(pool.size()), random.Range(4, 7));
    for (int i = 0; i < n; ++i)
    {
        const std::size_t at = std::size_t(random.Range(0, int(pool.size())));
        result.push_back(pool[at]);
        // Taken out of the pool so that no entry is drawn twice.
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
    // A copy that is used up, so a name from the list goes to one candidate. When it runs out, the
    // remaining candidates get an empty name.
    std::vector<std::string> names = config.Names;
    std::vector<InviteCharacter> characters;
    for (const InviteCharacterData* c : result)
    {
        std::string name;
        if (!names.empty())
        {
            const std::size_t at = std::size_t(random.Range(0, int(names.size())));
            name = names[at];
            names.erase(names.begin() + std::ptrdiff_t(at));
        }
        characters.push_back(c->ToCharacter(std::move(name)));
    }
    // Without this a bonus candidate would always stand first.
    CollectionExtensions::Shuffle(characters, shuffle);
    // Saved after the shuffle, so the list comes back in the order in which it was returned.
    saved.clear();
    for (const InviteCharacter& c : characters)
        saved.push_back(std::make_shared<CharacterInviteSavegameEntry>(CharacterInviteSavegameEntry{c.Name, c.Id}));
    return characters;
}

// Creates the helper as a worker still to be made, in the player's area. Dressing and saving
// follow in the systems that react to its components.
GameEntity& Invite::CreateInviteCharacter(GameContext& context, const InviteCharacter& character)
{
    GameEntity* area = nullptr;
    const int wanted = RestaurantConfigExtensions::GetPlayerAreaIdx(context);
    // With a configured area, the one of that index is taken; with a negative value, the area of
    // the highest index.
    for (GameEntity& candidate : context.GetGroup(GameMatcher::AreaIdx()))
        if (wanted >= 0 ? candidate.areaIdx().Value == wanted
                        : (!area || candidate.areaIdx().Value > area->areaIdx().Value))
            area = &candidate;
    GameEntity& helper = RestaurantExtensions::CreateRestaurantEntity(context);
    helper.isCreateWorker(true);
    helper.AddAssignedArea(GameEntityRef(area));
    helper.AddInviteCharacter(character);
    helper.hasInvitedCharacterTag(true);
    return helper;
}

void Invite::StartInvite(GameContext& context, const InviteCharacter& character)
{
    // Apply and the helper are set in one call, so that the system that saves the invite sees both
    // together.
    if (GameEntity* feature = context.inviteCharacterFeatureEntity())
        feature->isApply(true);
    CreateInviteCharacter(context, character);
}

// Pays for one idle invite and removes it from the list. Returns false, with nothing paid, when
// there is no list or the invite is not on it.
bool Invite::ClaimIdleInvite(GameContext& context, const InviteCharacter& character, Vector2 screenPosition)
{
    GameEntity* feature = context.inviteCharacterFeatureEntity();
    if (!feature || !feature->hasIdleInvitedCharactersList())
        return false;
    std::vector<InviteCharacter> left = feature->idleInvitedCharactersList().Value;
    // Id and name together identify an invite, since one character may be listed under several
    // names. Of two equal entries one is struck off per claim.
    auto found = std::find_if(left.begin(), left.end(), [&](const InviteCharacter& c) {
        return c.Id == character.Id && c.Name == character.Name;
    });
    if (found == left.end())
        return false;
    // Struck off before paying, so that nothing can pay the same invite twice.
    left.erase(found);
    feature->ReplaceIdleInvitedCharactersList(std::move(left));
    ClaimIdleInvite(context, screenPosition);
    return true;
}

void Invite::ClaimIdleInvite(GameContext& context, Vector2 screenPosition)
{
    // Each claim is worth one gem, which flies from the given screen position.
    GameEntity& gems = CoinExtension::AddCurrencyAmount(context, CurrencyType::Gems, 1, "idle_character_invited");
    gems.ReplaceScreenPosition(screenPosition);
    // Two claims that share this entity bring the count to 1 and then to 2.
    gems.isReward(true);
    // Claims in one frame fly together; the counter takes the count when it shows them.
    gems.ReplaceCount(gems.hasCount() ? gems.count().Value + 1 : 1);
}

// Reuses the popup's view if there is one, and marks it to be cleaned up on exit.
UiEntity& UiContextExtensions::OpenIdleCharacterInvitedUiView(Contexts& contexts)
{
    UiEntity& view = CharacterUi::GetOrCreateUniqueView(contexts.ui, IdleCharacterInvitedView);
    view.isCleanupOnExit(true);
    PopupExtensions::OpenPopup(contexts, view);
    return view;
}

// The generator for shuffling is seeded from the current time, so the order differs between runs.
// Two systems keep a reference to it, which is why it belongs to the feature.
CharacterInviteFeature::CharacterInviteFeature(Contexts& contexts)
    : Feature("CharacterInviteFeature"), _shuffle(std::uint64_t(DateTimeProvider::UtcNow().Ticks))
{
    // The order matters: the feature entity is made before the systems that look for it, the
    // countdown starts before the invite is saved with its end date, and a helper is dressed
    // before the system that may send it away.
    Add<InviteCharacterFeatureInitializeSystem>(contexts);
    Add<InviteCharacterFeatureUnlockSystem>(contexts);
    Add<InviteCharacterFeatureHideRemoveSystem>(contexts);
    Add<InviteCharacterActiveEndSystem>(contexts);
    Add<InviteCharacterActiveStartSystem>(contexts);
    Add<InviteCharacterCooldownEndSystem>(contexts);
    Add<InviteCharacterCooldownStartSystem>(contexts);
    Add<InviteCharacterSavegameReadSystem>(contexts);
    Add<InviteCharacterSavegameWriteSystem>(contexts);
    Add<InviteCharacterInitializeSystem>(contexts, _shuffle);
    Add<InviteCharacterUpdateSystem>(contexts, _shuffle);
    Add<InviteCharacterEquipmentSystem>(contexts);
    Add<DestroyCharacterAfterTaskFinishSystem>(contexts);
    Add<InviteCharacterBonusRemoveSystem>(contexts);
    Add<InitializeWorkerRemoveParticlesViewSystem>(contexts);
    Add<InviteCharacterNotificationAddSystem>(contexts);
    Add<InviteCharacterNotificationRemoveSystem>(contexts);
    Add<IdleCharacterInvitedSystem>(contexts);
}

} // namespace brindle
