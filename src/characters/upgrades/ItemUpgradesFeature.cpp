/*
 * Lets an item gain levels from the salvage of others. Opening the screen copies the item's level
 * and experience to one UI entity and makes a card for each other item of the category. A change
 * in the selection adds up what the cards give and starts an animation of that sum, and each step
 * of it recomputes the previewed level. The salvage trigger then applies the full sum to the item
 * and destroys the chosen cards with their items, and the item's new level sets its profit factor.
 */
#include "characters/upgrades/ItemUpgradesFeature.h"

#include "characters/CharacterUi.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/screens/UpgradeScreen.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

namespace
{

Rarity RarityOf(GameContext& game, const GameEntity& item)
{
    return EquipmentConfigExtensions::Get(game).EquipmentItemsData().Get(item.characterEquipmentItemId().Value).Rarity;
}

// Cards marked as destroyed are left out even while they still carry Selected. The list is
// separate from the group, so a caller may mark cards as destroyed, which takes them out of the
// group, while looping over it.
std::vector<UiEntity*> SelectedCards(UiContext& ui)
{
    std::vector<UiEntity*> cards;
    for (UiEntity& card : ui.GetGroup(UiMatcher::AllOf(UiMatcher::EquipmentItemSalvageViewTag(), UiMatcher::Selected())
                                          .NoneOf(UiMatcher::Destroyed()))
                              .GetEntities())
        cards.push_back(&card);
    return cards;
}

// Null until the screen has been opened for the first time; callers must test for it.
UiEntity* UpgradeScreen(UiContext& ui)
{
    return ui.equipmentItemUpgradeViewTagEntity();
}

// Applies the salvage in one go: raises the item, destroys what was spent and sets the screen's
// sum back to zero.
class SalvageEquipmentItemsSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit SalvageEquipmentItemsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::SalvageTrigger().Added()), _game(contexts.game), _ui(contexts.ui)
    {}

private:
    bool Filter(const UiEntity& e) const override { return e.hasEquipmentItemUpgradeViewTag() && e.isSalvageTrigger(); }

    void Execute(std::span<UiEntity* const> screens) override
    {
        // Opening reuses one screen entity, so two requests at once mean broken state. The
        // selected cards are not tied to a screen, and nothing could tell whose they are.
        if (screens.size() != 1)
            throw std::runtime_error("More than one upgrade screen asked to salvage");
        UiEntity& screen = *screens.front();
        GameEntity& item = screen.characterEquipmentItemRef().Value.Get();
        int level = 0;
        int xp = 0;
        // Takes the target and not the tweened value, so a salvage in the middle of the animation
        // still gives the full experience.
        EquipmentConfigExtensions::Get(_game).EquipmentItemLevelXpData().GetNewLevelAndXp(
            item.level().Value, item.xp().Value, screen.salvagedXp().TargetValue, RarityOf(_game, item), level, xp);
        item.ReplaceLevel(level);
        item.ReplaceXp(xp);
        for (UiEntity* card : SelectedCards(_ui))
        {
            card->isDestroyed(true);
            // The card's item may already be gone; then there is just the card to destroy.
            if (GameEntity* salvaged = card->characterEquipmentItemRef().Value.Entity())
                salvaged->isDestroyed(true);
        }
        // Wakes the preview system, which now computes from the item's new level with nothing
        // added, so the screen shows what the item really has.
        screen.ReplaceSalvagedXp(0.0f, 0);
    }

    GameContext& _game;
    UiContext& _ui;
};

// Counts the selection and animates the experience it gives, 0.4 s for each level the preview moves.
class UpdateSelectedSalvageItemsSystemImpl final : public ecs::ReactiveSystem<UiEntity>
{
public:
    // A destroyed card can keep its Selected flag, so a change of that flag alone would miss the
    // cards that a salvage has used up.
    explicit UpdateSelectedSalvageItemsSystemImpl(Contexts& contexts)
        : ReactiveSystem(contexts.ui, {UiMatcher::Selected().AddedOrRemoved(), UiMatcher::Destroyed().Added()}),
          _contexts(contexts)
    {}

    // The animation writes into the screen's entity; it must not outlive the game that owns it.
    ~UpdateSelectedSalvageItemsSystemImpl() override { _tween.Kill(); }

    // The header's namespace of the same name holds the public calculations, so the class needs
    // another name in C++ and reports the plain one here.
    std::string Name() const override { return "UpdateSelectedSalvageItemsSystem"; }

private:
    bool Filter(const UiEntity& e) const override { return e.hasEquipmentItemSalvageViewTag(); }

