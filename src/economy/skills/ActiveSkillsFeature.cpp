/*
 * Runs a skill through its life as flags on one entity: Activate asks for a run, Apply marks it
 * running, Disabled marks it cooling down, and with neither Apply nor Disabled it is ready.
 * Reactive systems pass it from flag to flag, and the removal of its Timer ends a run as well as a
 * cool-down. The end of either is kept as a UTC time on the entity and in the restaurant's
 * savegame, so it survives closing the game. Systems answer changes made earlier in the same
 * frame, so the constructor's order is part of the logic.
 */
#include "economy/skills/ActiveSkillsFeature.h"

#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/stats/StatTreeExtensions.h"
#include "economy/timing/LapsedEndDateSystem.h"
#include "ecs/ReactiveSystem.h"
#include "framework/timers/IngorePauseExtensions.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/RestaurantSystems.h"
#include "model/StationExtensions.h"
#include "model/config/IActiveSkillConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace brindle
{

namespace
{

constexpr const char* PopupTemplate = "ActiveSkillsView";

// Makes the record on first use, so a mere look-up through FindRecord can leave an empty one in
// the savegame.
ActiveSkillsSavegame& SkillsRecord(GameContext& game)
{
    auto& record = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game).ActiveSkills;
    if (!record)
        record = std::make_shared<ActiveSkillsSavegame>();
    return *record;
}

// The one record of the kind in the live restaurant's list, or null; two of one kind are a broken record.
ActiveSkillSavegame* FindRecord(GameContext& game, ActiveSkillType type)
{
    ActiveSkillSavegame* found = nullptr;
    // Goes on after a hit, since only that shows a second record. The kind is stored as its
    // number, so renumbering the kinds would hand stored records to other skills.
    for (const auto& record : SkillsRecord(game).Skills)
        if (record && record->Id == int(type))
        {
            if (found)
                throw std::runtime_error(fmt::format("Two records of active skill {}", int(type)));
            found = record.get();
        }
    return found;
}

// Makes the skills from the config on each entry, all locked. ActiveSkillsUnLockSystem decides
// whether they open, and the new ActiveSkill component wakes ActiveSkillSavegameReadSystem.
class CreateActiveSkillsSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        for (const ActiveSkillData& data : _game.activeSkillConfig().Value->ActiveSkills())
        {
            GameEntity& skill = RestaurantExtensions::CreateRestaurantEntity(_game);
            skill.AddActiveSkill(data.Type);
            skill.AddSkillId(int(data.Type));
            IngorePauseExtensions::AddIgnorePause(skill, {AppPauseType::Ad, AppPauseType::Shop});
            skill.AddCooldown(data.BaseCooldown);
            skill.AddDuration(data.BaseDuration);
            skill.AddMultiplier(data.Multiplier);
            skill.isLocked(true);
        }
    }
};

// The chain's first two restaurants offer no skills, the third once its third station is bought, every later one
// and every event restaurant always.
class ActiveSkillsUnLockSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ActiveSkillsUnLockSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::RestaurantId().Added(), GameMatcher::Level().Added()}),
          _game(contexts.game),
          _skills(contexts.game.GetGroup(GameMatcher::ActiveSkill()))
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const int id = _game.restaurantId().Value;
        // Ids and station numbers count from zero: id 2 is the third restaurant and station 2 its
        // third station. With id 2 and only stations 0 and 1 bought, the skills stay locked
        // outside an event.
        const bool unlocked = id > 2 || (id == 2 && StationExtensions::StationReachedLevel(_game, 2, 0)) ||
                              GameModeContextExtensions::IsGameMode(_game, GameMode::Event);
        for (GameEntity& skill : _skills)
            skill.isLocked(!unlocked);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _skills;
};

