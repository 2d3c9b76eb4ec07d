#pragma once

#include "ecs/Systems.h"
#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace brindle
{

class BeveledViewButton;
class Camera;
class NotificationView;
class RectTransform;
class Sprite;
class Text;
class Toggle;
class TutorialStepView;
class TutorialView;
class UiImage;
class SimpleButton;
class ViewButton;
class HideOnOpenUiView;

inline constexpr const char* EquipmentInventoryGridItemView = "Equipment Inventory Grid Item UiView";
inline constexpr const char* EquipmentItemDetailsView = "Equipment Item Details UiView";

// Hands on the drags of the pointer over its area.
class DragEventHelper final : public Behaviour, public IDragHandler
{
public:
    std::vector<std::function<void(const PointerEvent&)>> OnDragEvent;
    void OnDrag(const PointerEvent& event) override;
};

// One category's tab: its list shows while it is on, and its picture rises and grows.
class CharacterEquipmentTabBehaviour final : public Behaviour
{
public:
    Weak<SceneObject> ScaleTarget;
    Weak<Toggle> TabToggle;
    Weak<RectTransform> ActiveImageRt;
    float EndAnchorPosY = -126.0f;
    Weak<SceneObject> TabContent;

protected:
    void OnStart() override;

private:
    void Changed(bool on);

    float _originalAnchorPosY = 0.0f;
    Tween _tween;
};

struct CategoryReferences
{
    AttachmentCategory Category = AttachmentCategory::Body;
    Weak<brindle::Toggle> Toggle;
    Weak<SceneObject> Notification;
};

// The equipment screen: the tabs with their dots, a list of cards for each category, the worn items' slots and the
// player's cook turned by dragging.
class CharacterEquipmentInventoryUiView final : public UiEntityView,
                                                public ICategoriesWithNewItemsListener,
                                                public IUiOpenListener,
                                                public IUiOpenRemovedListener
{
public:
    Weak<SceneObject> HatItemsParent;
    Weak<SceneObject> BodyItemsParent;
    Weak<SceneObject> HandItemsParent;
    Weak<DragEventHelper> DragHelper;
    std::vector<CategoryReferences> Categories;
    // Degrees for each pixel that the pointer moves sideways.
    float RotationSpeed = 0.5f;
    Weak<Text> PlayerName;
    Weak<ViewButton> CloseButton;
    // The preview's own camera, which the screen's picture shows.
    Weak<brindle::Camera> PreviewCamera;

    SceneObject& ItemsParent(AttachmentCategory category) const;
    // Turns the category's tab on; throws std::out_of_range for a category without a tab.
    void SetTab(AttachmentCategory category);
    void OnCategoriesWithNewItems(UiEntity& entity, const std::vector<AttachmentCategory>& value) override;
    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;
    void OnDrag(const PointerEvent& event);

protected:
    void Setup() override;
    // Keeps the name in step while the screen shows, renamed from its customization panel.
    void OnUpdate() override;
    // The preview's camera stands beside the world, outside the screen's objects, and goes with it.
    void OnDestroyed() override;

private:
    void ShowName();
};

// A card of the list: keeps its place in the category's list with its item's, and goes with the item.
class EquipmentItemCardGridView final : public UiEntityView,
                                        public ICharacterEquipmentItemRefListener,
                                        public IIndexListener,
                                        public IGameDestroyedListener
{
public:
    void OnCharacterEquipmentItemRef(UiEntity& entity, const GameEntityRef& value) override;
    void OnIndex(GameEntity& entity, int value) override;
    void OnDestroyed(GameEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Release();
    GameEntityRef _equipmentEntity;
};

// The picture of the entity's item.
class EquipmentItemIconUiView final : public UiEntityView, public IUiCharacterEquipmentItemIdListener
{
public:
    Weak<UiImage> Icon;
    void OnCharacterEquipmentItemId(UiEntity& entity, const std::string& value) override;

protected:
    void Setup() override;
};

class EquipmentItemNameUiView final : public UiEntityView, public IUiCharacterEquipmentItemIdListener
{
public:
    Weak<Text> NameText;
    void OnCharacterEquipmentItemId(UiEntity& entity, const std::string& value) override;

protected:
    void Setup() override;
};

// The rarity's name and colour.
class EquipmentItemRarityUiView final : public UiEntityView, public IUiCharacterEquipmentItemIdListener
{
public:
    bool ColorCodeText = false;
    Weak<Text> RarityText;
    std::vector<Weak<UiImage>> RarityBackgrounds;
    void OnCharacterEquipmentItemId(UiEntity& entity, const std::string& value) override;

protected:
    void Setup() override;
};

enum class LevelSource
{
    EquipmentItemRefComponent = 0,
    LinkedEntity = 1,
};

class EquipmentItemLevelUiView final : public UiEntityView,
                                       public ICharacterEquipmentItemRefListener,
                                       public IGameLevelListener,
                                       public IUiLevelListener
{
public:
    brindle::LevelSource LevelSource = brindle::LevelSource::EquipmentItemRefComponent;
    Weak<Text> LevelText;
    void OnCharacterEquipmentItemRef(UiEntity& entity, const GameEntityRef& value) override;
    void OnLevel(GameEntity& entity, int value) override;
    void OnLevel(UiEntity& entity, int value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Release();
    GameEntityRef _equipmentEntity;
};

// The item's new-item dot.
class EquipmentItemNotificationUiView final : public UiEntityView
{
public:
    Weak<brindle::NotificationView> Notification;
    void Cleanup() override;

protected:
    void Setup() override;
};

// Marks a worn item.
class EquipmentItemEquipStateUiView final : public UiEntityView,
                                            public ICharacterEquipmentItemRefListener,
                                            public IEquippedListener,
                                            public IEquippedRemovedListener
{
public:
    Weak<SceneObject> EquippedTag;
    Weak<SceneObject> EquippedOverlay;
    void OnCharacterEquipmentItemRef(UiEntity& entity, const GameEntityRef& value) override;
    void OnEquipped(GameEntity& entity) override;
    void OnEquippedRemoved(GameEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Release();
    void Show();
    GameEntityRef _gameEntity;
};

// What the item does: its profit, and its boosts one a line.
class EquipmentItemBoostsUiView final : public UiEntityView,
                                        public IUiOpenListener,
                                        public IUiOpenRemovedListener,
                                        public IGameIncreaseFactorListener
{
public:
    Weak<Text> PrimaryBoostText;
    Weak<Text> AdditionalBoostsText;
    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;
    void OnIncreaseFactor(GameEntity& entity, double value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Build();
    void Forget();
    GameEntityRef _equipmentEntity;
};

// A card's tap opens its item's details.
class OpenEquipmentItemDetailsButtonUiView final : public UiEntityView
{
public:
    Weak<SimpleButton> Button;

protected:
    void Setup() override;
};

// Wears the shown item or takes it off, then closes the details.
class WearEquipmentItemButtonUiView final : public UiEntityView, public IUiOpenListener
{
public:
    Weak<ViewButton> EquipButton;
    Weak<ViewButton> RemoveButton;
    void OnOpen(UiEntity& entity) override;

protected:
    void Setup() override;

private:
    void Toggle();
    bool _wired = false;
};

// The look of a worn item's slot.
class EquippedItemSlotBehaviour final : public Behaviour
{
public:
    Color OutlineDefaultColor;
    Weak<UiImage> EmptyIcon;
    Weak<UiImage> Icon;
    Weak<SimpleButton> Button;
    std::vector<Weak<UiImage>> RarityImages;
    Weak<SceneObject> LevelBadge;
    Weak<Text> LevelText;
    Weak<brindle::TutorialStepView> TutorialStepView;
    Weak<brindle::HideOnOpenUiView> HideOnOpenUiView;

    void SetHasItem(bool hasItem);
    void SetRarity(GameContext& game, std::optional<Rarity> rarity);
    void SetLevel(int level);
    void SetIcon(std::shared_ptr<Sprite> sprite);
};

// The slot of one category: shows what is worn there; a tap opens its details, or the category's tab when empty.
class EquippedItemSlotUiView final : public UiEntityView,
                                     public IAnyEquippedListener,
                                     public IAnyEquippedRemovedListener,
                                     public IGameLevelListener
{
public:
    AttachmentCategory Category = AttachmentCategory::Body;
    Weak<EquippedItemSlotBehaviour> SlotBehaviour;
    Weak<CharacterEquipmentInventoryUiView> InventoryView;

    void OnAnyEquipped(GameEntity& entity) override;
    void OnAnyEquippedRemoved(GameEntity& entity) override;
    void OnLevel(GameEntity& entity, int value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void UpdateSlot(GameEntity& item);
    void StopLevel();
    void Clicked();

    GameEntityRef _slotEntity;
    bool _wired = false;
};

// The restaurant's button that opens the equipment screen, shown once the feature is open, with its dot.
class CharacterEquipmentOpenButton final : public EntityChildView, public ILockedListener, public ILockedRemovedListener
{
public:
    Weak<ViewButton> Button;
    Weak<brindle::NotificationView> NotificationView;

    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnLocked(GameEntity& entity) override;
    void OnLockedRemoved(GameEntity& entity) override;

private:
    void Apply();
    GameEntityRef _characterFeatureEntity;
    int _clickListener = -1;
};

// The once-only notice of the gems refunded for equipment that changed.
class CharacterMigrationPanelUiView final : public UiEntityView
{
public:
    Weak<Text> GemText;

protected:
    void Setup() override;
};

// The tutorial's pointer on a view of the character feature's entity.
class CharacterTutorialStepView final : public UiEntityView
{
public:
    Weak<brindle::TutorialStepView> StepView;
    void Cleanup() override;

protected:
    void Setup() override;
};

// The same on a child of a Game entity's view: shown while the character tutorial waits.
class CharacterTutorialView final : public EntityChildView
{
public:
    Weak<brindle::TutorialView> TutorialView;
    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnDestroyed(GameEntity& entity) override;
};

// The tutorial's pointer on an item's card, following the item that the card shows.
class EquipmentItemTutorialStepView final : public UiEntityView, public ICharacterEquipmentItemRefListener
{
public:
    Weak<brindle::TutorialStepView> StepView;
    void OnCharacterEquipmentItemRef(UiEntity& entity, const GameEntityRef& value) override;
    void Cleanup() override;

protected:
    void Setup() override;
};

namespace UiContextExtensions
{
// A card for the item in its category's list of the equipment screen; throws std::out_of_range for an item outside
// the three categories.
UiEntity& CreateEquipmentInventoryItemUiView(UiContext& ui, GameEntity& item);
// Opens the equipment screen, making the preview on the first opening.
void OpenCharacterEquipmentUiView(UiContext& ui);
// Opens the details of the item.
UiEntity& OpenEquipmentItemDetailsUiView(UiContext& ui, GameEntity& item);
} // namespace UiContextExtensions

namespace CharacterPreviewExtensions
{
// The preview of the player's cook, beside the world where only its own camera sees it. Without a player's
// character it wears the default look and the worn items.
GameEntity& CreateEquipmentInventoryItemUiViews(Contexts& contexts);
// Dresses the preview as the player's character, or as the player's items where no character stands.
void Dress(Contexts& contexts, GameEntity& preview);
} // namespace CharacterPreviewExtensions

// Gives every new item its card, once the screen's view stands.
std::unique_ptr<ecs::ISystem> MakeCreateCharacterEquipmentViewEntriesOnItemCreate(Contexts& contexts);

void BuildCharacterEquipmentInventoryUiView(SceneObject& root);
void BuildEquipmentInventoryGridItemUiView(SceneObject& root);
// The sizes of an item card's picture and marks, in interface pixels.
struct ItemCardMeasures
{
    float Icon = 0;
    Vector2 LevelRow;
    // The level row's centre above the card's foot.
    float LevelRowY = 0;
    // The "Lv" caption and the value, each this wide, this far in from the row's ends to their centres.
    float LevelPartWidth = 0;
    float LevelPartX = 0;
    // The round worn mark in the face's top left corner.
    float Worn = 0;
};
// An item card's rarity-coloured frame and the face inside it, the face standing this high above the card's foot;
// the face takes taps, for the card's button or toggle. Wires the rarity view on the root; returns the face.
SceneObject& ItemCardFace(SceneObject& root, float faceBottom);
// The card's picture in the middle of its face, its level row at its foot and its worn mark, wired to their views on
// the root.
void ItemCardMarks(SceneObject& root, SceneObject& face, const ItemCardMeasures& measures);
// The item details popup up to its buttons: the framed picture with its level badge, the name, the rarity and the
// boosts, each wired to its view on the root. Returns the popup's column, for what a screen adds below.
SceneObject& BuildItemDetailsBody(SceneObject& root, std::string_view title);
void BuildEquipmentItemDetailsUiView(SceneObject& root);
// The equipment button, with its dot and tutorial pointer, for the restaurant screen.
SceneObject& BuildCharacterEquipmentOpenButton(SceneObject& parent);
void BuildCharacterMigrationPopupUiView(SceneObject& root);

} // namespace brindle