    void Execute(std::span<UiEntity* const>) override
    {
        UiEntity* screen = UpgradeScreen(_contexts.ui);
        if (!screen)
            return;
        const auto cards = SelectedCards(_contexts.ui);
        screen->ReplaceSalvagedItemCount(int(cards.size()));
        int added = 0;
        for (UiEntity* card : cards)
            if (GameEntity* item = card->characterEquipmentItemRef().Value.Entity())
                added += UpdateSelectedSalvageItemsSystem::GetXpValue(_contexts.game, *item);
        GameEntity& upgraded = screen->characterEquipmentItemRef().Value.Get();
        const int newLevel = UpdateSelectedSalvageItemsSystem::GetNewLevel(_contexts.game, upgraded, added);
        const int shown = screen->level().Value;
        // The old animation must stop first, or two of them would write different sums to the
        // screen.
        _tween.Kill();
        // Goes on from the value now shown. If the sum stood at 50 on its way to 120 and a card is
        // taken out, leaving 80, the new animation runs from 50 to 80.
        const float from = screen->hasSalvagedXp() ? screen->salvagedXp().TweenValue : 0.0f;
        // From a shown level 3 to a new level 6 this gives 1.2 s. Within the same level the
        // product is 0, and the minimum of 0.2 s still lets the bar move.
        const float seconds = std::max(float(std::abs(newLevel - shown)) * 0.4f, 0.2f);
        // The animation runs on over later frames, so it holds a reference that can be tested and
        // not a bare pointer to the screen.
        UiEntityRef ref(*screen);
        _tween = EngineOf(_contexts).Tweens().Float(from, float(added), seconds, [ref, added](float value) {
            if (UiEntity* target = ref.Entity())
                target->ReplaceSalvagedXp(value, added);
        });
    }

    Contexts& _contexts;
    Tween _tween;
};

// Clears the grid when the screen closes, since the next opening makes a new set of cards. The
// items behind them are not touched.
class RemoveSalvageGridItemsSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit RemoveSalvageGridItemsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::Open().Removed()), _ui(contexts.ui)
    {}

private:
    bool Filter(const UiEntity& e) const override { return e.hasEquipmentItemUpgradeViewTag(); }

    void Execute(std::span<UiEntity* const>) override
    {
        for (UiEntity& card : _ui.GetGroup(UiMatcher::EquipmentItemSalvageViewTag()).GetEntities())
            card.isDestroyed(true);
    }

    UiContext& _ui;
};

// Recomputes the previewed level and experience whenever the animated sum changes; the item itself
// stays as it is until the salvage.
class UpdatePreviewLevelXpSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit UpdatePreviewLevelXpSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::SalvagedXp().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const UiEntity& e) const override
    {
        return e.hasLevel() && e.hasXp() && e.hasCharacterEquipmentItemRef() && e.hasSalvagedXp();
    }

    void Execute(UiEntity& screen) override
    {
        GameEntity* item = screen.characterEquipmentItemRef().Value.Entity();
        if (!item)
            return;
        const Rarity rarity = RarityOf(_game, *item);
        const auto& levels = EquipmentConfigExtensions::Get(_game).EquipmentItemLevelXpData();
        int level = 0;
        int xp = 0;
        // Starts from the item's stored values and not from the last preview. Steps therefore do
        // not add up on each other, and a shrinking sum lowers the level again. Fractions are cut
        // off: 37.9 counts as 37.
        levels.GetNewLevelAndXp(item->level().Value, item->xp().Value, int(std::floor(screen.salvagedXp().TweenValue)),
                                rarity, level, xp);
        // The animation comes through here many times within one level; replacing only changed
        // values spares the listeners the rest.
        if (screen.level().Value != level)
            screen.ReplaceLevel(level);
        if (screen.xp().Value != xp)
            screen.ReplaceXp(xp);
        // Describes the preview and not the item, so it goes off again when the selection shrinks
        // below the top level of this rarity.
        screen.isMax(level == levels.GetMaxLevel(rarity));
    }

    GameContext& _game;
};

class UpdateIncreaseFactorFromLevelSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit UpdateIncreaseFactorFromLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasInventoryItemTag() && e.hasLevel(); }

    void Execute(GameEntity& item) override
    {
        // The starting item gets no profit factor from its level.
        if (item.characterEquipmentItemId().Value == EquipmentProxyConfig::DefaultPlayerEquipment)
            return;
        item.ReplaceIncreaseFactor(
            EquipmentConfigExtensions::Get(_game).EquipmentItemProfitBoostLevelData().GetIncreaseFactor(
                item.level().Value, RarityOf(_game, item)));
    }

    GameContext& _game;
};

} // namespace

