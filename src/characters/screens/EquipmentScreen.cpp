/*
 * Runs the equipment screen: the worn items' slots, the turning preview of the cook, the tabs with
 * item cards, the details panel, the button that opens it all and the tutorial pointers on them.
 * Opening prepares the preview entity and then sets the screen entity's open flag; the views react
 * to that flag, and closing clears it again. A card or filled slot leads to the details panel,
 * whose wear button changes the item's equipped flag, and cards and slots follow that flag through
 * listeners. Views that listen to a game item keep a reference to it and must let go of it before
 * they take another or are cleaned up, since cards are pooled. The Build functions put the views
 * on the root object and fill in their handles.
 */
#include "characters/screens/EquipmentScreen.h"

#include "characters/CharacterFeature.h"
#include "characters/CharacterUi.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/looks/CharacterAttachments.h"
#include "characters/screens/CharacterScreenParts.h"
#include "characters/screens/CustomizationScreen.h"
#include "characters/screens/UpgradeScreen.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonDefaultAnimator.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/popups/PopupExtensions.h"
#include "framework/popups/PopupView.h"
#include "framework/topbar/TopUiView.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/CharacterLooks.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemsData.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brindle
{

using namespace CharacterScreenParts;

namespace
{

// The preview stands far beside the world, where the game's camera never looks; its own camera looks at it from the
// side, at the height of its middle.
constexpr Vector3 PreviewStand{-400.0f, -400.0f, 0.0f};
constexpr float PreviewCameraDistance = 6.0f;

// The screen covers the restaurant: while it shows, the restaurant's cameras rest instead of drawing what nobody sees,
// and nothing of the restaurant can show through.
void SetRestaurantCamerasDrawing(GameContext& game, bool drawing)
{
    // Either camera may be absent, as a component or as a live object behind its handle; then it
    // is passed over. The calls with false and true come in pairs from OnOpen and OnOpenRemoved.
    if (Camera* main = game.hasMainCamera() ? game.mainCamera().Value.Get() : nullptr)
        main->SetEnabled(drawing);
    if (Camera* overlay = game.hasOverlayCamera() ? game.overlayCamera().Value.Get() : nullptr)
        overlay->SetEnabled(drawing);
}

// Null when the entity has no item reference or when the reference leads to no entity, so callers
// test the result instead of the component.
GameEntity* ItemOf(const UiEntity& entity)
{
    return entity.hasCharacterEquipmentItemRef() ? entity.characterEquipmentItemRef().Value.Entity() : nullptr;
}

TutorialStepView& StepPointer(SceneObject& parent, std::vector<int> steps, float anchorX, float anchorY, float x,
                              float y)
{
    // The pointer starts hidden. Whoever owns the returned view hands it the entity to follow
    // through Init and ends that with Dispose.
    SceneObject& pointer = Pointer(parent, anchorX, anchorY, x, y);
    auto& view = pointer.Add<TutorialStepView>();
    view.TutorialSteps = std::move(steps);
    pointer.SetActive(false);
    return view;
}

// A scrolling grid of cards inside a sunken box; returns where the cards go.
SceneObject& CardGrid(SceneObject& parent, std::string_view name, float height, Vector2 cell, int columns)
{
    SceneObject& viewport = parent.CreateChild(std::string(name));
    viewport.Add<RectTransform>();
    viewport.Add<LayoutElement>().PreferredHeight = height;
    viewport.Add<UiImage>().SetRounded(kit::Size::ButtonCorner);
    viewport.Get<UiImage>()->SetTint(kit::Palette::Inset);
    viewport.Add<RectMask>();
    SceneObject& content = viewport.CreateChild("Content");
    auto& rect = content.Add<RectTransform>();
    // Anchored and pivoted at the top edge, so that the content grows downwards as rows are added
    // and the first row stays in place.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Exactly as wide as the window it scrolls in.
    rect.SetSizeDelta({0, rect.SizeDelta().y});
    auto& grid = content.Add<GridLayout>();
    // Four cards of 216 across the list's 960: three gaps of 24 between them and 12 at each side.
    grid.Padding = {kit::Size::Step, kit::Size::Step, kit::Size::Step * 2, kit::Size::Step * 2};
    grid.CellSize = cell;
    grid.Spacing = kit::Size::Step * 2;
    grid.RowSpacing = kit::Size::Step * 2;
    grid.Columns = columns;
    grid.ChildAlignment = {0.5f, 1.0f};
    // The height follows the rows of cards, which is what gives the scroll view something to
    // scroll. Two rows of 284 with a gap of 24 and 24 above and below come to 640.
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = viewport.Add<ScrollView>();
    scroll.Content = rect;
    scroll.Vertical = true;
    scroll.Horizontal = false;
    return content;
}

} // namespace

void DragEventHelper::OnDrag(const PointerEvent& event)
{
    for (auto& handler : OnDragEvent)
        handler(event);
}

void CharacterEquipmentTabBehaviour::OnStart()
{
    // The built position of the strip is its raised one and must be read before the line further
    // down moves it. With a step of 12 it stands at 12 when on and at -24 when off; being 18 high,
    // it then ends at -6, under the tab's lower edge, where the tab's mask cuts it away.
    _originalAnchorPosY = ActiveImageRt->AnchoredPosition().y;
    TabToggle->OnValueChanged.push_back([this](bool on) { Changed(on); });
    const bool on = TabToggle->IsOn();
    TabContent->SetActive(on);
    // The first state is put in place at once, with no tween and no sound; later changes go
    // through Changed.
    ActiveImageRt->SetAnchoredPosition({ActiveImageRt->AnchoredPosition().x, on ? _originalAnchorPosY : EndAnchorPosY});
    ScaleTarget->SetLocalScale(Vector3{on ? 1.4f : 1.0f});
}

// Runs for the tab that comes on and for the one that goes off, so a change of tab swaps the two
// lists and moves both strips.
void CharacterEquipmentTabBehaviour::Changed(bool on)
{
    TabContent->SetActive(on);
    // Completing before killing puts strip and caption at the end of the last move. Killed
    // halfway, they would stay between two states until the next tween caught them there.
    _tween.Complete();
    _tween.Kill();
    Tweens& tweens = Engine().Tweens();
    // The sound belongs to the tab coming on alone; otherwise a change of tab would click twice.
    if (on)
        if (Contexts* contexts = FindContextsOf(Engine()))
            AudioHelper::ButtonDown(*contexts);
    Sequence sequence = tweens.Sequence();
    // Ties the sequence to the tab's object, whose parts it moves.
    sequence.SetOwner(Object());
    const Vector2 at = ActiveImageRt->AnchoredPosition();
    sequence.Join(MoveAnchored(tweens, *ActiveImageRt, {at.x, on ? _originalAnchorPosY : EndAnchorPosY}, 0.2f));
    sequence.Join(tweens.Scale(*ScaleTarget, Vector3{on ? 1.4f : 1.0f}, 0.2f));
    _tween = sequence;
}

// Picks the list that new cards of a category are put in. A category without a list throws, so a
// card cannot end up under the wrong tab unnoticed.
SceneObject& CharacterEquipmentInventoryUiView::ItemsParent(AttachmentCategory category) const
{
    switch (category)
    {
    case AttachmentCategory::Body: return *BodyItemsParent;
    case AttachmentCategory::Head: return *HatItemsParent;
    case AttachmentCategory::Hand: return *HandItemsParent;
    }
    throw std::out_of_range("category");
}

void CharacterEquipmentInventoryUiView::Setup()
{
    // The object follows the entity's open flag from the start, since the open listeners added
    // below report later changes and not the present state.
    Object().SetActive(Entity().isOpen());
    DragHelper->OnDragEvent.push_back([this](const PointerEvent& event) { OnDrag(event); });
    Entity().AddCategoriesWithNewItemsListener(Weak<ICategoriesWithNewItemsListener>(this));
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    Entity().AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    // Listeners hear of changes from now on, so the present value is passed in by hand. Without
    // the component an empty list goes in, which turns all the dots off.
    OnCategoriesWithNewItems(Entity(), Entity().hasCategoriesWithNewItems() ? Entity().categoriesWithNewItems().Value
                                                                            : std::vector<AttachmentCategory>{});
    // Closing clears the flag and nothing else; OnOpenRemoved then hides the screen and wakes the
    // restaurant's cameras. Other ways of closing can do the same by clearing the flag.
    CloseButton->AddClickListener([this] { Entity().isOpen(false); });
}

void CharacterEquipmentInventoryUiView::OnCategoriesWithNewItems(UiEntity&,
                                                                 const std::vector<AttachmentCategory>& value)
{
    // Goes over all tabs and not just the listed ones, so a dot whose category has dropped out of
    // the list goes off again.
    for (CategoryReferences& reference : Categories)
        if (SceneObject* dot = reference.Notification.Get())
            dot->SetActive(std::find(value.begin(), value.end(), reference.Category) != value.end());
}

void CharacterEquipmentInventoryUiView::OnOpen(UiEntity&)
{
    // As the last sibling the screen lies over the others under the same parent. The name is
    // filled in right away so that the first frame does not show the previous one.
    Object().SetAsLastSibling();
    Object().SetActive(true);
    ShowName();
    if (Camera* camera = PreviewCamera.Get())
        camera->Object().SetActive(true);
    SetRestaurantCamerasDrawing(LinkedContexts().game, false);
    // The tutorial's first lesson opens on the list that holds the item to wear.
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(LinkedContexts().game))
        if (item->hasTutorialStep() && item->tutorialStep().Value == 0)
        {
            // The first item found at step 0 decides the tab and the search ends. Without such an
            // item the tab stays as the player left it.
            SetTab(CategoryOf(item->characterEquipmentItemId().Value));
            break;
        }
}

