/*
 * Runs the two lessons of the character tutorial as numbered steps on the character feature
 * entity. No step counts as -1; 0 is the first lesson, 1 the wait between them, 2 the second
 * lesson and 3 the end. A start system raises the step when its conditions hold, the setup system
 * for that value marks an item, and a finish system moves the step on and clears the markers. Of
 * all this only the step is saved, so the tutorial flag and the markers are built anew from it
 * after a load.
 */
#include "characters/tutorial/CharacterTutorialFeature.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "model/RestaurantSystems.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

namespace brindle
{

namespace
{

// Reads a missing step as -1, so that it sorts below the first lesson: the start system looks for
// exactly this value, and the finish systems include it in their comparisons.
int Step(GameEntity& feature)
{
    return feature.hasTutorialStep() ? feature.tutorialStep().Value : -1;
}

bool IsHeadItem(const GameEntity& item)
{
    return EquipmentTypes::CategoryOf(
               EquipmentConfigExtensions::GetItemConfig(item.characterEquipmentItemId().Value).AttachmentBone) ==
           AttachmentCategory::Head;
}

// Items carry the same TutorialStep component as the feature entity, but there it is a marker and
// not the progress. The loop goes over the items, so the feature's own step stays.
void ClearMarkers(GameContext& game)
{
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(game))
        if (item->hasTutorialStep())
            item->RemoveTutorialStep();
}

// Ends a lesson: the next step, the flag off, no item marked.
void Finish(GameContext& game, GameEntity& feature, int nextStep)
{
    // Replacing the step also wakes the save system and, after the first lesson, the check that
    // starts the second.
    feature.ReplaceTutorialStep(nextStep);
    feature.isTutorial(false);
    ClearMarkers(game);
}

// Puts the saved step back on entering a restaurant. Because it replaces the component, a saved 0
// or 2 also wakes the setup system of that lesson, and an interrupted lesson resumes.
class CharacterTutorialStepSavegameLoadSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override
    {
        if (GameEntity* feature = _game.characterFeatureEntity())
            feature->ReplaceTutorialStep(_game.gameSavegame().Value->CharacterSavegame->CharacterTutorialStep);
    }
};

// Reacts to the feature entity's step; each of these systems acts on one value of it.
class FeatureStepSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit FeatureStepSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::TutorialStep(), GameMatcher::CharacterFeature()).Added()),
          _game(contexts.game)
    {}

protected:
    GameContext& _game;

private:
    // Checked again at execution, since the entity may have lost a component after the change was
    // collected.
    bool Filter(const GameEntity& e) const override { return e.isCharacterFeature() && e.hasTutorialStep(); }
};

// Copies a changed step into the savegame object. A step that was just loaded is written back with
// the same value.
class CharacterTutorialStepSavegameSaveSystem final : public FeatureStepSystem
{
public:
    using FeatureStepSystem::FeatureStepSystem;

private:
    void Execute(GameEntity& feature) override
    {
        _game.gameSavegame().Value->CharacterSavegame->CharacterTutorialStep = feature.tutorialStep().Value;
    }
};

class CharacterTutorialStepSystem_Start_0 final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterTutorialStepSystem_Start_0(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         GameMatcher::AllOf(GameMatcher::Locked(), GameMatcher::CharacterFeature()).Removed())
    {}

private:
    // Leaving the group can also mean that the entity lost its CharacterFeature flag, so both
    // conditions are tested here.
    bool Filter(const GameEntity& e) const override { return e.isCharacterFeature() && !e.isLocked(); }
    void Execute(GameEntity& feature) override
    {
        // A step of 0 or more means the tutorial has begun or is over; unlocking again must not
        // start it over.
        if (Step(feature) == -1)
            feature.ReplaceTutorialStep(0);
    }
};

class CharacterTutorialStepSystem_Setup_0 final : public FeatureStepSystem
{
public:
    using FeatureStepSystem::FeatureStepSystem;

private:
    void Execute(GameEntity& feature) override
    {
        if (feature.tutorialStep().Value != 0)
            return;
        feature.isTutorial(true);
        const std::string& tutorialItem = _game.equipmentChestConfig().Value->Data().TutorialItem();
        bool marked = false;
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(_game))
        {
            // With two copies of the tutorial item, the first in the list gets the marker, and the
            // second loses one it may still have.
            if (!marked && item->characterEquipmentItemId().Value == tutorialItem)
            {
                item->ReplaceTutorialStep(0);
                marked = true;
            }
            else if (item->hasTutorialStep())
                item->RemoveTutorialStep();
        }
    }
};