// Brings back a run or a cool-down that was going on when the restaurant was last played.
class ActiveSkillSavegameReadSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ActiveSkillSavegameReadSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveSkill().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasActiveSkill() && e.hasCooldown(); }

    void Execute(GameEntity& skill) override
    {
        const ActiveSkillSavegame* record = FindRecord(_game, skill.activeSkill().Value);
        if (!record)
            return;
        // Read once, so that the comparisons below judge the same moment. An end exactly at this
        // moment falls in no case and leaves the skill ready.
        const DateTime now = DateTimeProvider::UtcNow();
        const DateTime end = record->EndDateUtc;
        if (end > now && record->IsActive && !IsBoughtDish(record->Parameter))
        {
            // A run aimed at a dish that this restaurant has not opened would boost nothing, or a station that
            // is not there: the skill is ready instead.
            GameConsole::LogError(fmt::format("Active skill {} was saved running on dish {}, which is not open",
                                              record->Id, record->Parameter));
            return;
        }
        if (end < now && record->IsActive)
        {
            // The run ended while the game was closed: the cool-down counts from its end.
            const double cooldown = skill.cooldown().Value;
            // With a run that ended at 12:00 and a cool-down of 600 seconds, entering at 12:04
            // cools until 12:10, six minutes more; entering at 12:15 leaves the skill ready.
            const DateTime cooled = Dates::AddSeconds(end, cooldown);
            if (cooldown > 0 && cooled > now)
                CoolDown(skill, cooled);
        }
        else if (end > now)
        {
            // The stored end has to be on the skill when ApplyActiveSkillSystem runs, or that
            // would count a full duration. A run is only asked for here, while a cool-down is put
            // back directly.
            skill.AddEndDate(end);
            skill.isActivate(record->IsActive);
            if (record->IsActive)
            {
                if (record->Parameter >= 0)
                    skill.ReplaceIndex(record->Parameter);
            }
            else
            {
                skill.isDisabled(true);
                skill.isShowRemainingSeconds(true);
            }
        }
    }

    // A dish is open when the savegame holds a station record with its number; -1, stored for no
    // dish, never matches.
    bool IsBoughtDish(int dish) const
    {
        const auto& stations = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(_game).StationSavegames;
        return dish >= 0 && std::any_of(stations.begin(), stations.end(),
                                        [dish](const auto& station) { return station && station->StationIdx == dish; });
    }

    // Disabled also wakes ActiveSkillSavegameWriteSystem, which, in a live savegame, turns the
    // record of the ended run into one of the cool-down.
    static void CoolDown(GameEntity& skill, DateTime until)
    {
        skill.isDisabled(true);
        skill.ReplaceEndDate(until);
        skill.isShowRemainingSeconds(true);
    }

    GameContext& _game;
};

// Ends a cool-down once its timer has gone. If a new timer has been put on in the meantime, the
// skill stays disabled.
class RemoveDisabledActiveSkillSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveDisabledActiveSkillSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasActiveSkill() && !e.hasTimer() && e.isDisabled(); }
    void Execute(GameEntity& skill) override { skill.isDisabled(false); }
};

// The dish is let go a frame after the run, so that the run's last frame still knows what it boosted.
class RemoveIndexActiveSkillSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveIndexActiveSkillSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Removed())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasActiveSkill() && e.hasIndex(); }
    void Execute(GameEntity& skill) override { skill.RemoveIndex(); }
};

// Ends a run once its timer has gone. Taking Apply off is the whole step: DisableSkillSystem
// answers it in the same frame, RemoveIndexActiveSkillSystem in the next.
class RemoveApplyActiveSkillSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveApplyActiveSkillSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasActiveSkill() && !e.hasTimer() && e.isApply(); }
    void Execute(GameEntity& skill) override { skill.isApply(false); }
};

// The cool-down counts from the run's end as recorded when it started, not from when the run was seen to end.
class DisableSkillSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DisableSkillSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Removed()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return !e.isApply() && e.hasActiveSkill() && RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game);
    }

    void Execute(GameEntity& skill) override
    {
        // ActiveSkillSavegameWriteSystem stores a record when a run starts, so finding none here
        // is treated as an error and not as a skill without a cool-down.
        const ActiveSkillSavegame* record = FindRecord(_game, skill.activeSkill().Value);
        if (!record)
            throw std::runtime_error(
                fmt::format("Active skill {} ended a run that has no record", int(skill.activeSkill().Value)));
        const double cooldown = skill.cooldown().Value;
        // A run recorded to end at 12:00:30 with a cool-down of 600 seconds cools until 12:10:30,
        // however late the timer went. If that has passed too, the skill is ready at once; the
        // record stays that of an ended run, which the next entry also works out as ready.
        const DateTime cooled = Dates::AddSeconds(record->EndDateUtc, cooldown);
        if (cooldown > 0 && cooled > DateTimeProvider::UtcNow())
        {
            skill.isDisabled(true);
            skill.ReplaceEndDate(cooled);
            skill.isShowRemainingSeconds(true);
        }
    }

    GameContext& _game;
};