// Undoes what OnOpen switched: the preview's camera off, the restaurant's cameras on. Anything
// added to one of the two needs its counterpart in the other.
void CharacterEquipmentInventoryUiView::OnOpenRemoved(UiEntity&)
{
    Object().SetActive(false);
    if (Camera* camera = PreviewCamera.Get())
        camera->Object().SetActive(false);
    SetRestaurantCamerasDrawing(LinkedContexts().game, true);
}

void CharacterEquipmentInventoryUiView::OnDestroyed()
{
    // The preview's camera is made at the top of the scene and not under this screen, so it would
    // outlive the screen if it were not destroyed here.
    if (Camera* camera = PreviewCamera.Get())
        camera->Object().Destroy();
    UiEntityView::OnDestroyed();
}

// The name is looked up anew in each update, so a rename in the customization panel shows here
// without a listener.
void CharacterEquipmentInventoryUiView::OnUpdate()
{
    if (IsBound())
        ShowName();
}

// Takes the character's name first, then the savegame's, and stays empty if there is neither.
void CharacterEquipmentInventoryUiView::ShowName()
{
    GameContext& game = LinkedContexts().game;
    std::string name;
    if (GameEntity* player = game.playerCharacterEntity(); player && player->hasName())
        name = player->name().Value;
    else if (game.hasGameSavegame())
        name = game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName;
    // Since this runs in each update, the text is touched only when the name differs.
    if (PlayerName->Value() != name)
        PlayerName->SetText(name);
}

void CharacterEquipmentInventoryUiView::SetTab(AttachmentCategory category)
{
    for (CategoryReferences& reference : Categories)
        if (reference.Category == category)
        {
            // Switched on with notice, unlike in the builder, because the tab's behaviour needs
            // the change to show its list and move its strip.
            reference.Toggle->SetIsOn(true);
            return;
        }
    throw std::out_of_range("No tab shows the category " + std::string(EquipmentTypes::Name(category)));
}

// The angle is kept on the screen's entity and not in the view. Each drag event adds its sideways
// movement to it: at an angle of 30 and a speed of 0.5, a movement of -20 gives 20. A missing
// angle counts as 0.
void CharacterEquipmentInventoryUiView::OnDrag(const PointerEvent& event)
{
    UiEntity& screen = Entity();
    const float angle = screen.hasCharacterPreviewRotation() ? screen.characterPreviewRotation().Value : 0.0f;
    screen.ReplaceCharacterPreviewRotation(angle + RotationSpeed * event.Delta.x);
}

// Adds the listener and then passes in the reference already there, if any, because the listener
// reports later changes alone. The other views of a card start in the same way.
void EquipmentItemCardGridView::Setup()
{
    Entity().AddCharacterEquipmentItemRefListener(Weak<ICharacterEquipmentItemRefListener>(this));
    if (Entity().hasCharacterEquipmentItemRef())
        OnCharacterEquipmentItemRef(Entity(), Entity().characterEquipmentItemRef().Value);
}

// Takes this view off the item's listener lists. The checks are needed because an item may have
// lost its listener component by now. The reference is cleared last, since it is what leads to the
// item.
void EquipmentItemCardGridView::Release()
{
    if (GameEntity* item = _equipmentEntity.Entity())
    {
        if (item->hasIndexListener())
            item->RemoveIndexListener(*this);
        if (item->hasGameDestroyedListener())
            item->RemoveGameDestroyedListener(*this);
    }
    _equipmentEntity = {};
}

void EquipmentItemCardGridView::OnCharacterEquipmentItemRef(UiEntity&, const GameEntityRef& value)
{
    // Has to come before the reference is overwritten, or the old item could no longer be found
    // and would go on moving this card.
    Release();
    _equipmentEntity = value;
    GameEntity* item = value.Entity();
    if (!item)
        return;
    item->AddIndexListener(Weak<IIndexListener>(this));
    item->AddGameDestroyedListener(Weak<IGameDestroyedListener>(this));
    if (item->hasIndex())
        OnIndex(*item, item->index().Value);
}

// Places the card among its siblings by the item's index, held within the children there are:
// index 7 under a parent with 5 children becomes 4, and a negative index becomes 0.
void EquipmentItemCardGridView::OnIndex(GameEntity&, int value)
{
    Object().SetSiblingIndex(std::clamp(value, 0, std::max(0, Object().Parent()->ChildCount() - 1)));
}

// The card goes with its item. The check keeps an unbound view from touching an entity it no
// longer has and a card from being marked destroyed twice.
void EquipmentItemCardGridView::OnDestroyed(GameEntity&)
{
    if (IsBound() && !Entity().isDestroyed())
        Entity().isDestroyed(true);
}

// The listeners come off before the base class cleans up, as the object may be used again for
// another item.
void EquipmentItemCardGridView::Cleanup()
{
    Release();
    UiEntityView::Cleanup();
}

// Follows the item id on the card's own entity and not the item reference, so it also works on an
// entity that has an id and no item behind it.
void EquipmentItemIconUiView::Setup()
{
    Entity().AddUiCharacterEquipmentItemIdListener(Weak<IUiCharacterEquipmentItemIdListener>(this));
    if (Entity().hasCharacterEquipmentItemId())
        OnCharacterEquipmentItemId(Entity(), Entity().characterEquipmentItemId().Value);
}

void EquipmentItemIconUiView::OnCharacterEquipmentItemId(UiEntity&, const std::string& value)
{
    Icon->SetSprite(ItemIcon(Engine(), value));
}

void EquipmentItemNameUiView::Setup()
{
    Entity().AddUiCharacterEquipmentItemIdListener(Weak<IUiCharacterEquipmentItemIdListener>(this));
    if (Entity().hasCharacterEquipmentItemId())
        OnCharacterEquipmentItemId(Entity(), Entity().characterEquipmentItemId().Value);
}

void EquipmentItemNameUiView::OnCharacterEquipmentItemId(UiEntity&, const std::string& value)
{
    NameText->SetText(DisplayName(value));
}

void EquipmentItemRarityUiView::Setup()
{
    Entity().AddUiCharacterEquipmentItemIdListener(Weak<IUiCharacterEquipmentItemIdListener>(this));
    if (Entity().hasCharacterEquipmentItemId())
        OnCharacterEquipmentItemId(Entity(), Entity().characterEquipmentItemId().Value);
}

void EquipmentItemRarityUiView::OnCharacterEquipmentItemId(UiEntity&, const std::string& value)
{
    GameContext& game = LinkedContexts().game;
    // The rarity is looked up from the id at each change; the entity carries none of its own.
    const Rarity rarity = RarityOf(game, value);
    const Color color = RarityColor(game, rarity);
    const std::string name(EquipmentTypes::Name(rarity));
    // The text is optional: a grid card has coloured backgrounds alone, while the details panel
    // shows the name too. With ColorCodeText the name is wrapped in a colour tag that tints it
    // like the background.
    if (Text* text = RarityText.Get())
        text->SetText(ColorCodeText ? "<color=#" + HexDigits(color) + ">" + name + "</color>" : name);
    for (auto& background : RarityBackgrounds)
        if (UiImage* image = background.Get())
            image->SetTint(color);
}

// The level comes from one of two places: from the item behind the reference, which is then
// listened to, or from the entity's own level component, which needs no item. Either way the
// present value is shown at once. An unknown source throws.
void EquipmentItemLevelUiView::Setup()
{
    switch (LevelSource)
    {
    case LevelSource::EquipmentItemRefComponent:
        Entity().AddCharacterEquipmentItemRefListener(Weak<ICharacterEquipmentItemRefListener>(this));
        if (Entity().hasCharacterEquipmentItemRef())
            OnCharacterEquipmentItemRef(Entity(), Entity().characterEquipmentItemRef().Value);
        return;
    case LevelSource::LinkedEntity:
        Entity().AddUiLevelListener(Weak<IUiLevelListener>(this));
        if (Entity().hasLevel())
            OnLevel(Entity(), Entity().level().Value);
        return;
    }
    throw std::out_of_range("level source");
}

// Needed for the item source alone; with the entity's own level no reference is held and this does
// nothing.
void EquipmentItemLevelUiView::Release()
{
    if (GameEntity* item = _equipmentEntity.Entity(); item && item->hasGameLevelListener())
        item->RemoveGameLevelListener(*this);
    _equipmentEntity = {};
}