// Wearing any item but the starting one ends the first lesson, also before it began.
class CharacterTutorialStepSystem_Finish_0 final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CharacterTutorialStepSystem_Finish_0(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Equipped().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The starting item is worn without the player's doing, so it must not count as the lesson
        // learned.
        return e.isEquipped() && e.hasInventoryItemTag() &&
               e.characterEquipmentItemId().Value != EquipmentProxyConfig::DefaultPlayerEquipment;
    }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.characterFeatureEntity();
        // Includes -1: a player who wears an item before the feature unlocks goes straight to 1,
        // and the start system, which wants -1, then leaves the step alone.
        if (feature && Step(*feature) <= 0)
            Finish(_game, *feature, 1);
    }

    GameContext& _game;
};

// The second lesson waits for two head items to choose from, past the first city's fourth restaurant.
class CharacterTutorialStepSystem_Start_2 final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // A new item, a changed step and a new restaurant can each be the last condition to come true.
    // The system listens to all three and tests the whole state in Execute, whichever entity woke
    // it.
    explicit CharacterTutorialStepSystem_Start_2(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::CharacterEquipmentItemId().Added(),
                                         GameMatcher::TutorialStep().Added(), GameMatcher::RestaurantId().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity&) const override { return true; }

    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity* feature = _game.characterFeatureEntity();
        if (!feature || Step(*feature) != 1 || !_game.hasRestaurantId() || _game.restaurantId().Value <= 3)
            return;
        // Worn items do not count. Three head items with one worn give 2 and start the lesson; two
        // with one worn give 1, and it waits.
        int unworn = 0;
        for (GameEntity* item : GameContextExtensions::GetEquipmentItems(_game))
            unworn += !item->isEquipped() && IsHeadItem(*item) ? 1 : 0;
        if (unworn >= 2)
            feature->ReplaceTutorialStep(2);
    }

    GameContext& _game;
};

class CharacterTutorialStepSystem_Setup_2 final : public FeatureStepSystem
{
public:
    using FeatureStepSystem::FeatureStepSystem;

private:
    void Execute(GameEntity& feature) override
    {
        if (feature.tutorialStep().Value != 2)
            return;
        // Counts head items afresh, worn or not, because a step of 2 may come from the savegame
        // and not from the start system's check.
        const auto items = GameContextExtensions::GetEquipmentItems(_game);
        GameEntity* wornHead = nullptr;
        int heads = 0;
        for (GameEntity* item : items)
            if (IsHeadItem(*item))
            {
                ++heads;
                if (!wornHead && item->isEquipped())
                    wornHead = item;
            }
        // With fewer than two head items the step stays at 2, but the flag and markers are left as
        // they are.
        if (heads < 2)
            return;
        feature.isTutorial(true);
        ClearMarkers(_game);
        (wornHead ? wornHead : items.front())->ReplaceTutorialStep(2);
    }
};

// Opening any upgrade screen ends the whole tutorial.
class CharacterTutorialStepSystem_Finish_2 final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit CharacterTutorialStepSystem_Finish_2(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::Open().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const UiEntity& e) const override { return e.hasEquipmentItemUpgradeViewTag() && e.isOpen(); }

    void Execute(std::span<UiEntity* const>) override
    {
        GameEntity* feature = _game.characterFeatureEntity();
        // Takes in the earlier steps too: opening the screen at step 0 leads straight to 3, after
        // which wearing an item no longer changes the step.
        if (feature && Step(*feature) <= 2)
            Finish(_game, *feature, 3);
    }

    GameContext& _game;
};

} // namespace

// Systems run in the order they are added. Each start stands before its setup, so a lesson that
// starts is also set up in the same pass. The save system stands before both and stores their
// changes on the next pass.
CharacterTutorialFeature::CharacterTutorialFeature(Contexts& contexts) : Feature("CharacterTutorialFeature")
{
    Add<CharacterTutorialStepSavegameLoadSystem>(contexts);
    Add<CharacterTutorialStepSavegameSaveSystem>(contexts);
    Add<CharacterTutorialStepSystem_Start_0>(contexts);
    Add<CharacterTutorialStepSystem_Setup_0>(contexts);
    Add<CharacterTutorialStepSystem_Finish_0>(contexts);
    Add<CharacterTutorialStepSystem_Start_2>(contexts);
    Add<CharacterTutorialStepSystem_Setup_2>(contexts);
    Add<CharacterTutorialStepSystem_Finish_2>(contexts);
}

} // namespace brindle
