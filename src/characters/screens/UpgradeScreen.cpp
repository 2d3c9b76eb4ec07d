/*
 * Drives the popup that raises one equipment item by salvaging others, the selectable cards in its
 * grid and the button that leads to it, and builds the scene trees of popup and card. Two entities
 * feed the popup: the UI entity holds the previewed level, XP and salvage count, the item's game
 * entity its real level, XP and maximum flag. Their callbacks lead to redraws that read both
 * entities afresh. Taps on upgrade or on a card merely set flags on a UI entity; the salvaging is
 * not done here. The builders must fill the widget fields before Setup runs, since Setup uses the
 * buttons and the toggle unchecked.
 */
#include "characters/screens/UpgradeScreen.h"

#include "characters/equipment/EquipmentExtensions.h"
#include "characters/screens/CharacterScreenParts.h"
#include "characters/screens/EquipmentScreen.h"
#include "characters/upgrades/ItemUpgradesFeature.h"
#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"

#include <cmath>
#include <fmt/format.h>

namespace brindle
{

using namespace CharacterScreenParts;

namespace
{

// The lip under a disabled button's face.
constexpr Color DisabledLip = Color::Hex(0x8F8A9C);

} // namespace

// Resolved anew at each call, so callers must expect null: before a reference has arrived, and
// after StopListening has cleared it.
GameEntity* EquipmentItemUpgradeUiView::Item() const
{
    return _gameEntity.Entity();
}

// Adds each listener to the UI entity and then applies the value already present by hand, so the
// popup is filled even if nothing changes afterwards.
void EquipmentItemUpgradeUiView::Setup()
{
    Object().SetActive(Entity().isOpen());
    if (SceneObject* face = UpgradeButton->Object().Find("Face"))
        _buttonImage = face->Get<UiImage>();
    // The colours the builder gave the button are kept here, because UpdateButton tints over them
    // and needs them to bring the enabled look back.
    if (UiImage* image = _buttonImage.Get())
        _defaultButtonColor = image->Tint();
    if (SceneObject* lip = UpgradeButton->Object().Find("Lip"))
        _lipImage = lip->Get<UiImage>();
    if (UiImage* lip = _lipImage.Get())
        _defaultLipColor = lip->Tint();
    // The click handlers stay on the buttons between bindings, so they are added once; a second
    // Setup would otherwise make one tap act twice. Each checks IsBound, as it may outlast the
    // entity it was made for.
    if (!_wired)
    {
        UpgradeButton->AddClickListener([this] {
            // Only raises the trigger on the UI entity. No level or XP changes at this point; the
            // redraw comes when the entities' values change.
            if (IsBound())
                Entity().isSalvageTrigger(true);
        });
        CloseButton->AddClickListener([this] {
            if (IsBound())
                Entity().isOpen(false);
        });
        _wired = true;
    }
    Entity().AddCharacterEquipmentItemRefListener(Weak<ICharacterEquipmentItemRefListener>(this));
    if (Entity().hasCharacterEquipmentItemRef())
        OnCharacterEquipmentItemRef(Entity(), Entity().characterEquipmentItemRef().Value);
    Entity().AddUiLevelListener(Weak<IUiLevelListener>(this));
    if (Entity().hasLevel())
        UpdateLevelTexts();
    Entity().AddSalvagedXpListener(Weak<ISalvagedXpListener>(this));
    if (Entity().hasSalvagedXp())
        UpdateBars();
    Entity().AddSalvagedItemCountListener(Weak<ISalvagedItemCountListener>(this));
    if (Entity().hasSalvagedItemCount())
        OnSalvagedItemCount(Entity(), Entity().salvagedItemCount().Value);
}

// Takes this view off the item it follows. The listeners must go before the reference is cleared,
// because Item() finds the entity through it. Without an item it does nothing but clear, so it may
// be called twice in a row.
void EquipmentItemUpgradeUiView::StopListening()
{
    if (GameEntity* item = Item())
    {
        if (item->hasGameLevelListener())
            item->RemoveGameLevelListener(*this);
        if (item->hasGameXpListener())
            item->RemoveGameXpListener(*this);
        if (item->hasGameMaxListener())
            item->RemoveGameMaxListener(*this);
    }
    _gameEntity = {};
}

// Moves the popup to another item. The old item is let go first, so its later changes can't redraw
// a popup that shows the new one. Setup calls this too, for a reference that is already there.
void EquipmentItemUpgradeUiView::OnCharacterEquipmentItemRef(UiEntity&, const GameEntityRef& value)
{
    StopListening();
    _gameEntity = value;
    GameEntity* item = Item();
    if (!item)
        return;
    item->AddGameLevelListener(Weak<IGameLevelListener>(this));
    if (item->hasLevel())
        UpdateLevelTexts();
    item->AddGameXpListener(Weak<IGameXpListener>(this));
    if (item->hasXp())
        UpdateBars();
    item->AddGameMaxListener(Weak<IGameMaxListener>(this));
    if (item->isMax())
        OnMax(*item);
}

// Needs the item's level and the previewed level together. Callbacks may come when only one of
// them exists, so it returns quietly and a later call fills the texts.
void EquipmentItemUpgradeUiView::UpdateLevelTexts()
{
    GameEntity* item = Item();
    if (!item || !item->hasLevel() || !Entity().hasLevel())
        return;
    GameContext& game = LinkedContexts().game;
    const Rarity rarity = RarityOf(game, item->characterEquipmentItemId().Value);
    const int l = item->level().Value;
    const int p = Entity().level().Value;
    const std::string digits = HexDigits(DiffColor);
    std::string level = item->isMax() ? std::string("MAX") : fmt::format("Level {}", l);
    // The gain shows only when the preview is above the real level. Item at 3 and preview at 5
    // give "Level 3" followed by a coloured "+2", with " (MAX)" added if the preview reaches the
    // top.
    if (l < p)
        level = fmt::format("{} <color=#{}>+{}{}</color>", level, digits, p - l, Entity().isMax() ? " (MAX)" : "");
    LevelText->SetText(level);
    // The starting cap never earns, at any level: the details say so, and so does its upgrade.
    if (item->characterEquipmentItemId().Value == EquipmentProxyConfig::DefaultPlayerEquipment)
    {
        // Returns before the factors are read, so neither a boost nor a gain is printed; the level
        // text set above stays.
        BoostText->SetText("This item does nothing for your income.");
        return;
    }
    const auto& factors = EquipmentConfigExtensions::Get(game).EquipmentItemProfitBoostLevelData();
    const double f = factors.GetIncreaseFactor(l, rarity);
    std::string boost = WithAmount(StatTypeExtensions::GetGameName(StatType::WorkerItemProfit, false),
                                   CoinExtension::FormatMultiplier(f, MultiplierFormatType::PositivePercentage, 2));
    // The coloured part is the difference between the two levels' factors, not the new total: with
    // 0.2 now and 0.3 at the preview, 0.1 is formatted.
    if (l < p)
        boost += " <color=#" + digits + ">+" +
                 CoinExtension::FormatMultiplier(factors.GetIncreaseFactor(p, rarity) - f,
                                                 MultiplierFormatType::PositivePercentage, 0) +
                 "</color>";
    BoostText->SetText(boost);
}

// Fills two bars from different sources: the current one from the item's XP, the preview one from
// the UI entity's. All four values must be present, as each bar divides XP by what its own level
// requires.
void EquipmentItemUpgradeUiView::UpdateBars()
{
    GameEntity* item = Item();
    if (!item || !item->hasLevel() || !item->hasXp() || !Entity().hasLevel() || !Entity().hasXp())
        return;
    GameContext& game = LinkedContexts().game;
    const Rarity rarity = RarityOf(game, item->characterEquipmentItemId().Value);
    const auto& levels = EquipmentConfigExtensions::Get(game).EquipmentItemLevelXpData();
    const int preview = Entity().level().Value;
    const bool itemMax = item->isMax();
    // Once the preview passes the item's level, the item's XP belongs to a lower level's scale and
    // can't share the bar, so its fill is hidden. At maximum it is the only one shown.
    const bool showCurrent = itemMax || preview == item->level().Value;
    CurrentXpSlider->Object().SetActive(showCurrent);
    const int currentMax = levels.GetRequiredXp(item->level().Value, rarity);
    // A level that requires nothing counts as full, which also avoids dividing by zero. For
    // example, 30 XP of 120 fills 0.25.
    const float current = itemMax ? 1.0f : currentMax > 0 ? float(item->xp().Value) / float(currentMax) : 1.0f;
    kit::SetBarFill(*CurrentXpSlider, current);
    PreviewXpSlider->Object().SetActive(!itemMax);
    const int previewMax = levels.GetRequiredXp(preview, rarity);
    float shown = 1.0f;
    if (!Entity().isMax() && previewMax > 0)
    {
        const float tween = Entity().hasSalvagedXp() ? Entity().salvagedXp().TweenValue : 0.0f;
        // Only the fraction of the tween is added to the whole XP, so the bar glides between
        // points without counting whole ones twice. With XP 12, a tween of 7.25 and 50 required,
        // the fill is 12.25 / 50 = 0.245.
        shown = (float(Entity().xp().Value) + (tween - std::floor(tween))) / float(previewMax);
    }
    kit::SetBarFill(*PreviewXpSlider, shown);
    if (Text* text = XpText.Get())
        text->SetText(itemMax || Entity().isMax()
                          ? std::string("MAX")
                          : fmt::format("{} / {}", Entity().xp().Value, std::max(previewMax, 0)));
}

// Chooses between two looks, and sets label, face, lip and interactivity in both, so neither
// leaves traces of the other. A missing count is taken as 0 and a missing item as not at maximum.
void EquipmentItemUpgradeUiView::UpdateButton()
{
    GameEntity* item = Item();
    const bool itemMax = item && item->isMax();
    const int count = Entity().hasSalvagedItemCount() ? Entity().salvagedItemCount().Value : 0;
    UiImage* image = _buttonImage.Get();
    // Being at maximum wins over any selection: with three items chosen the button still reads
    // "MAX" and takes no taps.
    if (count <= 0 || itemMax)
    {
        UpgradeLabel->SetText(itemMax ? "MAX" : "Upgrade");
        kit::SetTextColour(*UpgradeLabel, Color{1.0f, 1.0f, 1.0f, 1.0f});
        if (image)
            image->SetTint(kit::Palette::Disabled);
        if (UiImage* lip = _lipImage.Get())
            lip->SetTint(DisabledLip);
        UpgradeButton->SetInteractable(false);
        return;
    }
    UpgradeLabel->SetText("Upgrade");
    kit::SetTextColour(*UpgradeLabel, _defaultColor);
    if (image)
        image->SetTint(_defaultButtonColor);
    if (UiImage* lip = _lipImage.Get())
        lip->SetTint(_defaultLipColor);
    UpgradeButton->SetInteractable(true);
}

// The previewed level changed. The overload below has the same name but is told apart by its
// entity type and hears the item's real level.
void EquipmentItemUpgradeUiView::OnLevel(UiEntity&, int)
{
    UpdateLevelTexts();
}

void EquipmentItemUpgradeUiView::OnLevel(GameEntity&, int)
{
    UpdateLevelTexts();
}

// The arguments are ignored, because UpdateBars reads XP, level and tween from the entity
// together.
void EquipmentItemUpgradeUiView::OnSalvagedXp(UiEntity&, float, int)
{
    UpdateBars();
}

void EquipmentItemUpgradeUiView::OnXp(GameEntity&, int)
{
    UpdateBars();
}

void EquipmentItemUpgradeUiView::OnSalvagedItemCount(UiEntity&, int value)
{
    SalvagedItemsText->SetText(value != 0 ? fmt::format("{} items will be salvaged.", value)
                                          : std::string("Select items to salvage."));
    // UpdateButton reads the count from the entity rather than from the value passed in, so the
    // entity must already hold the new count here.
    UpdateButton();
}

// The maximum flag changes the wording, the choice of bars and the button at once, so all three
// are redrawn. Also called by hand for an item that is at maximum when it is assigned.
void EquipmentItemUpgradeUiView::OnMax(GameEntity&)
{
    UpdateLevelTexts();
    UpdateBars();
    UpdateButton();
}

void EquipmentItemUpgradeUiView::Cleanup()
{
    // The item isn't owned by this popup and may live on, so this view's listeners are taken off
    // it before the base class cleans up.
    StopListening();
    UiEntityView::Cleanup();
}

void EquipmentItemSelectionUiView::Setup()
{
    if (!_wired)
    {
        SelectToggle->OnValueChanged.push_back([this](bool on) {
            // The handler writes the flag and plays the sound; the shade and the checkmark follow
            // from the selected listeners, so a selection changed elsewhere is drawn the same way.
            if (!IsBound())
                return;
            Entity().isSelected(on);
            Contexts& contexts = LinkedContexts();
            on ? AudioHelper::ButtonDown(contexts) : AudioHelper::ButtonUp(contexts);
        });
        _wired = true;
    }
    Entity().AddUiSelectedListener(Weak<IUiSelectedListener>(this));
    Entity().AddUiSelectedRemovedListener(Weak<IUiSelectedRemovedListener>(this));
    const GameEntity* item =
        Entity().hasCharacterEquipmentItemRef() ? Entity().characterEquipmentItemRef().Value.Entity() : nullptr;
    // Must be known before Show runs, which picks the shade by it. It is read once per binding,
    // and a card without an item counts as not worn.
    _worn = item && item->isEquipped();
    SelectToggle->Interactable = !_worn;
    // Set without notifying, or merely binding a card would write the flag back and play a button
    // sound.
    SelectToggle->SetIsOnWithoutNotify(Entity().isSelected());
    Show(Entity().isSelected(), false);
}

// Moves shade and checkmark to the state asked for, over 0.2 seconds or at once when not animated.
// The running tween is killed first, so that quick taps don't leave two of them pulling the same
// overlay in opposite directions.
void EquipmentItemSelectionUiView::Show(bool selected, bool animated)
{
    _tween.Kill();
    Tweens& tweens = Engine().Tweens();
    _tween = tweens.Sequence();
    _tween.SetOwner(Object());
    // A worn item, which cannot be chosen, stays shaded.
    _tween.Join(tweens.Fade(*Overlay, selected ? 0.8f : _worn ? 0.35f : 0.0f, 0.2f));
    _tween.Join(tweens.Scale(*Checkmark, Vector3{selected ? 1.0f : 0.0f}, 0.2f));
    if (!animated)
        _tween.Complete();
}

void EquipmentItemSelectionUiView::OnSelected(UiEntity&)
{
    Show(true, true);
}

void EquipmentItemSelectionUiView::OnSelectedRemoved(UiEntity&)
{
    Show(false, true);
}

void EquipmentItemSelectionUiView::Cleanup()
{
    // Without notifying, as the handler could otherwise clear the selection on an entity that is
    // still bound.
    SelectToggle->SetIsOnWithoutNotify(false);
    // Cleared before Show, which would otherwise leave the overlay at the worn shade of 0.35
    // instead of fading it to 0 for the next item.
    _worn = false;
    Show(false, true);
    UiEntityView::Cleanup();
}

void OpenEquipmentItemUpgradeButtonUiView::Setup()
{
    if (_wired)
        return;
    _wired = true;
    Button->AddClickListener([this] {
        if (!IsBound() || !Entity().hasCharacterEquipmentItemRef())
            return;
        if (GameEntity* item = Entity().characterEquipmentItemRef().Value.Entity())
        {
            // Item and contexts are fetched before the details are closed, so opening the upgrade
            // screen no longer needs this view's entity.
            Contexts& contexts = LinkedContexts();
            // The details make way for the upgrade screen.
            Entity().isOpen(false);
            UiContextExtensions::OpenEquipmentItemUpgradeUiView(contexts.ui, contexts.game, *item);
        }
    });
}

void BuildEquipmentItemUpgradeUiView(SceneObject& root)
{
    auto& view = root.Add<EquipmentItemUpgradeUiView>();
    SceneObject& body = kit::UiPopup(root, "Upgrade");
    view.DiffColor = kit::Palette::Go;
    view.CloseButton = kit::PopupCloseButton(root);

    SceneObject& top = body.CreateChild("Item");
    top.Add<RectTransform>();
    top.Add<LayoutElement>().PreferredHeight = 240;
    SceneObject& frame = Placed(top, "Frame", 0.0f, 0.5f, 240, 240, 120, 0);
    auto& rarity = root.Add<EquipmentItemRarityUiView>();
    rarity.RarityBackgrounds.emplace_back(&Plate(frame, kit::Palette::Info, kit::Size::ButtonCorner + 8));
    // 216 inside 240 leaves a rim of 12 on each side, where the rarity's colour shows.
    SceneObject& inner = Placed(frame, "Inner", 0.5f, 0.5f, 216, 216);
    Plate(inner, kit::Palette::Panel, kit::Size::ButtonCorner);
    SceneObject& icon = Placed(inner, "Icon", 0.5f, 0.5f, 200, 200);
    auto& iconImage = icon.Add<UiImage>();
    iconImage.SetRaycastTarget(false);
    root.Add<EquipmentItemIconUiView>().Icon = iconImage;
    SceneObject& texts = top.CreateChild("Texts");
    auto& textsRect = texts.Add<RectTransform>();
    textsRect.FillParent();
    // Clears the 240 wide frame and leaves 24 between it and the texts.
    textsRect.SetOffsetMin({264, 0});
    auto& textColumn = texts.Add<ColumnLayout>();
    textColumn.Spacing = kit::Size::Step;
    textColumn.ChildAlignment = {0.0f, 0.5f};
    textColumn.ControlChildWidth = textColumn.ControlChildHeight = textColumn.ExpandChildWidth = true;
    Text& name = kit::Heading(texts, "");
    name.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    root.Add<EquipmentItemNameUiView>().NameText = name;
    view.LevelText = kit::Paragraph(texts, "");
    view.LevelText->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    view.BoostText = kit::Paragraph(texts, "");
    view.BoostText->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);