void EquipmentItemLevelUiView::OnCharacterEquipmentItemRef(UiEntity&, const GameEntityRef& value)
{
    // The former item is let go first, so that its later upgrades do not write their level onto
    // this card.
    Release();
    _equipmentEntity = value;
    if (GameEntity* item = value.Entity())
    {
        item->AddGameLevelListener(Weak<IGameLevelListener>(this));
        if (item->hasLevel())
            OnLevel(*item, item->level().Value);
    }
}

void EquipmentItemLevelUiView::OnLevel(GameEntity&, int value)
{
    LevelText->SetText(std::to_string(value));
}

void EquipmentItemLevelUiView::OnLevel(UiEntity&, int value)
{
    LevelText->SetText(std::to_string(value));
}

void EquipmentItemLevelUiView::Cleanup()
{
    Release();
    UiEntityView::Cleanup();
}

// Reads the reference once and does not listen for another. It must therefore be on the entity
// before the view is bound, which CreateEquipmentInventoryItemUiView sees to by adding it ahead of
// the view.
void EquipmentItemNotificationUiView::Setup()
{
    if (GameEntity* item = ItemOf(Entity()))
        Notification->Setup(*item);
}

void EquipmentItemNotificationUiView::Cleanup()
{
    Notification->Cleanup();
    UiEntityView::Cleanup();
}

void EquipmentItemEquipStateUiView::Setup()
{
    Entity().AddCharacterEquipmentItemRefListener(Weak<ICharacterEquipmentItemRefListener>(this));
    if (Entity().hasCharacterEquipmentItemRef())
        OnCharacterEquipmentItemRef(Entity(), Entity().characterEquipmentItemRef().Value);
}

void EquipmentItemEquipStateUiView::Release()
{
    if (GameEntity* item = _gameEntity.Entity())
    {
        if (item->hasEquippedListener())
            item->RemoveEquippedListener(*this);
        if (item->hasEquippedRemovedListener())
            item->RemoveEquippedRemovedListener(*this);
    }
    _gameEntity = {};
}

void EquipmentItemEquipStateUiView::OnCharacterEquipmentItemRef(UiEntity&, const GameEntityRef& value)
{
    // Ends listening to the former item before the new one is kept; both listeners, for putting on
    // and for taking off, come and go together.
    Release();
    _gameEntity = value;
    if (GameEntity* item = value.Entity())
    {
        item->AddEquippedListener(Weak<IEquippedListener>(this));
        item->AddEquippedRemovedListener(Weak<IEquippedRemovedListener>(this));
    }
    // Also runs without an item, so that a card reused for an empty reference loses its mark.
    Show();
}

// Reads the flag from the item each time instead of trusting which listener called, so both
// listeners can share it. No item counts as not worn. The tag must be set, the overlay may be
// missing.
void EquipmentItemEquipStateUiView::Show()
{
    GameEntity* item = _gameEntity.Entity();
    const bool worn = item && item->isEquipped();
    EquippedTag->SetActive(worn);
    if (SceneObject* overlay = EquippedOverlay.Get())
        overlay->SetActive(worn);
}

void EquipmentItemEquipStateUiView::OnEquipped(GameEntity&)
{
    Show();
}

void EquipmentItemEquipStateUiView::OnEquippedRemoved(GameEntity&)
{
    Show();
}

void EquipmentItemEquipStateUiView::Cleanup()
{
    Release();
    UiEntityView::Cleanup();
}

// The details panel is one entity used for one item after another, so the boosts are filled in on
// opening. A panel that is already open when it is bound is filled in here.
void EquipmentItemBoostsUiView::Setup()
{
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    Entity().AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    if (Entity().isOpen())
        OnOpen(Entity());
}

// Lets go of the item watched; calling it again with nothing held does nothing.
void EquipmentItemBoostsUiView::Forget()
{
    if (GameEntity* item = _equipmentEntity.Entity(); item && item->hasGameIncreaseFactorListener())
        item->RemoveGameIncreaseFactorListener(*this);
    _equipmentEntity = {};
}

// Takes up the item that the panel was opened with and watches its factor while the panel is open,
// so an upgrade shows in the text at once. The texts are built even without an item.
void EquipmentItemBoostsUiView::OnOpen(UiEntity& entity)
{
    Forget();
    if (GameEntity* item = ItemOf(entity))
    {
        _equipmentEntity = GameEntityRef(*item);
        item->AddGameIncreaseFactorListener(Weak<IGameIncreaseFactorListener>(this));
        // Looking at an item's details marks it seen.
        item->isNotification(false);
    }
    Build();
}

void EquipmentItemBoostsUiView::OnOpenRemoved(UiEntity&)
{
    // A closed panel has no need to rebuild its texts, and the next opening may bring another
    // item.
    Forget();
}

void EquipmentItemBoostsUiView::OnIncreaseFactor(GameEntity&, double)
{
    Build();
}

// Writes both texts from scratch, so it can run at opening and at each change of the factor alike.
void EquipmentItemBoostsUiView::Build()
{
    GameContext& game = LinkedContexts().game;
    double factor = 0.0;
    // An item, if there is one, decides the factor, and without a factor of its own it counts as
    // 0. The entity's own factor is used just when no item is behind the panel.
    if (GameEntity* item = _equipmentEntity.Entity())
        factor = item->hasIncreaseFactor() ? item->increaseFactor().Value : 0.0;
    else if (Entity().hasIncreaseFactor())
        factor = Entity().increaseFactor().Value;
    // The bound is the smallest positive double, so in effect a factor above zero is written as a
    // percentage, while 0 or a negative one gives the sentence.
    if (factor > std::numeric_limits<double>::denorm_min())
        PrimaryBoostText->SetText(
            WithAmount(StatTypeExtensions::GetGameName(StatType::WorkerItemProfit, false),
                       CoinExtension::FormatMultiplier(factor, MultiplierFormatType::PositivePercentage, 2)));
    else
        PrimaryBoostText->SetText("This item does nothing for your income.");

    // Without an id the string is empty. The entry may then be null, as it may for an id the
    // config does not know, and the boosts are skipped.
    const std::string id = Entity().hasCharacterEquipmentItemId() ? Entity().characterEquipmentItemId().Value : "";
    const auto* entry = EquipmentConfigExtensions::FindItem(game, id);
    std::string lines;
    if (entry && !entry->Boosts.empty())
    {
        for (const EquipmentItemBoost& boost : entry->Boosts)
        {
            // The line break goes before each boost but the first: three boosts give two breaks
            // and no empty line at the end.
            if (!lines.empty())
                lines += "\n";
            lines +=
                WithAmount(StatTypeExtensions::GetGameName(boost.BoostType, boost.IsGlobal),
                           CoinExtension::FormatMultiplier(boost.Value, MultiplierFormatType::PositivePercentage, 2));
        }
    }
    else if (id == EquipmentProxyConfig::DefaultPlayerEquipment)
        lines = "Your very first cap: worn for luck, not for profit.";
    AdditionalBoostsText->SetText(lines);
    // With nothing to say the text's object is switched off instead of standing there empty.
    AdditionalBoostsText->Object().SetActive(!lines.empty());
}

void EquipmentItemBoostsUiView::Cleanup()
{
    Forget();
    UiEntityView::Cleanup();
}

void OpenEquipmentItemDetailsButtonUiView::Setup()
{
    // Clears the button before adding, so a card that is bound again opens its details once per
    // tap and not once for each time it was used.
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (!IsBound())
            return;
        Contexts& contexts = LinkedContexts();
        AudioHelper::ButtonDown(contexts);
        // The item is looked up at the tap, so a card that has been given another item opens that
        // one. A card without an item makes the sound and opens nothing.
        if (GameEntity* item = ItemOf(Entity()))
            UiContextExtensions::OpenEquipmentItemDetailsUiView(contexts.ui, *item);
    });
}

void WearEquipmentItemButtonUiView::Setup()
{
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    // The buttons outlive the binding, so their listeners are added once. The open listener sits
    // on the entity and is added each time.
    if (!_wired)
    {
        EquipButton->AddClickListener([this] { Toggle(); });
        RemoveButton->AddClickListener([this] { Toggle(); });
        _wired = true;
    }
    if (Entity().isOpen())
        OnOpen(Entity());
}

// Shows one of the two buttons by the item's state at opening. The state is not followed after
// that; Toggle closes the panel, so the next opening reads it anew. Without an item the wear
// button shows.
void WearEquipmentItemButtonUiView::OnOpen(UiEntity& entity)
{
    GameEntity* item = ItemOf(entity);
    const bool worn = item && item->isEquipped();
    EquipButton->Object().SetActive(!worn);
    RemoveButton->Object().SetActive(worn);
}

