#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"
#include "model/config/equipment/EquipmentTypes.h"
#include "model/config/equipment/InviteCharacter.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brindle
{

class BeveledViewButton;
class Engine;
class EquippedItemSlotBehaviour;
class NotificationView;
class SimpleButton;
class Sprite;
class Text;
class UiImage;
class ViewButton;

inline constexpr const char* CharacterInviteView = "CharacterInviteView";
inline constexpr const char* InviteCharacterDetailsView = "InviteCharacterDetailsUiView";
inline constexpr const char* InviteCharacterItemDetailsView = "Equipment Item Details UiView (Invite Character)";
inline constexpr const char* IdleCharacterInvitedViewEntry = "IdleCharacterInvitedViewEntry";

// The frame of a candidate's item in the list: only its rarity's colour, or the default colour without an item.
class EquippedItemIconBehaviour final : public Behaviour
{
public:
    Color OutlineDefaultColor;
    std::vector<Weak<UiImage>> RarityImages;

    void SetRarity(GameContext& game, std::optional<Rarity> rarity);
};

// The restaurant's invite bubble: the candidates while one may be invited, the helper's face and time while one
// works, the time to wait during the cooldown. Hidden while the feature is locked or no worker stands yet.
class CharacterInviteBubbleView final : public EntityChildView,
                                        public IRemainingSecondsListener,
                                        public IApplyListener,
                                        public IApplyRemovedListener,
                                        public IDisabledListener,
                                        public IDisabledRemovedListener,
                                        public ILockedListener,
                                        public ILockedRemovedListener,
                                        public IHiddenListener,
                                        public IHiddenRemovedListener
{
public:
    Weak<ViewButton> ActiveButton;
    Weak<ViewButton> DisabledButton;
    Weak<Text> Timer;
    Weak<UiImage> DefaultIcon;
    Weak<UiImage> CharacterIcon;
    Weak<SceneObject> ActiveParent;
    Weak<SceneObject> DisabledParent;
    Weak<SceneObject> Content;
    Weak<brindle::NotificationView> Notification;
    // The countdown's colour on the bubble's light face.
    Color TimerColor{29.0f / 255.0f, 29.0f / 255.0f, 29.0f / 255.0f, 1.0f};

    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void OnApply(GameEntity&) override { Refresh(); }
    void OnApplyRemoved(GameEntity&) override { Refresh(); }
    void OnDisabled(GameEntity&) override { Refresh(); }
    void OnDisabledRemoved(GameEntity&) override { Refresh(); }
    void OnLocked(GameEntity&) override { Refresh(); }
    void OnLockedRemoved(GameEntity&) override { Refresh(); }
    void OnHidden(GameEntity&) override { Refresh(); }
    void OnHiddenRemoved(GameEntity&) override { Refresh(); }

protected:
    void OnUpdate() override;

private:
    void Bind();
    void Refresh();
    void Release();
    void OpenActive();

    GameEntityRef _feature;
    bool _wired = false;
};

// One candidate's row: name, portrait and the frames of its items by category; a tap opens its details.
class CharacterInviteEntryUiView final : public Behaviour
{
public:
    struct ItemSlot
    {
        AttachmentCategory Category = AttachmentCategory::Body;
        Weak<EquippedItemIconBehaviour> Slot;
    };

    Weak<Text> Name;
    Weak<UiImage> Icon;
    Weak<ViewButton> Button;
    std::vector<ItemSlot> ItemSlots;

    void Init(GameContext& game, const InviteCharacter& character, std::function<void()> onClick);
};

// The candidates, or the cooldown's notice while one runs. The rows are made afresh at every opening.
class CharacterInviteListUiView final : public UiEntityView,
                                        public IUiOpenListener,
                                        public IRemainingSecondsListener,
                                        public IDisabledRemovedListener
{
public:
    Weak<SceneObject> EntryParent;
    Weak<SceneObject> ScrollParent;
    Weak<SceneObject> DisabledParent;
    Weak<Text> Timer;

    void OnOpen(UiEntity& entity) override;
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void OnDisabledRemoved(GameEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Refresh();
    GameEntityRef _feature;
};

// One candidate at length: portrait, name, level, its items' slots, and the button that invites it.
class InviteCharacterDetailsUiView final : public UiEntityView,
                                           public IUiInviteCharacterListener,
                                           public IApplyListener,
                                           public IApplyRemovedListener,
                                           public IDisabledListener,
                                           public IRemainingSecondsListener
{
public:
    struct ItemSlot
    {
        AttachmentCategory Category = AttachmentCategory::Body;
        Weak<EquippedItemSlotBehaviour> Slot;
    };

    Weak<Text> NameText;
    Weak<Text> LevelText;
    Weak<UiImage> CharacterPreview;
    std::vector<ItemSlot> ItemSlots;
    Weak<BeveledViewButton> InviteButton;
    Weak<Text> Timer;
    Weak<Text> TimesUpText;

    void OnInviteCharacter(UiEntity& entity, const InviteCharacter& value) override;
    void OnApply(GameEntity&) override { Refresh(); }
    void OnApplyRemoved(GameEntity&) override { Refresh(); }
    void OnDisabled(GameEntity&) override { Refresh(); }
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void Refresh();
    void SlotClicked(AttachmentCategory category);
    void Invite();
    GameEntityRef _feature;
    bool _wired = false;
};

// Who invited the player's character while the game was closed: one row each, a gem to claim on each. The rows are
// made afresh at every opening from the claims still unpaid.
class IdleCharacterInvitedUiView final : public UiEntityView, public IUiOpenListener
{
public:
    Weak<SceneObject> EntryParent;
    Weak<SceneObject> List;
    Weak<SceneObject> EmptyList;
    Weak<ViewButton> Button;

    void OnOpen(UiEntity& entity) override;

protected:
    void Setup() override;

private:
    void Fill();
    void Claimed(const SceneObject& entry);
    bool _wired = false;
};

// A row of the idle invites: who, their portrait, and the gem button.
class IdleCharacterInvitedEntryUiView final : public Behaviour
{
public:
    Weak<Text> LabelText;
    Weak<UiImage> Image;
    Weak<ViewButton> Button;

    void Init(const InviteCharacter& character, std::function<void(const SceneObject&)> onClaim);

private:
    void Claim();
    std::function<void(const SceneObject&)> _onClaim;
    bool _claimed = false;
};

namespace InviteScreenParts
{
// The character's portrait, rendered once from its look (the helpers' base look with its items on), head and
// shoulders. Without a GPU the picture is blank and of the same size.
std::shared_ptr<Sprite> Portrait(Engine& engine, GameContext& game, const InviteCharacter& character);
} // namespace InviteScreenParts

namespace UiContextExtensions
{
// Opens the candidate list, made on its first opening in a restaurant.
UiEntity& OpenCharacterInviteView(UiContext& ui);
// Opens the details of the candidate, or of the helper at work.
UiEntity& OpenInviteCharacterDetailsView(UiContext& ui, const InviteCharacter& character);
// Opens the details of one item of a candidate, at the level the candidate wears it.
UiEntity& OpenEquipmentItemDetailsUiViewForInviteCharacter(UiContext& ui, const InviteCharacterEquipmentData& item);
} // namespace UiContextExtensions

// Registers the invite screens' templates: the candidate list and its rows, the details, a candidate's item, the idle
// invites and their rows.
void RegisterInviteScreenTemplates(Engine& engine);

void BuildCharacterInviteView(SceneObject& root);
void BuildCharacterInviteViewEntry(SceneObject& root);
void BuildInviteCharacterDetailsUiView(SceneObject& root);
void BuildInviteCharacterItemDetailsUiView(SceneObject& root);
void BuildIdleCharacterInvitedUiView(SceneObject& root);
void BuildIdleCharacterInvitedViewEntry(SceneObject& root);
// The invite bubble, for a column of the restaurant screen's side.
SceneObject& BuildCharacterInviteBubble(SceneObject& parent);

} // namespace brindle