    // The experience: the preview's bar behind the item's own.
    SceneObject& bars = body.CreateChild("Experience");
    bars.Add<RectTransform>();
    bars.Add<LayoutElement>().PreferredHeight = kit::Size::BarHeight;
    UiImage& preview = kit::Bar(bars, kit::Tone::Cash);
    // The bar handed back is the fill; its parent is the track, and that is what must be
    // stretched. Both tracks cover the same area, so the two fills line up.
    preview.Object().Parent()->Require<RectTransform>().FillParent();
    view.PreviewXpSlider = preview;
    UiImage& current = kit::Bar(bars, kit::Tone::Go);
    current.Object().Parent()->Require<RectTransform>().FillParent();
    // Only its fill: the preview's shows through where it would reach.
    if (UiImage* track = current.Object().Parent()->Get<UiImage>())
        track->SetAlpha(0.0f);
    view.CurrentXpSlider = current;
    // Made after both bars so that the figures are drawn over them.
    SceneObject& xp = bars.CreateChild("Value");
    xp.Add<RectTransform>().FillParent();
    view.XpText = Label(xp, "", kit::Size::SmallestText, kit::Palette::Ink);

    view.SalvagedItemsText = kit::Paragraph(body, "Select items to salvage.");
    SceneObject& viewport = body.CreateChild("Salvage");
    viewport.Add<RectTransform>();
    viewport.Add<LayoutElement>().PreferredHeight = 640;
    Plate(viewport, kit::Palette::Inset, kit::Size::ButtonCorner);
    viewport.Add<RectMask>();
    SceneObject& content = viewport.CreateChild("Content");
    auto& contentRect = content.Add<RectTransform>();
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays in place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    // Exactly as wide as the window it scrolls in.
    contentRect.SetSizeDelta({0, contentRect.SizeDelta().y});
    auto& grid = content.Add<GridLayout>();
    grid.Padding = {kit::Size::Step, kit::Size::Step, kit::Size::Step, kit::Size::Step};
    // Four across inside the inset's 816: 4 × 180 + 3 × 24 between them + 2 × 12 at the sides.
    grid.CellSize = {180, 238};
    grid.Spacing = kit::Size::Step * 2;
    grid.RowSpacing = kit::Size::Step * 2;
    grid.Columns = 4;
    grid.ChildAlignment = {0.5f, 1.0f};
    // The height follows the rows, which gives the scroll its range. Nine cards make three rows: 3
    // × 238 + 2 × 24 + 2 × 12 = 786, more than the window's 640; two rows take 524 and fit.
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = viewport.Add<ScrollView>();
    scroll.Content = contentRect;
    scroll.Vertical = true;
    scroll.Horizontal = false;
    view.ItemsParent = Weak<SceneObject>(&content);