// Takes the item off if it is worn; otherwise puts it on in place of whatever is worn in its
// category. Both buttons lead here, as the item's state and not the button decides which it is.
void WearEquipmentItemButtonUiView::Toggle()
{
    if (!IsBound())
        return;
    GameContext& game = LinkedContexts().game;
    if (GameEntity* item = ItemOf(Entity()))
    {
        if (item->isEquipped())
            item->isEquipped(false);
        else
        {
            const AttachmentCategory category = CategoryOf(item->characterEquipmentItemId().Value);
            // The worn items are copied out first, because clearing the flag takes an item out of
            // the very group being walked.
            std::vector<GameEntity*> worn;
            for (GameEntity& other :
                 game.GetGroup(GameMatcher::AllOf(GameMatcher::Equipped(), GameMatcher::InventoryItemTag(),
                                                  GameMatcher::CharacterEquipmentItemId()))
                     .GetEntities())
                worn.push_back(&other);
            // One item per category may be worn, so the others come off before this one goes on.
            // With cap A worn, wearing cap B clears A and then sets B, while a worn body item
            // stays.
            for (GameEntity* other : worn)
                if (CategoryOf(other->characterEquipmentItemId().Value) == category)
                    other->isEquipped(false);
            item->isEquipped(true);
        }
        // The cook's look follows by itself; with no cook in a restaurant the preview is dressed here.
        if (GameEntity* preview = game.characterPreviewTagEntity(); preview && !game.playerCharacterEntity())
            CharacterPreviewExtensions::Dress(LinkedContexts(), *preview);
    }
    // The panel closes even when the item has gone in the meantime.
    Entity().isOpen(false);
}

// The empty mark and the item's picture exclude each other, and the level badge goes with the
// picture.
void EquippedItemSlotBehaviour::SetHasItem(bool hasItem)
{
    EmptyIcon->Object().SetActive(!hasItem);
    Icon->SetEnabled(hasItem);
    LevelBadge->SetActive(hasItem);
}

// No rarity means an empty slot, which takes the default outline colour.
void EquippedItemSlotBehaviour::SetRarity(GameContext& game, std::optional<Rarity> rarity)
{
    const Color color = rarity ? RarityColor(game, *rarity) : OutlineDefaultColor;
    for (auto& image : RarityImages)
        if (UiImage* i = image.Get())
            i->SetTint(color);
}

void EquippedItemSlotBehaviour::SetLevel(int level)
{
    LevelText->SetText(std::to_string(level));
}

void EquippedItemSlotBehaviour::SetIcon(std::shared_ptr<Sprite> sprite)
{
    Icon->SetSprite(std::move(sprite));
}

void EquippedItemSlotUiView::Setup()
{
    // The builder sets the screen; a slot put together without it looks for the screen among its
    // parents.
    if (!InventoryView)
        InventoryView =
            Weak<CharacterEquipmentInventoryUiView>(Object().GetInParent<CharacterEquipmentInventoryUiView>());
    Contexts& contexts = LinkedContexts();
    EquippedItemSlotBehaviour& slot = *SlotBehaviour;
    // The slot starts out empty, whatever it showed before, and is then filled from the items worn
    // already.
    slot.SetHasItem(false);
    slot.SetRarity(contexts.game, std::nullopt);
    slot.TutorialStepView->Object().SetActive(false);
    slot.HideOnOpenUiView->Init(contexts);
    // These listeners hear of any entity being equipped or unequipped, not of one known item,
    // which is how the slot learns of an item it has never shown. UpdateSlot sorts out the ones
    // that matter.
    GameEntity& listeners = Binding().GameListeners(contexts);
    listeners.AddAnyEquippedListener(Weak<IAnyEquippedListener>(this));
    listeners.AddAnyEquippedRemovedListener(Weak<IAnyEquippedRemovedListener>(this));
    // Items equipped before this Setup raise no event for it, so they are searched here. The first
    // match is enough, since one item per category is worn.
    for (GameEntity& item :
         contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::InventoryItemTag(), GameMatcher::Equipped()))
             .GetEntities())
        if (item.hasCharacterEquipmentItemId() && CategoryOf(item.characterEquipmentItemId().Value) == Category)
        {
            UpdateSlot(item);
            break;
        }
    if (!_wired)
    {
        slot.Button->AddClickListener([this] { Clicked(); });
        _wired = true;
    }
}

// Must be called while _slotEntity still holds the item shown, so before each place that replaces
// or clears it.
void EquippedItemSlotUiView::StopLevel()
{
    if (GameEntity* shown = _slotEntity.Entity(); shown && shown->hasGameLevelListener())
        shown->RemoveGameLevelListener(*this);
}

// Brings the slot in line with an item that was just put on or taken off. It is called for items
// of all categories, and the slot's own state changes just for an inventory item of its category.
void EquippedItemSlotUiView::UpdateSlot(GameEntity& item)
{
    if (item.isDestroyed() || !item.hasCharacterEquipmentItemId() || !item.hasInventoryItemTag())
        return;
    const std::string& id = item.characterEquipmentItemId().Value;
    if (CategoryOf(id) != Category)
        return;
    EquippedItemSlotBehaviour& slot = *SlotBehaviour;
    GameContext& game = LinkedContexts().game;
    const bool worn = item.isEquipped();
    slot.SetHasItem(worn);
    slot.SetRarity(game, worn ? std::optional<Rarity>(RarityOf(game, id)) : std::nullopt);
    if (!worn)
    {
        // Only the item shown leaves the slot empty; another of the category coming off changes nothing.
        if (_slotEntity.Entity() && _slotEntity.Entity() != &item)
        {
            // Puts back what the lines above cleared. If B is already shown when the news of A
            // coming off arrives, the slot keeps B with B's rarity.
            slot.SetHasItem(true);
            slot.SetRarity(game, RarityOf(game, _slotEntity.Entity()->characterEquipmentItemId().Value));
            return;
        }
        // The item shown has come off: its level is no longer followed, the reference is dropped
        // and the tutorial pointer, which followed that item, ends and is hidden.
        StopLevel();
        _slotEntity = {};
        slot.TutorialStepView->Dispose();
        slot.TutorialStepView->Object().SetActive(false);
        return;
    }
    slot.SetIcon(ItemIcon(Engine(), id));
    // Runs before the reference changes, and also when the same item is put on again, so that the
    // slot is not entered twice as a listener of its level.
    StopLevel();
    _slotEntity = GameEntityRef(item);
    item.AddGameLevelListener(Weak<IGameLevelListener>(this));
    if (item.hasLevel())
        slot.SetLevel(item.level().Value);
    // The pointer is bound to one item at a time, so it lets go of the former one before it
    // follows the new one.
    slot.TutorialStepView->Dispose();
    slot.TutorialStepView->Init(item);
}

void EquippedItemSlotUiView::OnAnyEquipped(GameEntity& entity)
{
    UpdateSlot(entity);
}

void EquippedItemSlotUiView::OnAnyEquippedRemoved(GameEntity& entity)
{
    UpdateSlot(entity);
}

void EquippedItemSlotUiView::OnLevel(GameEntity&, int value)
{
    SlotBehaviour->SetLevel(value);
}

// A filled slot opens the details of its item, an empty one leads to the tab where an item for it
// can be found. The empty case makes no sound here because the tab makes its own as it comes on.
void EquippedItemSlotUiView::Clicked()
{
    if (!IsBound())
        return;
    GameEntity* shown = _slotEntity.Entity();
    if (!shown || !shown->isEquipped())
    {
        if (CharacterEquipmentInventoryUiView* screen = InventoryView.Get())
            screen->SetTab(Category);
        return;
    }
    Contexts& contexts = LinkedContexts();
    AudioHelper::ButtonDown(contexts);
    UiContextExtensions::OpenEquipmentItemDetailsUiView(contexts.ui, *shown);
}

// Ends what Setup and UpdateSlot began: the level listener, the pointer and the hiding of the
// pointer under open panels. The base class follows last.
void EquippedItemSlotUiView::Cleanup()
{
    StopLevel();
    _slotEntity = {};
    SlotBehaviour->TutorialStepView->Dispose();
    SlotBehaviour->HideOnOpenUiView->Dispose();
    UiEntityView::Cleanup();
}

void CharacterEquipmentOpenButton::Setup(Contexts& contexts, GameEntity& parent)
{
    EntityChildView::Setup(contexts, parent);
    // A listener number below 0 means that none was added yet, so a repeated Setup does not add a
    // second. The callback reads _contexts at the tap instead of keeping the reference passed
    // here.
    if (_clickListener < 0)
        _clickListener = Button->AddClickListener([this] {
            if (_contexts)
                UiContextExtensions::OpenCharacterEquipmentUiView(_contexts->ui);
        });
    // Without a feature entity there is nothing to listen to, and Apply then hides the button.
    if (GameEntity* feature = contexts.game.characterFeatureEntity())
    {
        _characterFeatureEntity = GameEntityRef(*feature);
        feature->AddLockedListener(Weak<ILockedListener>(this));
        feature->AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
        NotificationView->Setup(*feature);
    }
    Apply();
}

// Shows the button while the feature exists and is not locked. Both lock listeners lead here, and
// it reads the flag anew each time.
void CharacterEquipmentOpenButton::Apply()
{
    GameEntity* feature = _characterFeatureEntity.Entity();
    Object().SetActive(feature && !feature->isLocked());
}