// Starts a run: a restored one keeps its stored end.
class ApplyActiveSkillSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ApplyActiveSkillSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Activate().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // A running skill is left out, so a second press can neither restart it nor push its end
        // back.
        return e.isActivate() && e.hasActiveSkill() && e.hasDuration() && !e.isApply();
    }

    void Execute(GameEntity& skill) override
    {
        skill.isShowRemainingSeconds(true);
        skill.isApply(true);
        // A new run of 30 seconds started at 12:00:00 ends at 12:00:30. A restored one that had
        // until 12:00:10 keeps that end and runs only for what was left.
        const DateTime end = skill.hasEndDate() ? skill.endDate().Value
                                                : Dates::AddSeconds(DateTimeProvider::UtcNow(), skill.duration().Value);
        skill.ReplaceEndDate(end);
    }
};

// Stores each stage as it starts. The time left follows from the end date, so nothing has to be
// saved while it passes.
class ActiveSkillSavegameWriteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ActiveSkillSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Apply().Added(), GameMatcher::Disabled().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return (e.isApply() || e.isDisabled()) && e.hasActiveSkill() && e.hasEndDate() &&
               RestaurantSavegameExtensions::IsLiveRestaurantSavegame(_game);
    }

    void Execute(GameEntity& skill) override
    {
        const ActiveSkillType type = skill.activeSkill().Value;
        ActiveSkillSavegame* record = FindRecord(_game, type);
        if (!record)
        {
            // The raw pointer is taken before the move and stays good after it, because the list
            // holds the same object through a shared pointer.
            auto added = std::make_shared<ActiveSkillSavegame>();
            added->Id = int(type);
            record = added.get();
            SkillsRecord(_game).Skills.push_back(std::move(added));
        }
        // The dish lets ActiveSkillSavegameReadSystem aim a restored run again; -1 stands for
        // none. IsActive tells a run from a cool-down, since both use the same end field.
        record->Parameter = skill.hasIndex() ? skill.index().Value : -1;
        record->EndDateUtc = skill.endDate().Value;
        record->IsActive = skill.isApply();
    }

    GameContext& _game;
};

// Points at the first skill that the player can use, until the skills popup has been opened once.
class ActiveSkillTutorialSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ActiveSkillTutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::ActiveSkill().Added(), GameMatcher::Locked().Removed()}),
          _game(contexts.game),
          _tutorials(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::Tutorial())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        if (!e.hasActiveSkill() || e.isLocked() || !_tutorials.Empty() || !_game.hasGameSavegame())
            return false;
        const auto& tutorial = _game.gameSavegame().Value->TutorialSavegame;
        return !tutorial || !tutorial->ActiveSkillTutorialComplete;
    }

    // Skills unlocked together pass the filter together, as none is marked yet, so only the first
    // of the batch gets the pointer.
    void Execute(std::span<GameEntity* const> skills) override { skills.front()->isTutorial(true); }

    GameContext& _game;
    ecs::Group<GameEntity>& _tutorials;
};

// Opening the skills popup completes the tutorial for good.
class ActiveSkillTutorialCompleteSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit ActiveSkillTutorialCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::Open().Added()),
          _game(contexts.game),
          _tutorials(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::Tutorial())))
    {}

private:
    bool Filter(const UiEntity& e) const override
    {
        return e.isOpen() && e.isUniqueView() && e.hasViewTemplateId() && e.viewTemplateId().Value == PopupTemplate &&
               !_tutorials.Empty();
    }

    void Execute(std::span<UiEntity* const>) override
    {
        auto& tutorial = _game.gameSavegame().Value->TutorialSavegame;
        if (!tutorial)
            tutorial = std::make_shared<TutorialSavegame>();
        tutorial->ActiveSkillTutorialComplete = true;
        // Clearing the flag takes the skill out of the group, so the loop goes over a copy in the
        // buffer.
        for (GameEntity* skill : _tutorials.GetEntities(_buffer))
            skill->isTutorial(false);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _tutorials;
    std::vector<GameEntity*> _buffer;
};