int UpdateSelectedSalvageItemsSystem::GetXpValue(GameContext& game, const GameEntity& item)
{
    const IEquipmentConfig& config = EquipmentConfigExtensions::Get(game);
    const float multiplier = config.SalvageMultiplier();
    // The experience already gathered within the current level is not counted. With a multiplier
    // of 0.5, a cumulative 5 gives 2.5 and rounds to 2, while 7 gives 3.5 and rounds to 4. Each
    // item is rounded alone, so two of the first kind give 4 and not 5.
    const int cumulative = config.EquipmentItemLevelXpData().GetCumulativeXp(item.level().Value, RarityOf(game, item));
    // Single precision, halves to even.
    return int(std::nearbyint(multiplier * float(cumulative)));
}

// Uses the same calculation as the salvage, so the level the animation heads for is the one the
// item will get. The leftover experience is not needed here.
int UpdateSelectedSalvageItemsSystem::GetNewLevel(GameContext& game, const GameEntity& item, int addedXp)
{
    int level = 0;
    int xp = 0;
    EquipmentConfigExtensions::Get(game).EquipmentItemLevelXpData().GetNewLevelAndXp(
        item.level().Value, item.xp().Value, addedXp, RarityOf(game, item), level, xp);
    return level;
}

UiEntity& UiContextExtensions::OpenEquipmentItemUpgradeUiView(UiContext& ui, GameContext& game, GameEntity& item)
{
    // A screen entity from an earlier opening is used again, which is why the values below are
    // replaced and the view is added just once.
    UiEntity* existing = UpgradeScreen(ui);
    UiEntity& screen = existing ? *existing : ui.CreateEntity();
    screen.hasEquipmentItemUpgradeViewTag(true);
    screen.ReplaceSalvagedItemCount(0);
    screen.ReplaceSalvagedXp(0.0f, 0);
    screen.ReplaceCharacterEquipmentItemId(item.characterEquipmentItemId().Value);
    screen.ReplaceCharacterEquipmentItemRef(GameEntityRef(item));
    screen.ReplaceXp(item.xp().Value);
    screen.ReplaceLevel(item.level().Value);
    if (!screen.hasViewTemplateId())
        CharacterUi::AddView(screen, EquipmentItemUpgradeView);
    screen.isOpen(true);

    const AttachmentCategory category = EquipmentTypes::CategoryOf(
        EquipmentConfigExtensions::GetItemConfig(item.characterEquipmentItemId().Value).AttachmentBone);
    auto items = GameContextExtensions::GetEquipmentItems(game);
    // Items without an index count as 0, and equal indices keep their list order. Indices 2, none
    // and 1 come out as none, 1, 2.
    std::stable_sort(items.begin(), items.end(), [](const GameEntity* a, const GameEntity* b) {
        return (a->hasIndex() ? a->index().Value : 0) < (b->hasIndex() ? b->index().Value : 0);
    });
    // Compares the entity's own id and not its kind, so a second copy of the same item is still
    // offered. Worn items get a card too.
    for (GameEntity* other : items)
        if (other->id().Value != item.id().Value &&
            EquipmentTypes::CategoryOf(
                EquipmentConfigExtensions::GetItemConfig(other->characterEquipmentItemId().Value).AttachmentBone) ==
                category)
            CreateEquipmentSalvageItemUiView(ui, *other);
    return screen;
}

UiEntity& UiContextExtensions::CreateEquipmentSalvageItemUiView(UiContext& ui, GameEntity& item)
{
    UiEntity& card = ui.CreateEntity();
    card.hasEquipmentItemSalvageViewTag(true);
    card.isSelected(false);
    card.AddCharacterEquipmentItemId(item.characterEquipmentItemId().Value);
    card.AddCharacterEquipmentItemRef(GameEntityRef(item));
    card.isPooled(true);
    // Stays null when the screen, its view object or the view component is not there, and the
    // card's view is then added without a grid.
    SceneObject* grid = nullptr;
    if (UiEntity* screen = UpgradeScreen(ui); screen && screen->hasViewObjectLink())
        if (SceneObject* object = screen->viewObjectLink().Value.Get())
            if (auto* view = object->Get<EquipmentItemUpgradeUiView>())
                grid = view->ItemsParent.Get();
    CharacterUi::AddView(card, EquipmentSalvageGridItemView, grid);
    return card;
}

// The salvage runs first, so the later systems see the spent cards, the cleared sum and the item's
// new level in the same pass.
ItemUpgradesFeature::ItemUpgradesFeature(Contexts& contexts) : Feature("ItemUpgradesFeature")
{
    Add<SalvageEquipmentItemsSystem>(contexts);
    Add<UpdateSelectedSalvageItemsSystemImpl>(contexts);
    Add<RemoveSalvageGridItemsSystem>(contexts);
    Add<UpdatePreviewLevelXpSystem>(contexts);
    Add<UpdateIncreaseFactorFromLevelSystem>(contexts);
}

} // namespace brindle