void CharacterEquipmentOpenButton::OnLocked(GameEntity&)
{
    Apply();
}

void CharacterEquipmentOpenButton::OnLockedRemoved(GameEntity&)
{
    Apply();
}

// Takes the lock listeners off the feature, which is a separate entity and may live on after this
// button, and then lets the base class finish.
void CharacterEquipmentOpenButton::OnDestroyed(GameEntity& entity)
{
    if (GameEntity* feature = _characterFeatureEntity.Entity())
    {
        if (feature->hasLockedListener())
            feature->RemoveLockedListener(*this);
        if (feature->hasLockedRemovedListener())
            feature->RemoveLockedRemovedListener(*this);
    }
    _characterFeatureEntity = {};
    NotificationView->Cleanup();
    EntityChildView::OnDestroyed(entity);
}

void CharacterMigrationPanelUiView::Setup()
{
    // Read once at binding, so the amount has to be on the entity before the view is made. Without
    // it the text stays as built.
    if (Entity().hasCharacterMigrationRewardedGems())
        GemText->SetText(
            CoinExtension::FormatValue(Entity().characterMigrationRewardedGems().Value, true, CurrencyType::Gems));
}

// Follows the tutorial step of the character feature and not that of an item, as the pointers in
// the details panel belong to the lesson whatever item is open.
void CharacterTutorialStepView::Setup()
{
    if (GameEntity* feature = LinkedContexts().game.characterFeatureEntity())
        StepView->Init(*feature);
}

void CharacterTutorialStepView::Cleanup()
{
    StepView->Dispose();
    UiEntityView::Cleanup();
}

void CharacterTutorialView::Setup(Contexts& contexts, GameEntity& parent)
{
    EntityChildView::Setup(contexts, parent);
    if (GameEntity* feature = contexts.game.characterFeatureEntity())
        TutorialView->Init(*feature);
}

void CharacterTutorialView::OnDestroyed(GameEntity& entity)
{
    EntityChildView::OnDestroyed(entity);
    TutorialView->Dispose();
}

void EquipmentItemTutorialStepView::Setup()
{
    Entity().AddCharacterEquipmentItemRefListener(Weak<ICharacterEquipmentItemRefListener>(this));
    if (Entity().hasCharacterEquipmentItemRef())
        OnCharacterEquipmentItemRef(Entity(), Entity().characterEquipmentItemRef().Value);
}

// Lets go of the former item and hides the pointer before it looks at the new one. Without that, a
// pooled card given an empty reference would keep the pointer of its last item.
void EquipmentItemTutorialStepView::OnCharacterEquipmentItemRef(UiEntity&, const GameEntityRef& value)
{
    StepView->Dispose();
    StepView->Object().SetActive(false);
    if (GameEntity* item = value.Entity())
        StepView->Init(*item);
}

void EquipmentItemTutorialStepView::Cleanup()
{
    StepView->Dispose();
    UiEntityView::Cleanup();
}

// Makes the card entity for one item and puts its view into the list of the item's category. The
// caller has to make sure that the item has an id.
UiEntity& UiContextExtensions::CreateEquipmentInventoryItemUiView(UiContext& ui, GameEntity& item)
{
    const std::string& id = item.characterEquipmentItemId().Value;
    const AttachmentCategory category = CategoryOf(id);
    // Tested before the entity is made, so an item of another category leaves no half-made card
    // behind.
    if (category != AttachmentCategory::Body && category != AttachmentCategory::Head &&
        category != AttachmentCategory::Hand)
        throw std::out_of_range("The item " + id + " is of no category that the equipment screen lists");
    UiEntity* screen = UiContextExtensions::GetUniqueView(ui, EquipmentInventoryView);
    SceneObject* parent = nullptr;
    // The list is reached step by step from the screen's entity over its view object to the
    // behaviour; a link missing on the way leaves the parent null.
    if (screen && screen->hasViewObjectLink())
        if (SceneObject* object = screen->viewObjectLink().Value.Get())
            if (auto* view = object->Get<CharacterEquipmentInventoryUiView>())
                parent = &view->ItemsParent(category);
    // A null parent is an error just when views are shown. Without views the card exists as an
    // entity alone and needs no place.
    if (!parent && CharacterUi::ShowsViews())
        throw std::logic_error("The equipment screen's view is not made yet");
    UiEntity& card = ui.CreateEntity();
    // The view is pooled, which is why the card's views clean up so strictly between two items.
    card.isPooled(true);
    // Id and reference go on before the view, because the views read both in their Setup and one
    // of them never looks again.
    card.AddCharacterEquipmentItemId(id);
    card.AddCharacterEquipmentItemRef(GameEntityRef(item));
    CharacterUi::AddView(card, EquipmentInventoryGridItemView, parent);
    return card;
}

// Dresses the preview from the list of items and the config. With a character in a restaurant it
// returns at once and leaves the preview as it is.
void CharacterPreviewExtensions::Dress(Contexts& contexts, GameEntity& preview)
{
    GameContext& game = contexts.game;
    if (game.playerCharacterEntity())
        return;
    // No character stands in a restaurant: the default look, the worn items on it.
    const IEquipmentConfig& config = EquipmentConfigExtensions::Get(game);
    // The default look goes on first and the worn items after it, so that a worn item lies over
    // the default of its place.
    GameEntityExtensions::SetDefaultEquipment(preview, config.Config().PlayerDefaults);
    for (GameEntity* item : GameContextExtensions::GetEquipmentItems(game))
        if (item->isEquipped())
        {
            const std::string& id = item->characterEquipmentItemId().Value;
            GameEntityExtensions::AddAttachment(preview, id, EquipmentConfigExtensions::GetItemConfig(id));
        }
    // Comes last, so the preview has the plain hand whatever the steps before have put on.
    preview.ReplaceCharacterHandId(std::string(CharacterLooks::PlainHand));
}

// Makes the preview entity, copied from the player's character or dressed from the defaults; it
// makes no item cards. It is meant to run once, as OpenCharacterEquipmentUiView calls it when
// there is no preview yet.
GameEntity& CharacterPreviewExtensions::CreateEquipmentInventoryItemUiViews(Contexts& contexts)
{
    GameContext& game = contexts.game;
    // The preview starts turned to its default angle, which a drag then adds to.
    if (UiEntity* screen = UiContextExtensions::GetUniqueView(contexts.ui, EquipmentInventoryView))
        screen->ReplaceCharacterPreviewRotation(EquipmentConfigExtensions::Get(game).DefaultCharacterPreviewAngle());
    GameEntity& preview = game.CreateEntity();
    preview.hasCharacterPreviewTag(true);
    if (GameEntity* player = game.playerCharacterEntity())
    {
        // The same look as the player's character, and the same material, which carries its colours.
        if (player->hasCharacterBodyId())
            preview.AddCharacterBodyId(player->characterBodyId().Value);
        if (player->hasCharacterHeadId())
            preview.AddCharacterHeadId(player->characterHeadId().Value);
        if (player->hasCharacterHairId())
            preview.AddCharacterHairId(player->characterHairId().Value);
        if (player->hasCharacterHatId())
            preview.AddCharacterHatId(player->characterHatId().Value);
        // The hand is not copied from the character: here, as in Dress, the preview gets the plain
        // one.
        preview.AddCharacterHandId(std::string(CharacterLooks::PlainHand));
        if (player->hasCharacterToolId())
            preview.AddCharacterToolId(player->characterToolId().Value);
        if (player->hasCharacterMaterial())
            preview.AddCharacterMaterial(player->characterMaterial().Value);
    }
    else
        Dress(contexts, preview);
    // Without an engine the preview stays an entity without a view.
    if (FindEngineOf(contexts))
        GameEntityExtensions::AddViewFromTemplate(contexts, preview, Template("Character Preview View"), nullptr,
                                                  PreviewStand);
    return preview;
}

// The first opening makes the preview, later ones dress it again, so items changed while the
// screen was closed show up. The screen itself must exist already and is not made here, unlike the
// details panel.
void UiContextExtensions::OpenCharacterEquipmentUiView(UiContext& ui)
{
    UiEntity* screen = UiContextExtensions::GetUniqueView(ui, EquipmentInventoryView);
    if (!screen)
        throw std::logic_error("The equipment screen is not made yet");
    Contexts& contexts = Contexts::sharedInstance();
    if (GameEntity* preview = contexts.game.characterPreviewTagEntity())
        CharacterPreviewExtensions::Dress(contexts, *preview);
    else
        CharacterPreviewExtensions::CreateEquipmentInventoryItemUiViews(contexts);
    // Set last, so the preview is ready when the open listeners switch its camera on.
    screen->isOpen(true);
}

UiEntity& UiContextExtensions::OpenEquipmentItemDetailsUiView(UiContext& ui, GameEntity& item)
{
    UiEntity& details = CharacterUi::GetOrCreateUniqueView(ui, EquipmentItemDetailsView);
    // Id and reference are replaced before the flag is set, because the views that react to
    // opening read the item from the entity. In the other order they would show the item of the
    // last opening.
    details.ReplaceCharacterEquipmentItemId(item.characterEquipmentItemId().Value);
    details.ReplaceCharacterEquipmentItemRef(GameEntityRef(item));
    details.isOpen(true);
    return details;
}