    SceneObject& row = kit::Row(body);
    BeveledViewButton& upgrade = kit::Button(row, "Upgrade", kit::Tone::Go);
    view.UpgradeButton = upgrade;
    // Found by its path inside the button, so the names must match those kit::Button gives.
    // UpdateButton writes "MAX" or "Upgrade" here.
    view.UpgradeLabel = upgrade.Object().Find("Face/Label")->Get<Text>();
}

void BuildEquipmentSalvageGridItemUiView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    // The same size as the grid's cells in the popup; change both together, or the four columns no
    // longer add up.
    rect.SetSizeDelta({180, 238});
    root.Add<UiEntityViewProxy>();
    SceneObject& face = ItemCardFace(root, 52);
    auto& selection = root.Add<EquipmentItemSelectionUiView>();
    selection.SelectToggle = face.Add<Toggle>();
    ItemCardMarks(
        root, face,
        {.Icon = 150, .LevelRow = {164, 46}, .LevelRowY = 26, .LevelPartWidth = 80, .LevelPartX = 42, .Worn = 60});
    // Overlay and checkmark are made after the face and its marks, so they lie above them.
    SceneObject& overlay = root.CreateChild("Overlay");
    overlay.Add<RectTransform>().FillParent();
    UiImage& overlayImage = Plate(overlay, kit::Palette::Ink, kit::Size::ButtonCorner);
    // Starts clear, and the checkmark below at scale 0: the same state Show gives a card that is
    // neither selected nor worn.
    overlayImage.SetAlpha(0.0f);
    selection.Overlay = overlayImage;
    SceneObject& check = Placed(root, "Check", 0.5f, 0.5f, 110, 110, 0, 20);
    kit::Icon(check, GameAssets::Of(root.Engine()).Sprite("ui/icons/tick.svg"), 110);
    check.SetLocalScale(Vector3{0.0f});
    selection.Checkmark = Weak<SceneObject>(&check);
}

} // namespace brindle
