/*
 * Drives the screens for hiring a temporary helper: a bubble, a list of candidates, a candidate's
 * details and a popup of idle invitations. The builders at the end lay out scene objects and put
 * weak references to them into the views; the templates are registered by name. The open functions
 * find or create a UI entity, write its data and then set it open, which makes the views fill
 * themselves. The bubble, list and details listen to one shared feature entity, whose applied,
 * disabled, locked and hidden flags decide what is shown. They let go of it when they are cleaned
 * up.
 */
#include "characters/screens/InviteScreens.h"

#include "characters/CharacterUi.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/invite/CharacterInviteFeature.h"
#include "characters/rig/CharacterTemplates.h"
#include "characters/screens/CharacterScreenParts.h"
#include "characters/screens/EquipmentScreen.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/SimpleButtonDefaultAnimator.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/popups/PopupView.h"
#include "framework/time/TimeExtensions.h"
#include "framework/ui/StringExtensions.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/UniqueIndices.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/CharacterInviteConfig.h"
#include "model/config/equipment/EquipmentItemLevelXpData.h"
#include "model/config/equipment/EquipmentItemsData.h"
#include "model/views/ModelLibrary.h"

#include <algorithm>
#include <map>

namespace brindle
{

using namespace CharacterScreenParts;
namespace Invite = _Invite::GameContextExtensions;

namespace
{

constexpr float BubbleSize = kit::Size::ButtonHeight * 1.2f;
// Used both for the row's own size and for the height it asks of the list, so the two cannot drift
// apart.
constexpr float EntryHeight = 216.0f;

// Treats a destroyed entity like a missing one, so callers have a single null test to make. The
// result is meant for immediate use; views that keep the feature hold it through a GameEntityRef.
GameEntity* FeatureOf(GameContext& game)
{
    GameEntity* feature = game.inviteCharacterFeatureEntity();
    return feature && !feature->isDestroyed() ? feature : nullptr;
}

// The character of the helper at work, when one is.
const InviteCharacter* WorkingCharacter(GameContext& game)
{
    // The first living match wins. The pointer leads into that entity's component, so it must be
    // used at once and not stored.
    for (GameEntity& helper : game.GetGroup(GameMatcher::InviteCharacter()))
        if (!helper.isDestroyed())
            return &helper.inviteCharacter().Value;
    return nullptr;
}

// A character's items by the category they are worn in; the first of a category counts.
std::map<AttachmentCategory, const InviteCharacterEquipmentData*> ItemsByCategory(const InviteCharacter& character)
{
    std::map<AttachmentCategory, const InviteCharacterEquipmentData*> items;
    // emplace leaves an existing key alone, which is what makes the first item count: with two
    // Head items, the second is dropped. The map points into character.Equipment and must not
    // outlive the character.
    for (const InviteCharacterEquipmentData& item : character.Equipment)
        items.emplace(CategoryOf(item.Id), &item);
    return items;
}

// Shared by the bubble, the list and the details, so that the same number of seconds reads alike
// on all three.
std::string Countdown(std::int64_t seconds)
{
    return TimeExtensions::Format(Dates::FromSeconds(double(seconds)), 2);
}

void ClearRows(SceneObject& parent)
{
    // Walking the children while destroying them relies on Destroy being deferred. If it took
    // effect at once, the list would change under the loop.
    for (SceneObject* row : parent.Children())
    {
        // Out of the layout at once; the object itself goes at the end of the frame.
        row->SetActive(false);
        row->Destroy();
    }
}

// Reuses a LayoutElement that is already there, because objects made by the kit may carry one; a
// bare object gets a new one.
void PreferHeight(SceneObject& object, float height)
{
    auto* element = object.Get<LayoutElement>();
    (element ? *element : object.Add<LayoutElement>()).PreferredHeight = height;
}

// The GameAssets service stands for the ability to draw item and character pictures. Without it
// the views still fill in names, levels and rarity colours, and leave the pictures out.
bool HasGpuAssets(Engine& engine)
{
    return engine.Find<GameAssets>() != nullptr;
}

// The views go through this and not straight to Portrait, which renders on a cache miss. The
// result may be null, and is then handed to SetSprite as it is.
std::shared_ptr<Sprite> PortraitOrNothing(Engine& engine, GameContext& game, const InviteCharacter& character)
{
    return HasGpuAssets(engine) ? InviteScreenParts::Portrait(engine, game, character) : nullptr;
}

// A round frame with the portrait inside it.
UiImage& PortraitFrame(SceneObject& parent, std::string_view name, float anchorX, float anchorY, float size, float x,
                       float y)
{
    // Three nested shapes, each sized from the outer one. A size of 160 gives a plate of radius
    // 80, an inner plate of 148 with radius 74, and a picture of 140: a rim of 6 and then a gap of
    // 4 on every side.
    SceneObject& frame = Placed(parent, name, anchorX, anchorY, size, size, x, y);
    Plate(frame, kit::Palette::Ink, size * 0.5f);
    SceneObject& inner = Placed(frame, "Face", 0.5f, 0.5f, size - 12, size - 12);
    Plate(inner, kit::Palette::Inset, (size - 12) * 0.5f);
    SceneObject& picture = Placed(inner, "Portrait", 0.5f, 0.5f, size - 20, size - 20);
    auto& image = picture.Add<UiImage>();
    // The picture must not catch taps, since it can lie on top of a button, as an icon does in the
    // slots.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

// A small square for one of a candidate's items: the frame in the rarity's colour, the item's picture in it.
EquippedItemIconBehaviour& ItemFrame(SceneObject& parent, AttachmentCategory category, float size, UiImage*& picture)
{
    // The child names matter here: CharacterInviteEntryUiView::Init finds the picture again by the
    // path "Face/Icon", so renaming either object breaks it. A size of 80 gives a face of 68 and
    // an icon of 64, which leaves 6 of the outline showing on each side.
    SceneObject& object = parent.CreateChild("Item " + std::string(EquipmentTypes::Name(category)));
    object.Add<RectTransform>().SetSizeDelta({size, size});
    auto& element = object.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    auto& frame = object.Add<EquippedItemIconBehaviour>();
    frame.OutlineDefaultColor = kit::Palette::Disabled;
    SceneObject& outline = object.CreateChild("Outline");
    outline.Add<RectTransform>().FillParent();
    // The plate goes into RarityImages so that SetRarity can recolour it later. Until then it has
    // the default colour.
    frame.RarityImages.emplace_back(&Plate(outline, frame.OutlineDefaultColor, kit::Size::ButtonCorner * 0.5f));
    SceneObject& face = Placed(object, "Face", 0.5f, 0.5f, size - 12, size - 12);
    Plate(face, kit::Palette::Panel, kit::Size::ButtonCorner * 0.5f - 4);
    SceneObject& icon = Placed(face, "Icon", 0.5f, 0.5f, size - 16, size - 16);
    picture = &icon.Add<UiImage>();
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    return frame;
}

// A slot of the details: the item's picture in a frame of its rarity, its level in the corner; a tap shows the item.
EquippedItemSlotBehaviour& DetailsSlot(SceneObject& parent, AttachmentCategory category)
{
    // The face is 20 smaller than the slot, so 10 of the rarity outline shows on each side. The
    // face and not the whole slot is the button.
    constexpr float size = 180.0f;
    SceneObject& object = parent.CreateChild("Slot " + std::string(EquipmentTypes::Name(category)));
    object.Add<RectTransform>().SetSizeDelta({size, size});
    auto& element = object.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    auto& slot = object.Add<EquippedItemSlotBehaviour>();
    slot.OutlineDefaultColor = kit::LipColor(kit::Tone::Plain);
    SceneObject& outline = object.CreateChild("Outline");
    outline.Add<RectTransform>().FillParent();
    slot.RarityImages.emplace_back(&Plate(outline, slot.OutlineDefaultColor, kit::Size::ButtonCorner));
    SceneObject& face = Placed(object, "Face", 0.5f, 0.5f, size - 20, size - 20);
    face.Add<UiImage>().SetRounded(kit::Size::ButtonCorner - 6);
    face.Get<UiImage>()->SetTint(kit::Palette::Panel);
    slot.Button = face.Add<SimpleButton>();
    face.Add<SimpleButtonDefaultAnimator>();
    SceneObject& empty = Placed(face, "Empty", 0.5f, 0.5f, 150, 60);
    auto& emptyMark = empty.Add<UiImage>();
    // The image itself is fully transparent; what the player sees in an empty slot is the
    // category's name placed inside it.
    emptyMark.SetTint(kit::Palette::Panel.WithAlpha(0.0f));
    emptyMark.SetRaycastTarget(false);
    Label(Placed(empty, "Label", 0.5f, 0.5f, 150, 60), EquipmentTypes::Name(category), kit::Size::SmallestText,
          kit::Palette::Disabled);
    slot.EmptyIcon = emptyMark;
    SceneObject& icon = Placed(face, "Icon", 0.5f, 0.5f, 148, 148);
    slot.Icon = icon.Add<UiImage>();
    slot.Icon->SetRaycastTarget(false);
    // Placed on the slot and not on the face, so it can sit at the slot's lower right corner. A
    // plate 64 wide with radius 32 is a full circle.
    SceneObject& badge = Placed(object, "Level", 1.0f, 0.0f, 64, 64, -8, 8);
    Plate(badge, kit::Palette::Ink, 32);
    slot.LevelText =
        Label(Placed(badge, "Value", 0.5f, 0.5f, 56, 56), "1", kit::Size::SmallestText, kit::Palette::White);
    slot.LevelBadge = Weak<SceneObject>(&badge);
    return slot;
}

} // namespace

// An empty rarity puts the default colour back, which is how callers reset a frame before they
// fill it. The images are held weakly, so one that has been destroyed is skipped.
void EquippedItemIconBehaviour::SetRarity(GameContext& game, std::optional<Rarity> rarity)
{
    const Color color = rarity ? RarityColor(game, *rarity) : OutlineDefaultColor;
    for (auto& image : RarityImages)
        if (UiImage* i = image.Get())
            i->SetTint(color);
}

// Looks up the character's Id first and renders only on a miss. The Id alone is the key: two
// characters with the same Id but other equipment would get the picture that was rendered first.
std::shared_ptr<Sprite> InviteScreenParts::Portrait(Engine& engine, GameContext& game, const InviteCharacter& character)
{
    // Rendered pictures by character, kept for the engine's life: a candidate's look never changes.
    struct PortraitCache final : IEngineService
    {
        std::map<int, std::shared_ptr<Sprite>> Portraits;
    };
    // The cache is a service of the engine, so it is created on the first portrait and each engine
    // has its own sprites.
    auto* cache = engine.Find<PortraitCache>();
    if (!cache)
        cache = &engine.Install<PortraitCache>(std::make_unique<PortraitCache>());
    if (auto found = cache->Portraits.find(character.Id); found != cache->Portraits.end())
        return found->second;

    // The helpers' base look, each item put on its bone over it, as the helper wears them at work.
    const CharacterEquipmentSettings& defaults =
        EquipmentConfigExtensions::Get(game).CharacterInviteConfig().InviteCharacterDefaults;
    // One id for each bone, beginning with the defaults. An item then overwrites the entry of its
    // own bone: a hat takes the place of HatId and leaves the default head and hair as they are.
    std::map<AttachmentBone, std::string> worn{
        {AttachmentBone::Body, defaults.BodyId}, {AttachmentBone::Head, defaults.HeadId},
        {AttachmentBone::Hair, defaults.HairId}, {AttachmentBone::Hat, defaults.HatId},
        {AttachmentBone::Hand, defaults.HandId}, {AttachmentBone::Tool, defaults.ToolId}};
    // Collected from all the items before any piece is placed, so an item can hide a default piece
    // as well as a bone that another item uses.
    std::vector<AttachmentBone> hidden;
    for (const InviteCharacterEquipmentData& item : character.Equipment)
    {
        const EquipmentItemConfig& config = EquipmentConfigExtensions::GetItemConfig(item.Id);
        worn[config.AttachmentBone] = item.Id;
        hidden.insert(hidden.end(), config.HideAttachments.begin(), config.HideAttachments.end());
    }
    ModelLibrary& models = ModelLibrary::Of(engine);
    std::vector<std::pair<const Model*, Vector3>> pieces;
    for (const auto& [bone, id] : worn)
    {
        // An empty id means that the bone carries nothing. It has to be skipped before the config
        // lookup below, which needs a real item id.
        if (id.empty() || std::find(hidden.begin(), hidden.end(), bone) != hidden.end())
            continue;
        const Model& model = models.Get(EquipmentConfigExtensions::GetItemConfig(id).ViewTemplate.Name);
        // Head, hair and hat share one anchor. The hand model is placed twice and the tool goes to
        // the right hand, so six filled bones with none hidden give seven pieces.
        switch (bone)
        {
        case AttachmentBone::Body: pieces.emplace_back(&model, Vector3{0.0f}); break;
        case AttachmentBone::Head:
        case AttachmentBone::Hair:
        case AttachmentBone::Hat: pieces.emplace_back(&model, CharacterBones::HeadAt); break;
        case AttachmentBone::Hand:
            pieces.emplace_back(&model, CharacterBones::LeftHandAt);
            pieces.emplace_back(&model, CharacterBones::RightHandAt);
            break;
        case AttachmentBone::Tool: pieces.emplace_back(&model, CharacterBones::RightHandAt); break;
        }
    }
    const Model look = Model::Combine("portrait:" + std::to_string(character.Id), pieces);
    IconStyle style;
    style.Tilt = -80.0f;
    style.Turn = 200.0f;
    style.Margin = 0.06f;
    // The colours come from the invite defaults and not from the character, so candidates share
    // skin, hair and clothing colours and differ by the items they wear.
    style.Properties.SetColor("_SkinColor", defaults.SkinColor);
    style.Properties.SetColor("_HairColor", defaults.HairColor);
    style.Properties.SetColor("_ClothingColor", defaults.BodyColor);
    auto sprite = Sprite::FromTexture(Graphics::Of(engine).RenderIcon(look, 256, models.Character(), style));
    // Stored only after rendering has succeeded; later calls for this Id return at the top of the
    // function.
    cache->Portraits.emplace(character.Id, sprite);
    return sprite;
}

// Can run more than once for the same view. The click listeners are added on the first run alone,
// since a second set would open a screen twice for one tap, while the binding to the feature is
// renewed each time.
void CharacterInviteBubbleView::Setup(Contexts& contexts, GameEntity& parent)
{
    EntityChildView::Setup(contexts, parent);
    if (!_wired)
    {
        ActiveButton->AddClickListener([this] { OpenActive(); });
        DisabledButton->AddClickListener([this] {
            // While the feature rests, a tap still opens the list, which then shows its cooldown
            // panel in place of the candidates.
            if (_contexts)
                UiContextExtensions::OpenCharacterInviteView(_contexts->ui);
        });
        _wired = true;
    }
    Bind();
}

void CharacterInviteBubbleView::OnUpdate()
{
    // The feature's entity is made for each restaurant visit, in the entry frame, maybe after this view: the bubble
    // takes it up once it is there.
    GameEntity* bound = _feature.Entity();
    // With a living feature bound, the test stops before FeatureOf. Without one, Bind waits until
    // there is something to bind to; otherwise it would release and refresh on every frame.
    if (_contexts && (!bound || bound->isDestroyed()) && FeatureOf(_contexts->game))
        Bind();
}

// Releases first, so that binding again neither registers a listener twice nor leaves one on the
// old entity. Without a feature it still ends in Refresh, which hides the content.
void CharacterInviteBubbleView::Bind()
{
    Release();
    if (GameEntity* feature = _contexts ? FeatureOf(_contexts->game) : nullptr)
    {
        // Kept before the listeners are added, because Release finds the entity to remove them
        // from through this reference.
        _feature = GameEntityRef(*feature);
        feature->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
        feature->AddApplyListener(Weak<IApplyListener>(this));
        feature->AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
        feature->AddDisabledListener(Weak<IDisabledListener>(this));
        feature->AddDisabledRemovedListener(Weak<IDisabledRemovedListener>(this));
        feature->AddLockedListener(Weak<ILockedListener>(this));
        feature->AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
        feature->AddHiddenListener(Weak<IHiddenListener>(this));
        feature->AddHiddenRemovedListener(Weak<IHiddenRemovedListener>(this));
        Notification->Setup(*feature);
        // The listener reports later changes, so a time that is already running is applied by
        // hand. This has to come before Refresh, which keeps the timer hidden while its text is
        // empty.
        if (feature->hasRemainingSeconds())
            OnRemainingSeconds(*feature, feature->remainingSeconds().Value);
    }
    Refresh();
}

// Opens the details of the helper at work, or the list. The list is also the fallback when the
// feature is applied but no living helper entity is found.
void CharacterInviteBubbleView::OpenActive()
{
    if (!_contexts)
        return;
    GameEntity* feature = _feature.Entity();
    if (feature && feature->isApply())
        if (const InviteCharacter* character = WorkingCharacter(_contexts->game))
        {
            UiContextExtensions::OpenInviteCharacterDetailsView(_contexts->ui, *character);
            return;
        }
    UiContextExtensions::OpenCharacterInviteView(_contexts->ui);
}

// Derives the whole look from the feature's flags, so it can be called after any change. No
// feature, a locked one and a hidden one all end the same way, with the content switched off.
void CharacterInviteBubbleView::Refresh()
{
    GameEntity* feature = _feature.Entity();
    if (!feature || feature->isDestroyed() || feature->isLocked() || feature->isHidden())
    {
        Content->SetActive(false);
        return;
    }
    Content->SetActive(true);
    const bool disabled = feature->isDisabled();
    const bool working = feature->isApply();
    // Disabled is decided first: if the feature were disabled and applied together, the resting
    // button would show and the helper's face would stay hidden along with the active one.
    ActiveParent->SetActive(!disabled);
    DisabledParent->SetActive(disabled);
    DefaultIcon->Object().SetActive(!working);
    // The icon sits inside the round "Helper" plate, so the parent is switched; switching the icon
    // alone would leave an empty disc on the button.
    CharacterIcon->Object().Parent()->SetActive(working);
    if (working && _contexts)
        if (const InviteCharacter* character = WorkingCharacter(_contexts->game))
            CharacterIcon->SetSprite(PortraitOrNothing(Engine(), _contexts->game, *character));
    // The text test keeps an empty pill from showing when a flag changes before the first
    // remaining time has arrived.
    Timer->Object().SetActive((disabled || working) && !Timer->Value().empty());
}

// The text is written even while the timer is hidden, so the right time is there as soon as
// Refresh shows it.
void CharacterInviteBubbleView::OnRemainingSeconds(GameEntity& feature, std::int64_t value)
{
    Timer->SetText(StringExtensions::Colorize(Countdown(value), TimerColor));
    Timer->Object().SetActive(feature.isDisabled() || feature.isApply());
}

// Undoes Bind: the nine listeners added there are taken off here, and one added there needs its
// counterpart here. The has checks cover an entity that no longer carries a given listener list.
void CharacterInviteBubbleView::Release()
{
    if (GameEntity* feature = _feature.Entity())
    {
        if (feature->hasRemainingSecondsListener())
            feature->RemoveRemainingSecondsListener(*this);
        if (feature->hasApplyListener())
            feature->RemoveApplyListener(*this);
        if (feature->hasApplyRemovedListener())
            feature->RemoveApplyRemovedListener(*this);
        if (feature->hasDisabledListener())
            feature->RemoveDisabledListener(*this);
        if (feature->hasDisabledRemovedListener())
            feature->RemoveDisabledRemovedListener(*this);
        if (feature->hasLockedListener())
            feature->RemoveLockedListener(*this);
        if (feature->hasLockedRemovedListener())
            feature->RemoveLockedRemovedListener(*this);
        if (feature->hasHiddenListener())
            feature->RemoveHiddenListener(*this);
        if (feature->hasHiddenRemovedListener())
            feature->RemoveHiddenRemovedListener(*this);
    }
    // With the reference emptied, a second Release skips the listeners and merely cleans up the
    // notification again. That is what happens when Bind calls this before anything has been
    // bound.
    _feature = {};
    Notification->Cleanup();
}

void CharacterInviteBubbleView::OnDestroyed(GameEntity& entity)
{
    // Done before the base class handles the destruction, while the view's own references can
    // still be used.
    Release();
    EntityChildView::OnDestroyed(entity);
}

// Meant to run once on a freshly made row: the click listener is added without removing earlier
// ones. The list satisfies this by making new rows each time it opens.
void CharacterInviteEntryUiView::Init(GameContext& game, const InviteCharacter& character,
                                      std::function<void()> onClick)
{
    Name->SetText(character.Name);
    Icon->SetSprite(PortraitOrNothing(Engine(), game, character));
    Button->AddClickListener(std::move(onClick));
    const auto items = ItemsByCategory(character);
    for (ItemSlot& slot : ItemSlots)
    {
        // The default colour comes first and stays for a slot without an item. A helper with Head
        // and Hand items, for example, keeps a grey Body frame whose picture is disabled.
        slot.Slot->SetRarity(game, std::nullopt);
        auto found = items.find(slot.Category);
        UiImage* picture = slot.Slot->Object().Find("Face/Icon")->Get<UiImage>();
        picture->SetEnabled(found != items.end());
        if (found == items.end())
            continue;
        slot.Slot->SetRarity(game, RarityOf(game, found->second->Id));
        if (HasGpuAssets(Engine()))
            picture->SetSprite(ItemIcon(Engine(), found->second->Id));
    }
}

// Listens for later openings and also handles an entity that is open already, for which no further
// open event would come. The feature is looked up here once and used through the reference
// afterwards.
void CharacterInviteListUiView::Setup()
{
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    if (GameEntity* feature = FeatureOf(LinkedContexts().game))
    {
        _feature = GameEntityRef(*feature);
        feature->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
        feature->AddDisabledRemovedListener(Weak<IDisabledRemovedListener>(this));
        if (feature->hasRemainingSeconds())
            OnRemainingSeconds(*feature, feature->remainingSeconds().Value);
    }
    if (Entity().isOpen())
        OnOpen(Entity());
}

// A missing feature counts as not disabled, so the scroll area shows, though without rows.
void CharacterInviteListUiView::Refresh()
{
    GameEntity* feature = _feature.Entity();
    const bool disabled = feature && feature->isDisabled();
    DisabledParent->SetActive(disabled);
    ScrollParent->SetActive(!disabled);
}

void CharacterInviteListUiView::OnOpen(UiEntity&)
{
    Refresh();
    // Rows are rebuilt on every opening. Without clearing, opening the list a second time would
    // show each candidate twice.
    ClearRows(*EntryParent);
    GameEntity* feature = _feature.Entity();
    if (!feature || !feature->hasInviteCharacters())
        return;
    Contexts& contexts = LinkedContexts();
    for (const InviteCharacter& character : feature->inviteCharacters().Value)
    {
        SceneObject& row =
            UiEntityExtensions::InstantiateTemplate(contexts, Template("CharacterInviteViewEntry"), EntryParent.Get());
        // The character is captured by value because the feature's list may change while the row
        // is on screen. IsBound is tested since the click may come after the view was cleaned up,
        // when there are no linked contexts to use.
        row.Require<CharacterInviteEntryUiView>().Init(contexts.game, character, [this, character] {
            if (!IsBound())
                return;
            AudioHelper::ButtonDown(LinkedContexts());
            UiContextExtensions::OpenInviteCharacterDetailsView(LinkedContexts().ui, character);
        });
    }
}

void CharacterInviteListUiView::OnRemainingSeconds(GameEntity&, std::int64_t value)
{
    Timer->SetText("Invite a helper is on cooldown. Come back in " + Countdown(value) + ".");
}

void CharacterInviteListUiView::OnDisabledRemoved(GameEntity&)
{
    // Switching the panels is enough: OnOpen builds the rows during a cooldown too, so they are
    // waiting behind the panel.
    Refresh();
}

// Takes the listeners off before the base Cleanup. The feature is an entity of the game and can
// outlive this view.
void CharacterInviteListUiView::Cleanup()
{
    if (GameEntity* feature = _feature.Entity())
    {
        if (feature->hasRemainingSecondsListener())
            feature->RemoveRemainingSecondsListener(*this);
        if (feature->hasDisabledRemovedListener())
            feature->RemoveDisabledRemovedListener(*this);
    }
    _feature = {};
    UiEntityView::Cleanup();
}

void InviteCharacterDetailsUiView::Setup()
{
    GameContext& game = LinkedContexts().game;
    // The buttons survive a repeated Setup, so their listeners are added once. Each slot's lambda
    // copies the category, because the loop's reference is gone by the time of the tap.
    if (!_wired)
    {
        InviteButton->AddClickListener([this] { Invite(); });
        for (ItemSlot& slot : ItemSlots)
            slot.Slot->Button->AddClickListener([this, category = slot.Category] { SlotClicked(category); });
        _wired = true;
    }
    Entity().AddUiInviteCharacterListener(Weak<IUiInviteCharacterListener>(this));
    if (GameEntity* feature = FeatureOf(game))
    {
        _feature = GameEntityRef(*feature);
        feature->AddApplyListener(Weak<IApplyListener>(this));
        feature->AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
        feature->AddDisabledListener(Weak<IDisabledListener>(this));
        feature->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
        if (feature->hasRemainingSeconds())
            OnRemainingSeconds(*feature, feature->remainingSeconds().Value);
    }
    // Covers a character written to the entity before this view was set up. A later one arrives
    // through the listener, as when the open function reuses the entity for another candidate.
    if (Entity().hasInviteCharacter())
        OnInviteCharacter(Entity(), Entity().inviteCharacter().Value);
    // Needed when there is no character yet; otherwise the button, timer and resting text would
    // all stay as they were built, which is visible.
    Refresh();
}

// Sorts the screen into three states: the invite button when the feature is free, the timer while
// a helper works, and the resting text during the cooldown.
void InviteCharacterDetailsUiView::Refresh()
{
    GameEntity* feature = _feature.Entity();
    const bool working = feature && feature->isApply();
    const bool disabled = feature && feature->isDisabled();
    InviteButton->Object().SetActive(!working && !disabled);
    TimesUpText->Object().SetActive(disabled);
    Timer->Object().SetActive(working);
}

// Fills the same slots for one candidate after another, so what the last one left must be
// overwritten.
void InviteCharacterDetailsUiView::OnInviteCharacter(UiEntity&, const InviteCharacter& character)
{
    Refresh();
    GameContext& game = LinkedContexts().game;
    NameText->SetText(character.Name);
    LevelText->SetText("Level 1");
    CharacterPreview->SetSprite(PortraitOrNothing(Engine(), game, character));
    const auto items = ItemsByCategory(character);
    for (ItemSlot& slot : ItemSlots)
    {
        auto found = items.find(slot.Category);
        slot.Slot->SetHasItem(found != items.end());
        // Reset before the item test. Otherwise an empty slot would keep the rarity colour of the
        // candidate shown before.
        slot.Slot->SetRarity(game, std::nullopt);
        if (found == items.end())
            continue;
        if (HasGpuAssets(Engine()))
            slot.Slot->SetIcon(ItemIcon(Engine(), found->second->Id));
        slot.Slot->SetLevel(found->second->Level);
        slot.Slot->SetRarity(game, RarityOf(game, found->second->Id));
    }
}

void InviteCharacterDetailsUiView::OnRemainingSeconds(GameEntity&, std::int64_t value)
{
    Timer->SetText(Countdown(value) + " left");
}

// Reads the character from the entity at the time of the tap, so the listeners wired once serve
// whichever candidate is shown. It takes the first item of the category, the same one
// ItemsByCategory put in the slot. An empty slot does nothing and makes no sound.
void InviteCharacterDetailsUiView::SlotClicked(AttachmentCategory category)
{
    if (!IsBound() || !Entity().hasInviteCharacter())
        return;
    for (const InviteCharacterEquipmentData& item : Entity().inviteCharacter().Value.Equipment)
        if (CategoryOf(item.Id) == category)
        {
            AudioHelper::ButtonDown(LinkedContexts());
            UiContextExtensions::OpenEquipmentItemDetailsUiViewForInviteCharacter(LinkedContexts().ui, item);
            return;
        }
}

// Starts the invitation for the character on the entity and then closes both screens. The
// feature's flags are checked again here because hiding the button is not enough on its own.
void InviteCharacterDetailsUiView::Invite()
{
    if (!IsBound() || !Entity().hasInviteCharacter())
        return;
    Contexts& contexts = LinkedContexts();
    GameEntity* feature = _feature.Entity();
    // A second tap in the frame of the first, or a tap on a button about to hide, invites nobody else.
    if (!feature || feature->isApply() || feature->isDisabled() || feature->isLocked())
        return;
    Invite::StartInvite(contexts.game, Entity().inviteCharacter().Value);
    Entity().isOpen(false);
    // The list may not exist, as the bubble can open the details directly.
    if (UiEntity* list = contexts.ui.inviteCharacterViewTagEntity())
        list->isOpen(false);
}

void InviteCharacterDetailsUiView::Cleanup()
{
    if (GameEntity* feature = _feature.Entity())
    {
        if (feature->hasApplyListener())
            feature->RemoveApplyListener(*this);
        if (feature->hasApplyRemovedListener())
            feature->RemoveApplyRemovedListener(*this);
        if (feature->hasDisabledListener())
            feature->RemoveDisabledListener(*this);
        if (feature->hasRemainingSecondsListener())
            feature->RemoveRemainingSecondsListener(*this);
    }
    _feature = {};
    UiEntityView::Cleanup();
}

// Keeps no reference to the feature, unlike the list and the details: Fill and Claimed each look
// it up afresh, so there is nothing to let go of on cleanup.
void IdleCharacterInvitedUiView::Setup()
{
    if (!_wired)
    {
        Button->AddClickListener([this] {
            if (IsBound())
                Entity().isOpen(false);
        });
        _wired = true;
    }
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    if (Entity().isOpen())
        Fill();
}

void IdleCharacterInvitedUiView::OnOpen(UiEntity&)
{
    Fill();
}

// Clears the rows before anything else, so old invitations also vanish when none are left. A
// missing feature, a missing list and an empty list all lead to the "nobody came" panel.
void IdleCharacterInvitedUiView::Fill()
{
    ClearRows(*EntryParent);
    Contexts& contexts = LinkedContexts();
    GameEntity* feature = FeatureOf(contexts.game);
    const bool any =
        feature && feature->hasIdleInvitedCharactersList() && !feature->idleInvitedCharactersList().Value.empty();
    List->SetActive(any);
    EmptyList->SetActive(!any);
    if (!any)
        return;
    for (const InviteCharacter& character : feature->idleInvitedCharactersList().Value)
    {
        SceneObject& row = UiEntityExtensions::InstantiateTemplate(contexts, Template(IdleCharacterInvitedViewEntry),
                                                                   EntryParent.Get());
        row.Require<IdleCharacterInvitedEntryUiView>().Init(character,
                                                            [this](const SceneObject& entry) { Claimed(entry); });
    }
}

// Runs after a row has made its claim and reads the feature's list again. The popup stays while
// invitations remain and closes by itself once the list is empty or gone.
void IdleCharacterInvitedUiView::Claimed(const SceneObject&)
{
    if (!IsBound())
        return;
    GameEntity* feature = FeatureOf(LinkedContexts().game);
    if (!feature || !feature->hasIdleInvitedCharactersList() || feature->idleInvitedCharactersList().Value.empty())
        Entity().isOpen(false);
}

void IdleCharacterInvitedEntryUiView::Init(const InviteCharacter& character,
                                           std::function<void(const SceneObject&)> onClaim)
{
    LabelText->SetText(character.Name + " invited your character!");
    // Without contexts the row keeps its text and button and simply has no portrait.
    if (Contexts* contexts = FindContextsOf(Engine()))
        Image->SetSprite(PortraitOrNothing(Engine(), contexts->game, character));
    _onClaim = std::move(onClaim);
    // Makes a repeated Init harmless: an earlier listener would claim for the earlier character as
    // well.
    Button->RemoveAllListeners();
    // The character is copied into the listener, so the claim does not depend on the feature's
    // list keeping its entry.
    Button->AddClickListener([this, character] {
        if (_claimed)
            return;
        Contexts* contexts = FindContextsOf(Engine());
        if (!contexts)
            return;
        // Taken out of the popup before anything is paid, so that no second tap reaches it.
        _claimed = true;
        Button->SetInteractable(false);
        // Measured while the button is still active and in the layout; the claim receives this
        // point after the row has been switched off.
        const Vector2 from = Button->Object().Require<RectTransform>().WorldRect().Center();
        Object().SetActive(false);
        // The object lasts until the end of the frame, so the members and Object() may still be
        // used below.
        Object().Destroy();
        // The sound depends on the claim succeeding. The row is gone and the popup is told in
        // either case.
        if (Invite::ClaimIdleInvite(contexts->game, character, from))
            AudioHelper::ButtonDown(*contexts);
        if (_onClaim)
            _onClaim(Object());
    });
}

// One tagged entity serves every opening: it is made with its view the first time and merely set
// open afterwards, which makes the list rebuild its rows.
UiEntity& UiContextExtensions::OpenCharacterInviteView(UiContext& ui)
{
    UiEntity* list = ui.inviteCharacterViewTagEntity();
    if (!list)
    {
        list = &RestaurantExtensions::CreateRestaurantEntity(ui);
        list->hasInviteCharacterViewTag(true);
        CharacterUi::AddView(*list, CharacterInviteView);
    }
    list->isOpen(true);
    return *list;
}

UiEntity& UiContextExtensions::OpenInviteCharacterDetailsView(UiContext& ui, const InviteCharacter& character)
{
    UiEntity* details = ui.inviteCharacterDetailsUiViewTagEntity();
    if (!details)
    {
        details = &RestaurantExtensions::CreateRestaurantEntity(ui);
        details->hasInviteCharacterDetailsUiViewTag(true);
        CharacterUi::AddView(*details, InviteCharacterDetailsView);
    }
    // Written before the entity opens, so the screen does not appear with the previous candidate.
    // On a reused entity this also triggers OnInviteCharacter.
    details->ReplaceInviteCharacter(character);
    details->isOpen(true);
    return *details;
}

// Writes the item's id, level and profit factor to the entity before opening it. The factor is
// looked up from the helper's own level and the item's rarity. The game context comes from the
// shared contexts because callers pass only the UI one.
UiEntity& UiContextExtensions::OpenEquipmentItemDetailsUiViewForInviteCharacter(
    UiContext& ui, const InviteCharacterEquipmentData& item)
{
    GameContext& game = Contexts::sharedInstance().game;
    UiEntity& details = CharacterUi::GetOrCreateUniqueView(ui, InviteCharacterItemDetailsView);
    details.ReplaceCharacterEquipmentItemId(item.Id);
    details.ReplaceLevel(item.Level);
    details.ReplaceIncreaseFactor(
        EquipmentConfigExtensions::Get(game).EquipmentItemProfitBoostLevelData().GetIncreaseFactor(
            item.Level, RarityOf(game, item.Id)));
    details.isOpen(true);
    return details;
}

// Builds the scroll area and the cooldown panel into the same body; Refresh shows one or the
// other.
void BuildCharacterInviteView(SceneObject& root)
{
    auto& view = root.Add<CharacterInviteListUiView>();
    SceneObject& body = kit::UiPopup(root, "Invite a helper");
    Text& intro = kit::Paragraph(body, "Pick a helper to work beside your cook for a while.");
    PreferHeight(intro.Object(), 110);
    SceneObject& rows = kit::List(body, 1000);
    view.EntryParent = Weak<SceneObject>(&rows);
    // The rows' parent is what gets hidden, so the whole scroll area leaves the layout and not
    // just its contents.
    view.ScrollParent = Weak<SceneObject>(rows.Parent());
    SceneObject& waiting = kit::Inset(body, "Cooldown");
    PreferHeight(waiting, 200);
    view.Timer = kit::Paragraph(waiting, "");
    view.DisabledParent = Weak<SceneObject>(&waiting);
    waiting.SetActive(false);
}

void BuildCharacterInviteViewEntry(SceneObject& root)
{
    // The root may come with a RectTransform already, so one is added only if it is missing.
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({740, EntryHeight});
    root.Add<LayoutElement>().PreferredHeight = EntryHeight;
    Plate(root, kit::Palette::Panel, kit::Size::ButtonCorner);
    auto& view = root.Add<CharacterInviteEntryUiView>();
    // Portrait, name and items from the left, the button from the right, with room between them on the narrowest
    // list.
    view.Icon = PortraitFrame(root, "Picture", 0.0f, 0.5f, 160, 36 + 80, 0);
    SceneObject& name = Placed(root, "Name", 0.0f, 1.0f, 300, 72, 216 + 150, -50);
    view.Name = Label(name, "", kit::Size::Heading, kit::Palette::Ink);
    view.Name->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    SceneObject& items = Placed(root, "Items", 0.0f, 0.0f, 300, 96, 216 + 150, 62);
    auto& row = items.Add<RowLayout>();
    row.Spacing = kit::Size::Step;
    row.ChildAlignment = {0.0f, 0.5f};
    // Three frames of 80 take 240 of the 300 available, which leaves 60 for the two gaps. A
    // category missing here is not shown on the row, even if the helper has an item in it.
    for (AttachmentCategory category : {AttachmentCategory::Head, AttachmentCategory::Body, AttachmentCategory::Hand})
    {
        UiImage* picture = nullptr;
        EquippedItemIconBehaviour& frame = ItemFrame(items, category, 80, picture);
        view.ItemSlots.push_back({category, Weak<EquippedItemIconBehaviour>(&frame)});
    }
    SceneObject& slot = Placed(root, "Meet", 1.0f, 0.5f, 180, kit::Size::ButtonHeight, -36 - 90, 0);
    BeveledViewButton& meet = kit::Button(slot, "Meet", kit::Tone::Info);
    // The button takes its size from the slot, so the width is set in the Placed call above.
    meet.Object().Require<RectTransform>().FillParent();
    view.Button = meet;
}

// Fills ItemSlots while building, because Setup wires one tap listener for each entry it finds
// there. The button, timer and resting text are all built visible, and Refresh picks among them.
void BuildInviteCharacterDetailsUiView(SceneObject& root)
{
    auto& view = root.Add<InviteCharacterDetailsUiView>();
    SceneObject& body = kit::UiPopup(root, "Helper");
    SceneObject& top = body.CreateChild("Portrait");
    top.Add<RectTransform>();
    // Leaves 5 above and below the frame of 330. The slots' row does the same with 190 for slots
    // of 180.
    top.Add<LayoutElement>().PreferredHeight = 340;
    view.CharacterPreview = PortraitFrame(top, "Picture", 0.5f, 0.5f, 330, 0, 0);
    view.NameText = kit::Title(body, "");
    view.LevelText = kit::Paragraph(body, "Level 1");
    SceneObject& slots = kit::Row(body);
    PreferHeight(slots, 190);
    for (AttachmentCategory category : {AttachmentCategory::Head, AttachmentCategory::Body, AttachmentCategory::Hand})
        view.ItemSlots.push_back({category, Weak<EquippedItemSlotBehaviour>(&DetailsSlot(slots, category))});
    kit::Paragraph(body, "Tap an item to see what it does.");
    SceneObject& actions = kit::Row(body);
    view.InviteButton = kit::Button(actions, "Invite", kit::Tone::Go);
    view.Timer = kit::Figure(body, "", kit::Palette::Go);
    view.TimesUpText = kit::Paragraph(body, "Your helpers are resting. Come back once the cooldown is over.");
}

// BuildItemDetailsBody has to come first, as it puts the EquipmentItemLevelUiView on the root that
// is changed after it.
void BuildInviteCharacterItemDetailsUiView(SceneObject& root)
{
    BuildItemDetailsBody(root, "Helper's item");
    // A helper's item is levelled as the helper has it, not as the player's copy of it.
    root.Get<EquipmentItemLevelUiView>()->LevelSource = LevelSource::LinkedEntity;
}

// Neither the list nor the "nobody" panel is hidden here; Fill chooses between them on each
// opening.
void BuildIdleCharacterInvitedUiView(SceneObject& root)
{
    auto& view = root.Add<IdleCharacterInvitedUiView>();
    SceneObject& body = kit::UiPopup(root, "Invitations");
    SceneObject& rows = kit::List(body, 760);
    view.EntryParent = Weak<SceneObject>(&rows);
    view.List = Weak<SceneObject>(rows.Parent());
    SceneObject& empty = kit::Inset(body, "Nobody");
    PreferHeight(empty, 180);
    kit::Paragraph(empty, "Nobody came calling this time. Your cook had a quiet rest.");
    view.EmptyList = Weak<SceneObject>(&empty);
    SceneObject& actions = kit::Row(body);
    view.Button = kit::Button(actions, "Done", kit::Tone::Plain);
}

void BuildIdleCharacterInvitedViewEntry(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({740, 168});
    root.Add<LayoutElement>().PreferredHeight = 168;
    Plate(root, kit::Palette::Panel, kit::Size::ButtonCorner);
    auto& view = root.Add<IdleCharacterInvitedEntryUiView>();
    // On a row 740 wide the portrait covers 44 to 180, the label 200 to 468 and the button 488 to
    // 692, so 20 stays free on both sides of the label.
    view.Image = PortraitFrame(root, "Picture", 0.0f, 0.5f, 136, 44 + 68, 0);
    SceneObject& label = root.CreateChild("Label");
    auto& labelRect = label.Add<RectTransform>();
    labelRect.FillParent();
    labelRect.SetOffsetMin({200, 12});
    labelRect.SetOffsetMax({-272, -12});
    view.LabelText = Label(label, "", kit::Size::Text, kit::Palette::Ink);
    // The label is 268 wide and holds the helper's name plus a sentence, so it needs to break into
    // several lines.
    view.LabelText->SetWrap(true);
    view.LabelText->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    SceneObject& slot = Placed(root, "Claim", 1.0f, 0.5f, 204, kit::Size::ButtonHeight, -48 - 102, 0);
    BeveledViewButton& claim = kit::Button(slot, "+1 gem", kit::Tone::Gems);
    claim.Object().Require<RectTransform>().FillParent();
    view.Button = claim;
}

SceneObject& BuildCharacterInviteBubble(SceneObject& parent)
{
    SceneObject& bubble = parent.CreateChild("Invite Bubble");
    auto& rect = bubble.Add<RectTransform>();
    rect.SetSizeDelta({BubbleSize, BubbleSize});
    auto& element = bubble.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = BubbleSize;
    // Setup uses both buttons and the notification without testing them, so every reference below
    // must be filled in before the view is set up.
    auto& view = bubble.Add<CharacterInviteBubbleView>();
    // The bubble's own object stays active, so that it sees the feature arrive; its content shows and hides.
    SceneObject& content = bubble.CreateChild("Content");
    content.Add<RectTransform>().FillParent();
    view.Content = Weak<SceneObject>(&content);

    SceneObject& active = content.CreateChild("Active");
    active.Add<RectTransform>().FillParent();
    BeveledViewButton& invite = kit::IconButton(active, "Invite", "ui/icons/invite.svg", kit::Tone::Info, BubbleSize);
    invite.Object().Require<RectTransform>().FillParent();
    view.ActiveButton = invite;
    SceneObject& face = *invite.Object().Find("Face");
    SceneObject* symbol = invite.Object().Find("Face/Icon");
    // Uses the symbol the kit made for the button. If there is none, an empty image takes its
    // place, so that Refresh has something to switch.
    view.DefaultIcon = symbol ? symbol->Get<UiImage>() : &Placed(face, "Icon", 0.5f, 0.5f, 96, 96).Add<UiImage>();
    // The helper's face, while one works.
    SceneObject& helper = Placed(face, "Helper", 0.5f, 0.5f, BubbleSize - 24, BubbleSize - 24);
    Plate(helper, kit::Palette::Inset, (BubbleSize - 24) * 0.5f);
    SceneObject& portrait = Placed(helper, "Portrait", 0.5f, 0.5f, BubbleSize - 32, BubbleSize - 32);
    view.CharacterIcon = portrait.Add<UiImage>();
    view.CharacterIcon->SetRaycastTarget(false);
    view.CharacterIcon->SetPreserveAspect(true);
    // Starts hidden behind the default icon until Refresh finds the feature applied.
    helper.SetActive(false);
    view.ActiveParent = Weak<SceneObject>(&active);

    SceneObject& disabled = content.CreateChild("Resting");
    disabled.Add<RectTransform>().FillParent();
    BeveledViewButton& resting =
        kit::IconButton(disabled, "Invite Resting", "ui/icons/invite.svg", kit::Tone::Plain, BubbleSize);
    resting.Object().Require<RectTransform>().FillParent();
    view.DisabledButton = resting;
    view.DisabledParent = Weak<SceneObject>(&disabled);
    disabled.SetActive(false);

    // The time left on a pill across the bubble's foot.
    SceneObject& pill = Placed(content, "Timer", 0.5f, 0.0f, 200, 56, 0, 4);
    Plate(pill, kit::Palette::Panel, 28);
    view.Timer = Label(pill, "", kit::Size::SmallestText, kit::Palette::Ink);
    pill.SetActive(false);

    Text& dot = kit::Badge(content);
    dot.SetText("!");
    // The view goes on the badge around the text, so the dot and its mark can be handled as one.
    // Bind hands it the feature.
    view.Notification = dot.Object().Parent()->Add<NotificationView>();
    return bubble;
}

// Must run before any of these screens is opened, since views and rows are made from templates by
// name. The row names have to match those the list and the invitations popup ask for.
void RegisterInviteScreenTemplates(Engine& engine)
{
    RegisterTemplate(engine, CharacterInviteView, BuildCharacterInviteView);
    RegisterTemplate(engine, "CharacterInviteViewEntry", BuildCharacterInviteViewEntry);
    RegisterTemplate(engine, InviteCharacterDetailsView, BuildInviteCharacterDetailsUiView);
    RegisterTemplate(engine, InviteCharacterItemDetailsView, BuildInviteCharacterItemDetailsUiView);
    RegisterTemplate(engine, IdleCharacterInvitedView, BuildIdleCharacterInvitedUiView);
    RegisterTemplate(engine, IdleCharacterInvitedViewEntry, BuildIdleCharacterInvitedViewEntry);
}

} // namespace brindle