// The cards of new items, once the screen's view stands.
class CreateCharacterEquipmentViewEntriesOnItemCreate final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Set off by the inventory tag being added, so the item's other components are checked in the
    // filter and not assumed.
    explicit CreateCharacterEquipmentViewEntriesOnItemCreate(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::InventoryItemTag().Added()), _ui(contexts.ui)
    {}

private:
    // Requires the id, which the card's maker reads without asking, and a screen whose view is
    // linked, without which that maker would throw while views are shown. The tag is asked for
    // again because it may have gone since the trigger.
    bool Filter(const GameEntity& e) const override
    {
        if (!e.hasInventoryItemTag() || !e.hasCharacterEquipmentItemId() || e.isDestroyed())
            return false;
        UiEntity* screen = UiContextExtensions::GetUniqueView(_ui, EquipmentInventoryView);
        return screen && screen->hasViewObjectLink();
    }

    void Execute(GameEntity& item) override { UiContextExtensions::CreateEquipmentInventoryItemUiView(_ui, item); }

    UiContext& _ui;
};

std::unique_ptr<ecs::ISystem> MakeCreateCharacterEquipmentViewEntriesOnItemCreate(Contexts& contexts)
{
    return std::make_unique<CreateCharacterEquipmentViewEntriesOnItemCreate>(contexts);
}

namespace
{

// Builds one slot under parent but puts its view on root, where the screen's other entity views
// sit. Root so carries three of these views, told apart by their category and slot behaviour.
SceneObject& Slot(SceneObject& parent, CharacterEquipmentInventoryUiView& screen, SceneObject& root,
                  AttachmentCategory category)
{
    SceneObject& slotObject = parent.CreateChild(std::string("Slot ") + std::string(EquipmentTypes::Name(category)));
    slotObject.Add<RectTransform>().SetSizeDelta({156, 156});
    auto& element = slotObject.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = 156;
    auto& slot = slotObject.Add<EquippedItemSlotBehaviour>();
    slot.OutlineDefaultColor = kit::LipColor(kit::Tone::Plain);
    SceneObject& outline = slotObject.CreateChild("Outline");
    outline.Add<RectTransform>().FillParent();
    slot.RarityImages.emplace_back(&Plate(outline, slot.OutlineDefaultColor, kit::Size::ButtonCorner));
    SceneObject& face = slotObject.CreateChild("Face");
    auto& faceRect = face.Add<RectTransform>();
    faceRect.FillParent();
    // The face is drawn in by 10 on each side, so the outline behind it shows as a band of 10 in
    // the rarity's colour. Of 156 that leaves 136, the width of the empty mark; the item's picture
    // takes 128.
    faceRect.SetOffsetMin({10, 10});
    faceRect.SetOffsetMax({-10, -10});
    face.Add<UiImage>().SetRounded(kit::Size::ButtonCorner - 6);
    face.Get<UiImage>()->SetTint(kit::Palette::Panel);
    auto& button = face.Add<SimpleButton>();
    slot.Button = button;
    face.Add<SimpleButtonDefaultAnimator>();
    // Empty, the slot shows its category's name in the disabled colour.
    SceneObject& empty = Placed(face, "Empty", 0.5f, 0.5f, 136, 60);
    auto& emptyMark = empty.Add<UiImage>();
    // This image is fully transparent. It serves as the handle that SetHasItem switches, and the
    // label under it goes on and off with it.
    emptyMark.SetTint(kit::Palette::Panel.WithAlpha(0.0f));
    emptyMark.SetRaycastTarget(false);
    Label(Placed(empty, "Label", 0.5f, 0.5f, 136, 60), EquipmentTypes::Name(category), kit::Size::SmallestText,
          kit::Palette::Disabled);
    slot.EmptyIcon = emptyMark;
    SceneObject& icon = Placed(face, "Icon", 0.5f, 0.5f, 128, 128);
    slot.Icon = icon.Add<UiImage>();
    // The picture lies over the button's face and must let taps through to it.
    slot.Icon->SetRaycastTarget(false);
    SceneObject& badge = Placed(slotObject, "Level", 1.0f, 0.0f, 64, 64, -8, 8);
    Plate(badge, kit::Palette::Ink, 32);
    slot.LevelText =
        Label(Placed(badge, "Value", 0.5f, 0.5f, 56, 56), "1", kit::Size::SmallestText, kit::Palette::White);
    slot.LevelBadge = Weak<SceneObject>(&badge);
    // The pointer makes way while the item's details or another panel lie over the screen.
    SceneObject& marker = slotObject.CreateChild("Marker");
    marker.Add<RectTransform>().FillParent();
    slot.HideOnOpenUiView = marker.Add<HideOnOpenUiView>();
    slot.HideOnOpenUiView->NumberOfOpenPanels = 1;
    // Shown at step 2 of the item in the slot, and turned so that it points at the slot from its
    // right side.
    slot.TutorialStepView = StepPointer(marker, {2}, 1.0f, 0.5f, 70, 0);
    slot.TutorialStepView->Object().SetLocalEulerAngles({0, 0, -90});
    auto& view = root.Add<EquippedItemSlotUiView>();
    view.Category = category;
    view.SlotBehaviour = slot;
    view.InventoryView = screen;
    return slotObject;
}

} // namespace