// A running skill is a bonus of its kind's stat at the chosen dish's station.
class ApplySkillStatSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    ApplySkillStatSystem(Contexts& contexts, ActiveSkillType type, StatType stat)
        : ReactiveSystem(contexts.game, GameMatcher::Apply().Added()), _type(type), _stat(stat)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Each system derived from this one sees the start of every run and takes only its own
        // kind. A run without a dish has no station to boost.
        return GameContextExtensions::IsActiveSkill(e, _type) && e.isApply() && e.hasIndex();
    }

    void Execute(GameEntity& skill) override
    {
        // The dish's number serves as the station's. Dish 2 under StationSuperSpeed gives the
        // cooking speed multiplier of station 2; a later run on dish 0 replaces that id.
        skill.ReplaceStatId(StatId{_stat, StatLayerType::Station, skill.index().Value});
    }

    ActiveSkillType _type;
    StatType _stat;
};

class ApplyStationBoostSkillSystem final : public ApplySkillStatSystem
{
public:
    explicit ApplyStationBoostSkillSystem(Contexts& contexts)
        : ApplySkillStatSystem(contexts, ActiveSkillType::StationSuperSpeed, StatType::StationCookingSpeedMultiplier)
    {}
};

class ApplyOrderBoostSkillSystem final : public ApplySkillStatSystem
{
public:
    explicit ApplyOrderBoostSkillSystem(Contexts& contexts)
        : ApplySkillStatSystem(contexts, ActiveSkillType::StationOrderBoost, StatType::OrderBoost)
    {}
};

class ApplyCostReductionSkillSystem final : public ApplySkillStatSystem
{
public:
    explicit ApplyCostReductionSkillSystem(Contexts& contexts)
        : ApplySkillStatSystem(contexts, ActiveSkillType::StationCostReduction, StatType::CostReduction)
    {}
};

} // namespace

ActiveSkillsFeature::ActiveSkillsFeature(Contexts& contexts) : Feature("ActiveSkillsFeature")
{
    Add<CreateActiveSkillsSystem>(contexts);
    Add<ActiveSkillsUnLockSystem>(contexts);
    Add<ActiveSkillSavegameReadSystem>(contexts);
    // Before RemoveApplyActiveSkillSystem and DisableSkillSystem: after them it would find the
    // cool-down just begun, still without a timer, and clear it at once.
    Add<RemoveDisabledActiveSkillSystem>(contexts);
    // Ahead of RemoveApplyActiveSkillSystem, so that it sees Apply go only in the next frame and
    // the dish is still there when the cool-down starts.
    Add<RemoveIndexActiveSkillSystem>(contexts);
    Add<RemoveApplyActiveSkillSystem>(contexts);
    // Before ActiveSkillSavegameWriteSystem, which overwrites the run's recorded end with the
    // cool-down's end worked out from it here.
    Add<DisableSkillSystem>(contexts);
    // After the read system, so that a restored run starts in the frame in which it is read, and
    // before the writer, which needs the end date set here.
    Add<ApplyActiveSkillSystem>(contexts);
    Add<ActiveSkillSavegameWriteSystem>(contexts);
    Add<ActiveSkillTutorialSystem>(contexts);
    Add<ActiveSkillTutorialCompleteSystem>(contexts);
    Add<ApplyStationBoostSkillSystem>(contexts);
    Add<ApplyOrderBoostSkillSystem>(contexts);
    Add<ApplyCostReductionSkillSystem>(contexts);
    // Last, once this frame's runs and cool-downs have moved on: a run or cool-down whose end passed before it got
    // its timer gets a zero timer, which ends it through the systems above in the next frame.
    Add<LapsedEndDateSystem>(contexts,
                             GameMatcher::AllOf(GameMatcher::ActiveSkill(), GameMatcher::EndDate())
                                 .AndAnyOf(GameMatcher::Apply(), GameMatcher::Disabled()),
                             [](GameEntity& skill) { skill.AddTimer(0.0); });
}

} // namespace brindle
