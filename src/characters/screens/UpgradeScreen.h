/*
 * Declares the views through which an item is upgraded: the screen, the cards of the items to give
 * up, and the button that opens the screen. The screen's view listens to two entities: its own UI
 * entity carries the previewed level and the running experience, while the item's game entity
 * carries the level and experience the item really has. A card's selected flag feeds the upgrade
 * systems, which turn the selection into new preview values on the screen's entity.
 */
#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

namespace brindle
{

class RectTransform;
class SceneObject;
class Text;
class Toggle;
class UiImage;
class ViewButton;

// The upgrade screen: the item's level and profit now and after the salvage, its experience, and the grid of the
// other items of its category to salvage.
class EquipmentItemUpgradeUiView final : public UiEntityView,
                                         public ICharacterEquipmentItemRefListener,
                                         public IUiLevelListener,
                                         public ISalvagedXpListener,
                                         public ISalvagedItemCountListener,
                                         public IGameLevelListener,
                                         public IGameXpListener,
                                         public IGameMaxListener
{
public:
    Color DiffColor;
    // CreateEquipmentSalvageItemUiView hands this object to the view of a new card as its grid, so
    // it must be set before the cards are made.
    Weak<SceneObject> ItemsParent;
    Weak<Text> LevelText;
    Weak<Text> SalvagedItemsText;
    Weak<Text> BoostText;
    Weak<UiImage> CurrentXpSlider;
    Weak<UiImage> PreviewXpSlider;
    Weak<Text> XpText;
    Weak<Text> UpgradeLabel;
    Weak<ViewButton> UpgradeButton;
    Weak<ViewButton> CloseButton;

    void OnCharacterEquipmentItemRef(UiEntity& entity, const GameEntityRef& value) override;
    // Gets the previewed level from the screen's own entity, which rises and falls with the
    // selection. The overload for GameEntity gets the item's stored level, which changes when the
    // salvage is applied.
    void OnLevel(UiEntity& entity, int value) override;
    // tweenValue is the point the animation has reached, targetValue the experience of the whole
    // selection. With 120 selected, a step on the way may bring 60 and 120.
    void OnSalvagedXp(UiEntity& entity, float tweenValue, int targetValue) override;
    void OnSalvagedItemCount(UiEntity& entity, int value) override;
    void OnLevel(GameEntity& entity, int value) override;
    void OnXp(GameEntity& entity, int value) override;
    void OnMax(GameEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    GameEntity* Item() const;
    void StopListening();
    void UpdateLevelTexts();
    void UpdateBars();
    void UpdateButton();

    GameEntityRef _gameEntity;
    Weak<UiImage> _buttonImage;
    Weak<UiImage> _lipImage;
    Color _defaultLipColor;
    Color _defaultButtonColor;
    Color _disabledButtonColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _wired = false;
};

// A salvage card's choice: a tap selects it, unless its item is worn.
class EquipmentItemSelectionUiView final : public UiEntityView,
                                           public IUiSelectedListener,
                                           public IUiSelectedRemovedListener
{
public:
    Weak<brindle::Toggle> SelectToggle;
    Weak<UiImage> Overlay;
    Weak<SceneObject> Checkmark;

    void OnSelected(UiEntity& entity) override;
    void OnSelectedRemoved(UiEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Show(bool selected, bool animated);
    Sequence _tween;
    bool _wired = false;
    bool _worn = false;
};

// Opens the upgrade screen of the item its panel shows.
class OpenEquipmentItemUpgradeButtonUiView final : public UiEntityView
{
public:
    Weak<ViewButton> Button;

protected:
    void Setup() override;

private:
    bool _wired = false;
};

void BuildEquipmentItemUpgradeUiView(SceneObject& root);
void BuildEquipmentSalvageGridItemUiView(SceneObject& root);

} // namespace brindle