// Builds the whole screen once: header, stage with slots and preview, tabs and lists, and the
// preview's own camera. The views that act on the screen's entity all go on root, and their
// handles are filled in as the parts are made.
void BuildCharacterEquipmentInventoryUiView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.FillParent();
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<CharacterEquipmentInventoryUiView>();
    root.Add<CanvasGroup>();

    SceneObject& dim = root.CreateChild("Dim");
    dim.Add<RectTransform>().FillParent();
    dim.Add<UiImage>().SetTint(kit::Palette::Dim);
    // A button without a listener: it takes the taps that miss the panel, so they do not reach
    // what lies under the screen.
    dim.Add<SimpleButton>();

    SceneObject& panel = root.CreateChild("Panel");
    auto& panelRect = panel.Add<RectTransform>();
    panelRect.FillParent();
    panelRect.SetOffsetMin({kit::Size::Step * 2, kit::Size::Step * 2});
    panelRect.SetOffsetMax({-kit::Size::Step * 2, -kit::Size::Step * 2});
    panel.Add<UiImage>().SetRounded(kit::Size::PanelCorner);
    panel.Get<UiImage>()->SetTint(kit::Palette::Panel);
    auto& column = panel.Add<ColumnLayout>();
    // No padding at the top, so the header fills the panel up to its upper edge and shares its
    // corner size.
    column.Padding = {kit::Size::Step * 3, kit::Size::Step * 3, 0, kit::Size::Step * 3};
    column.Spacing = kit::Size::Step * 2;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;

    // The header: the cook's name, the button to change looks and name, and the close button.
    SceneObject& header = panel.CreateChild("Header");
    header.Add<RectTransform>();
    header.Add<LayoutElement>().PreferredHeight = kit::Size::HeaderHeight;
    Plate(header, kit::Palette::Header, kit::Size::PanelCorner);
    SceneObject& name = header.CreateChild("Name");
    auto& nameRect = name.Add<RectTransform>();
    nameRect.FillParent();
    nameRect.SetOffsetMin({kit::Size::Step * 4, 0});
    // Ends the name 36 steps, or 432, before the right edge. The look button, 216 wide around
    // -288, reaches to -396, so a long name stays clear of it and of the close button.
    nameRect.SetOffsetMax({-kit::Size::Step * 36, 0});
    view.PlayerName = Label(name, "", kit::Size::Title, kit::Palette::White);
    view.PlayerName->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    SceneObject& customize = Placed(header, "Customize", 1.0f, 0.5f, 216, kit::Size::ButtonHeight - 24, -288, 0);
    BeveledViewButton& edit = kit::Button(customize, "Look", kit::Tone::Info);
    edit.Object().Require<RectTransform>().FillParent();
    root.Add<OpenCharacterCustomizationUiView>().OpenCustomizationButton = edit;
    SceneObject& corner = Placed(header, "Corner", 1.0f, 0.5f, kit::Size::CloseButton, kit::Size::CloseButton,
                                 -kit::Size::Step * 3 - kit::Size::CloseButton * 0.5f, 0);
    BeveledViewButton& close = kit::CloseButton(corner);
    close.Object().Require<RectTransform>().FillParent();
    view.CloseButton = close;

    // The worn items' slots beside the cook, whom a drag turns.
    SceneObject& stage = panel.CreateChild("Stage");
    stage.Add<RectTransform>();
    // The three slots of 156 with two gaps of 24 need 516 of this height.
    stage.Add<LayoutElement>().PreferredHeight = 540;
    SceneObject& previewBox = stage.CreateChild("Preview");
    auto& previewRect = previewBox.Add<RectTransform>();
    previewRect.FillParent();
    // Leaves 212 free on the left for the slots, which are 170 wide around 100 and so end at 185.
    previewRect.SetOffsetMin({212, 0});
    Plate(previewBox, kit::Palette::Inset, kit::Size::PanelCorner);
    SceneObject& floor = Placed(previewBox, "Floor", 0.5f, 0.0f, 280, 60, 0, 54);
    Plate(floor, kit::LipColor(kit::Tone::Plain).WithAlpha(0.45f), 35);
    SceneObject& picture = previewBox.CreateChild("Picture");
    auto& pictureRect = picture.Add<RectTransform>();
    pictureRect.FillParent();
    // The picture has to be a raycast target, as the drag helper on the same object would
    // otherwise get no pointer events.
    picture.Add<RawImage>().SetRaycastTarget(true);
    auto& modelView = picture.Add<ModelView>();
    view.DragHelper = picture.Add<DragEventHelper>();
    SceneObject& hint = Placed(previewBox, "Hint", 0.5f, 1.0f, 600, 60, 0, -44);
    Label(hint, "Drag to turn", kit::Size::SmallestText, kit::LipColor(kit::Tone::Plain));
    // The worn items' slots come after the preview, so that the tutorial's pointer beside the head slot lies over it.
    SceneObject& slots = Placed(stage, "Slots", 0.0f, 0.5f, 170, 540, 100, 0);
    auto& slotColumn = slots.Add<ColumnLayout>();
    slotColumn.Spacing = kit::Size::Step * 2;
    slotColumn.ChildAlignment = {0.5f, 0.5f};
    Slot(slots, view, root, AttachmentCategory::Head);
    Slot(slots, view, root, AttachmentCategory::Body);
    Slot(slots, view, root, AttachmentCategory::Hand);
    // The preview's own camera, from the side at its middle's height.
    SceneObject& cameraObject = root.Scene().Create("Character Preview Camera");
    // Six units from the preview along y, slightly below its origin in z. The clip planes at 0.5
    // and 12 put the cook about midway between them.
    cameraObject.SetPosition(PreviewStand + Vector3{0.0f, -PreviewCameraDistance, -0.8f});
    cameraObject.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.Add<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = 1.0f;
    camera.NearClip = 0.5f;
    camera.FarClip = PreviewCameraDistance * 2.0f;
    // A transparent background lets the box and the floor's shadow behind the picture show around
    // the cook.
    camera.Background = kit::Palette::Inset.WithAlpha(0.0f);
    camera.Depth = -10.0f;
    camera.ShowsDebugLines = false;
    modelView.Camera = camera;
    view.PreviewCamera = camera;
    // Off until OnOpen, so nothing is drawn for a screen that is not shown.
    cameraObject.SetActive(false);

    // The tabs, each with its new-item dot.
    SceneObject& tabs = panel.CreateChild("Tabs");
    tabs.Add<RectTransform>();
    tabs.Add<LayoutElement>().PreferredHeight = 132;
    auto& tabRow = tabs.Add<RowLayout>();
    tabRow.Spacing = kit::Size::Step * 2;
    tabRow.ChildAlignment = {0.5f, 0.0f};
    tabRow.ControlChildWidth = tabRow.ControlChildHeight = tabRow.ExpandChildWidth = tabRow.ExpandChildHeight = true;
    // Shared by the three tabs, so that choosing one turns the last one off, which in turn hides
    // its list.
    auto& group = tabs.Add<ToggleGroup>();

    SceneObject& lists = panel.CreateChild("Lists");
    lists.Add<RectTransform>();
    lists.Add<LayoutElement>().FlexibleHeight = 1.0f;
    for (AttachmentCategory category : {AttachmentCategory::Body, AttachmentCategory::Head, AttachmentCategory::Hand})
    {
        const std::string label(EquipmentTypes::Name(category));
        SceneObject& tab = tabs.CreateChild("Tab " + label);
        tab.Add<RectTransform>();
        // Cuts off the strip when it is lowered past the tab's edge.
        tab.Add<RectMask>();
        SceneObject& face = tab.CreateChild("Face");
        face.Add<RectTransform>().FillParent();
        UiImage& faceImage = face.Add<UiImage>();
        faceImage.SetRounded(kit::Size::ButtonCorner);
        faceImage.SetTint(kit::Palette::Inset);
        // The chosen tab's strip rises from under its lower edge.
        SceneObject& active = tab.CreateChild("Active");
        auto& activeRect = active.Add<RectTransform>();
        activeRect.SetAnchors({0.1f, 0}, {0.9f, 0});
        activeRect.SetPivot({0.5f, 0});
        activeRect.SetSizeDelta({0, kit::Size::Step * 1.5f});
        // CharacterEquipmentTabBehaviour takes this position as the raised one when it starts, so
        // the strip has to be built raised for all tabs, including those that are off.
        activeRect.SetAnchoredPosition({0, kit::Size::Step});
        UiImage& activeImage = Plate(active, kit::Palette::Header, kit::Size::Step * 0.75f);
        auto& toggle = face.Add<Toggle>();
        toggle.SetMark(&activeImage);
        toggle.SetGroup(&group);
        SceneObject& caption = Placed(face, "Label", 0.5f, 0.5f, 260, 80);
        Label(caption, label, kit::Size::ButtonText, kit::Palette::Ink);
        SceneObject& dot = Placed(face, "Dot", 1.0f, 1.0f, 40, 40, -24, -24);
        Plate(dot, kit::Palette::Warning, 20);
        // Off until the list of categories with new items says otherwise.
        dot.SetActive(false);
        // The list of the category's cards, shown while its tab is on.
        SceneObject& list = lists.CreateChild("List " + label);
        list.Add<RectTransform>().FillParent();
        auto& listColumn = list.Add<ColumnLayout>();
        listColumn.ControlChildWidth = listColumn.ControlChildHeight = listColumn.ExpandChildWidth =
            listColumn.ExpandChildHeight = true;
        SceneObject& cards = CardGrid(list, "Grid", 600, {216, 284}, 4);
        auto& behaviour = tab.Add<CharacterEquipmentTabBehaviour>();
        behaviour.ScaleTarget = Weak<SceneObject>(&caption);
        behaviour.TabToggle = toggle;
        behaviour.ActiveImageRt = activeRect;
        behaviour.EndAnchorPosY = -kit::Size::Step * 2;
        behaviour.TabContent = Weak<SceneObject>(&list);
        // The screen finds its tabs and dots by category through these entries; a tab left out
        // here would make SetTab throw.
        view.Categories.push_back({category, Weak<Toggle>(&toggle), Weak<SceneObject>(&dot)});
        (category == AttachmentCategory::Body   ? view.BodyItemsParent
         : category == AttachmentCategory::Head ? view.HatItemsParent
                                                : view.HandItemsParent) = Weak<SceneObject>(&cards);
        // The body tab starts on. It is set without notice, and the list is switched by hand to
        // match, so that building the screen plays no sound and starts no tween.
        toggle.SetIsOnWithoutNotify(category == AttachmentCategory::Body);
        list.SetActive(category == AttachmentCategory::Body);
    }
    // Stays hidden until the entity's open flag shows it.
    root.SetActive(false);
}

// Makes the frame in the rarity's colour and the panel on top of it, and returns the panel. On
// three sides 8 of the frame show; below, faceBottom leaves a wider band for the level. A grid
// card of 216 by 284 with 58 below gets a face of 200 by 218.
SceneObject& ItemCardFace(SceneObject& root, float faceBottom)
{
    auto& rarity = root.Add<EquipmentItemRarityUiView>();
    SceneObject& frame = root.CreateChild("Frame");
    frame.Add<RectTransform>().FillParent();
    rarity.RarityBackgrounds.emplace_back(&Plate(frame, kit::Palette::Info, kit::Size::ButtonCorner));
    SceneObject& face = root.CreateChild("Face");
    auto& faceRect = face.Add<RectTransform>();
    faceRect.FillParent();
    faceRect.SetOffsetMin({8, faceBottom});
    faceRect.SetOffsetMax({-8, -8});
    auto& faceImage = face.Add<UiImage>();
    faceImage.SetRounded(kit::Size::ButtonCorner - 6);
    faceImage.SetTint(kit::Palette::Panel);
    return face;
}

// Adds icon, level and worn mark with the sizes the caller measures out, and puts the view for
// each on root.
void ItemCardMarks(SceneObject& root, SceneObject& face, const ItemCardMeasures& measures)
{
    SceneObject& icon = Placed(face, "Icon", 0.5f, 0.5f, measures.Icon, measures.Icon);
    auto& iconImage = icon.Add<UiImage>();
    iconImage.SetRaycastTarget(false);
    root.Add<EquipmentItemIconUiView>().Icon = iconImage;
    // Hangs on root and not on the face, so it lies in the coloured band below. The grid card's
    // row, 50 high around 29, fills 4 to 54 of the band's 58.
    SceneObject& levelRow =
        Placed(root, "Level", 0.5f, 0.0f, measures.LevelRow.x, measures.LevelRow.y, 0, measures.LevelRowY);
    auto& level = root.Add<EquipmentItemLevelUiView>();
    const float partHeight = measures.LevelRow.y - 4;
    Label(Placed(levelRow, "Caption", 0.0f, 0.5f, measures.LevelPartWidth, partHeight, measures.LevelPartX, 0), "Lv",
          kit::Size::SmallestText, kit::Palette::White);
    level.LevelText =
        Label(Placed(levelRow, "Value", 1.0f, 0.5f, measures.LevelPartWidth, partHeight, -measures.LevelPartX, 0), "1",
              kit::Size::SmallestText, kit::Palette::White);
    const float worn = measures.Worn;
    // Sits 2 in from the face's upper left corner: a mark of 62 has its middle at 33 and -33. The
    // corner of half its width makes it a circle.
    SceneObject& wornMark = Placed(face, "Worn", 0.0f, 1.0f, worn, worn, worn / 2 + 2, -worn / 2 - 2);
    Plate(wornMark, kit::Palette::Go, worn / 2);
    Label(Placed(wornMark, "Mark", 0.5f, 0.5f, worn - 8, worn - 8), "On", kit::Size::SmallestText, kit::Palette::White);
    root.Add<EquipmentItemEquipStateUiView>().EquippedTag = Weak<SceneObject>(&wornMark);
}

// Builds one card of the lists. The size matches the cell that the screen gives its grids, so a
// change to one needs the other.
void BuildEquipmentInventoryGridItemUiView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({216, 284});
    root.Add<UiEntityViewProxy>();
    root.Add<EquipmentItemCardGridView>();
    SceneObject& face = ItemCardFace(root, 58);
    auto& button = face.Add<SimpleButton>();
    face.Add<SimpleButtonDefaultAnimator>();
    // The views sit on root while the button is the face, so a tap on the coloured band under the
    // face is not a tap on the card.
    root.Add<OpenEquipmentItemDetailsButtonUiView>().Button = button;
    ItemCardMarks(
        root, face,
        {.Icon = 180, .LevelRow = {190, 50}, .LevelRowY = 29, .LevelPartWidth = 96, .LevelPartX = 53, .Worn = 62});
    SceneObject& dot = Placed(face, "New", 1.0f, 1.0f, 44, 44, -22, -22);
    Plate(dot, kit::Palette::Warning, 22);
    auto& notification = dot.Add<NotificationView>();
    root.Add<EquipmentItemNotificationUiView>().Notification = notification;
    // Shown at step 0 of the item on this card, where the slot's pointer waits for step 2.
    root.Add<EquipmentItemTutorialStepView>().StepView = StepPointer(root, {0}, 0.5f, 1.0f, 40, -70);
}

// Builds the part of a details panel that describes an item, and returns the body so that the
// caller can add its own buttons underneath. All its views go on root and are filled from that
// root's entity.
SceneObject& BuildItemDetailsBody(SceneObject& root, std::string_view title)
{
    SceneObject& body = kit::UiPopup(root, title);
    SceneObject& top = body.CreateChild("Item");
    top.Add<RectTransform>();
    top.Add<LayoutElement>().PreferredHeight = 320;
    SceneObject& frame = Placed(top, "Frame", 0.5f, 0.5f, 320, 320);
    auto& rarity = root.Add<EquipmentItemRarityUiView>();
    // The frame is 320 and the inner plate 292, which leaves a band of 14 in the rarity's colour.
    rarity.RarityBackgrounds.emplace_back(&Plate(frame, kit::Palette::Info, kit::Size::PanelCorner));
    SceneObject& inner = Placed(frame, "Inner", 0.5f, 0.5f, 292, 292);
    Plate(inner, kit::Palette::Panel, kit::Size::PanelCorner - 8);
    SceneObject& icon = Placed(inner, "Icon", 0.5f, 0.5f, 270, 270);
    auto& iconImage = icon.Add<UiImage>();
    iconImage.SetRaycastTarget(false);
    root.Add<EquipmentItemIconUiView>().Icon = iconImage;
    SceneObject& badge = Placed(frame, "Level", 1.0f, 0.0f, 150, 64, -30, 10);
    Plate(badge, kit::Palette::Ink, 32);
    Label(Placed(badge, "Caption", 0.0f, 0.5f, 80, 56, 44, 0), "Lv", kit::Size::SmallestText, kit::Palette::White);
    auto& level = root.Add<EquipmentItemLevelUiView>();
    level.LevelText =
        Label(Placed(badge, "Value", 1.0f, 0.5f, 70, 56, -40, 0), "1", kit::Size::Text, kit::Palette::White);

    // Title, rarity and boosts are built empty; the views write them once an item's id is there
    // and the panel opens.
    root.Add<EquipmentItemNameUiView>().NameText = kit::Title(body, "");
    Text& rarityText = kit::Paragraph(body, "");
    rarity.RarityText = rarityText;
    // The rarity is written on the panel's own background here, so the name carries the colour
    // itself.
    rarity.ColorCodeText = true;
    SceneObject& boosts = kit::Inset(body, "Boosts");
    auto& boostView = root.Add<EquipmentItemBoostsUiView>();
    boostView.PrimaryBoostText = kit::Paragraph(boosts, "");
    boostView.AdditionalBoostsText = kit::Paragraph(boosts, "");
    return body;
}

void BuildEquipmentItemDetailsUiView(SceneObject& root)
{
    SceneObject& body = BuildItemDetailsBody(root, "Equipment");

    SceneObject& row = kit::Row(body);
    auto& wear = root.Add<WearEquipmentItemButtonUiView>();
    BeveledViewButton& equip = kit::SmallButton(row, "Wear", kit::Tone::Go);
    // Both buttons are built into the row, and WearEquipmentItemButtonUiView shows one of them at
    // a time on opening.
    wear.EquipButton = equip;
    wear.RemoveButton = kit::SmallButton(row, "Take off", kit::Tone::Plain);
    auto& upgrade = root.Add<OpenEquipmentItemUpgradeButtonUiView>();
    upgrade.Button = kit::SmallButton(row, "Upgrade", kit::Tone::Info);
    // The tutorial's arrows, inside the buttons pointing at their words: wear at its first lesson, upgrade at its
    // second.
    auto& wearStep = root.Add<CharacterTutorialStepView>();
    // The arrow is a child of its button, so it moves and hides with it: once the item is worn,
    // the hidden wear button takes its arrow along.
    wearStep.StepView = StepPointer(equip.Object(), {0}, 0.0f, 0.5f, 50, 6);
    wearStep.StepView->Object().SetLocalEulerAngles({0, 0, 90});
    auto& upgradeStep = root.Add<CharacterTutorialStepView>();
    // The same set-up for step 2. Both steps are read from the character feature through
    // CharacterTutorialStepView.
    upgradeStep.StepView = StepPointer(upgrade.Button->Object(), {2}, 0.0f, 0.5f, 50, 6);
    upgradeStep.StepView->Object().SetLocalEulerAngles({0, 0, 90});
}

// Builds the button for the restaurant screen and returns its holder, which the view switches on
// and off as a whole, with badge and tutorial pointer.
SceneObject& BuildCharacterEquipmentOpenButton(SceneObject& parent)
{
    SceneObject& holder = parent.CreateChild("Equipment");
    auto& rect = holder.Add<RectTransform>();
    rect.SetSizeDelta({kit::Size::ButtonHeight, kit::Size::ButtonHeight});
    auto& element = holder.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = kit::Size::ButtonHeight;
    auto& view = holder.Add<CharacterEquipmentOpenButton>();
    BeveledViewButton& button =
        kit::IconButton(holder, "Outfit", "ui/icons/outfit.svg", kit::Tone::Go, kit::Size::ButtonHeight);
    button.Object().Require<RectTransform>().FillParent();
    view.Button = button;
    Text& dot = kit::Badge(holder);
    dot.SetText("!");
    // Put on the badge's plate and not on the text, so that plate and exclamation mark belong to
    // one notification object.
    auto& notification = dot.Object().Parent()->Add<NotificationView>();
    view.NotificationView = notification;
    SceneObject& tutorial = holder.CreateChild("Tutorial");
    tutorial.Add<RectTransform>().FillParent();
    // The tutorial view is a layer of its own filling the button, with the pointer as its child,
    // so it can be switched without touching the button.
    auto& tutorialView = tutorial.Add<CharacterTutorialView>();
    tutorialView.TutorialView = tutorial.Add<TutorialView>();
    Pointer(tutorial, 1.0f, 0.5f, 70, 0).SetLocalEulerAngles({0, 0, -90});
    return holder;
}

void BuildCharacterMigrationPopupUiView(SceneObject& root)
{
    auto& view = root.Add<CharacterMigrationPanelUiView>();
    // The popup is destroyed when it is closed instead of being kept, as its amount is read once,
    // when the view is bound.
    SceneObject& body = kit::UiPopup(root, "Equipment changed", {.DestroyOnClose = true});
    kit::Paragraph(body, "Some of your equipment was retired. You got gems back for it:");
    view.GemText = kit::Figure(body, "", kit::Palette::Gems);
}

} // namespace brindle
