/*
 * Shows the skills popup, one entry per skill and the dish picker, and turns presses into
 * components on the skill entity. The popup makes its entries on opening; an entry opens the
 * picker with its skill assigned, the picker sets Index on that skill, and a press on the entry's
 * button then sets Activate. Entries listen to their skill and redraw from its components, so they
 * follow runs and cool-downs without the other views. The Build functions lay out the objects and
 * fill the references that Setup and the redraw use.
 */
#include "economy/skills/ActiveSkillsViews.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/canvas/UiContextExtensions.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/time/TimeExtensions.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/config/IActiveSkillConfig.h"
#include "model/config/IAudioConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/time/Dates.h"
#include "model/views/ModelIcons.h"

#include <stdexcept>

namespace brindle
{

namespace
{

constexpr float DishButtonWidth = kit::Size::Step * 50;
constexpr float DishButtonHeight = kit::Size::ButtonHeight;

// Titles and texts exist for kinds 0 to 2. The popup checks before it records or creates an entry,
// so a kind of 3 throws without leaving a half-made one.
void CheckKind(ActiveSkillType type)
{
    if (int(type) < 0 || int(type) > 2)
        throw std::out_of_range("value");
}

std::string TitleOf(ActiveSkillType type)
{
    switch (type)
    {
    case ActiveSkillType::StationSuperSpeed: return "Super Speed";
    case ActiveSkillType::StationOrderBoost: return "Order Rush";
    case ActiveSkillType::StationCostReduction: return "Cost Reduction";
    }
    throw std::out_of_range("value");
}

// The face of a kit button, which carries its colour.
UiImage* FaceOf(ViewButton& button)
{
    SceneObject* face = button.Object().Find("Face");
    return face ? face->Get<UiImage>() : nullptr;
}

// Sets the colour along with the switch in both directions, since Fill calls it for either state.
// It repaints the face, so other tints have to come after it.
void SetButtonLook(ViewButton& button, bool enabled, kit::Tone tone)
{
    button.SetInteractable(enabled);
    kit::SetButtonColour(button.Object(), enabled ? kit::FaceColor(tone) : kit::Palette::Disabled);
}

} // namespace

void ActiveSkillsPopupExtensions::OpenSkillMenu(Contexts& contexts)
{
    UiEntity& popup =
        UiContextExtensions::GetOrCreateUniqueView(contexts, std::string(ActiveSkillsPopupView::TemplateName));
    popup.isCleanupOnExit(true);
    popup.isOpen(true);
    AudioHelper::ButtonUp(contexts);
}

void ActiveSkillsPopupExtensions::OpenSkillSelector(Contexts& contexts, GameEntity& skill)
{
    AudioHelper::ButtonUp(contexts);
    UiEntity& selector =
        UiContextExtensions::GetOrCreateUniqueView(contexts, std::string(SkillSelectorView::TemplateName));
    // One selector serves all entries, so the skill of the last opening is replaced. This comes
    // before Open is set, because SkillSelectorView::OnOpen reads it.
    selector.ReplaceAssignedSkill(GameEntityRef(skill));
    selector.isCleanupOnExit(true);
    selector.isOpen(true);
}

// Prefers the picture of the chosen dish. Without a dish, a restaurant config or such a picture it
// falls back to the effect icon of the first configured skill, whatever the kind, and to null if
// there is none.
std::shared_ptr<Sprite> ActiveSkillsPopupExtensions::GetActiveSkillIcon(Contexts& contexts, Engine& engine,
                                                                        const GameEntity& skill)
{
    GameContext& game = contexts.game;
    if (skill.hasIndex() && game.hasRestaurantConfig())
        if (auto dish = ModelIcons::Dish(engine, RestaurantConfigExtensions::GetItemConfig(game, skill.index().Value)))
            return dish;
    if (!game.hasActiveSkillConfig() || game.activeSkillConfig().Value->ActiveSkills().empty())
        return nullptr;
    const AssetRef<Sprite>& effect = game.activeSkillConfig().Value->ActiveSkills().front().EffectIcon;
    return effect.Path.empty() ? nullptr : GameAssets::Of(engine).Sprite(effect);
}

void ActiveSkillsPopupView::Setup()
{
    Object().SetActive(false);
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    Entity().AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    // The header's cross and the dimmed screen close it as its own button does.
    for (IButton* button :
         {static_cast<IButton*>(CloseButton.Get()), static_cast<IButton*>(&kit::PopupCloseButton(Object())),
          static_cast<IButton*>(&kit::PopupBackground(Object()))})
        button->AddClickListener([this] { Entity().isOpen(false); });
    // Open may have been set before the listeners above were there, and they would not hear of it;
    // that opening is caught up here.
    if (Entity().isOpen())
        OnOpen(Entity());
}

void ActiveSkillsPopupView::OnOpen(UiEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
    Contexts& contexts = LinkedContexts();
    for (GameEntity& skill : contexts.game.GetGroup(GameMatcher::ActiveSkill()).GetEntities())
    {
        // Opening the popup again makes no second entry: the kinds that have one are kept in
        // _entries.
        const ActiveSkillType type = skill.activeSkill().Value;
        if (_entries.contains(type))
            continue;
        CheckKind(type);
        _entries.insert(type);
        UiEntity& entry = RestaurantExtensions::CreateRestaurantEntity(contexts.ui);
        // Assigned before the view is made, because ItemSkillEntry::Setup reads it.
        entry.AddAssignedSkill(GameEntityRef(skill));
        UiEntityExtensions::AddViewFromTemplate(contexts, entry, Template(std::string(ItemSkillEntry::TemplateName)),
                                                EntryParent.Get());
    }
}

void ActiveSkillsPopupView::OnOpenRemoved(UiEntity&)
{
    Object().SetActive(false);
}

// The retained handle can still point at the entity after it has been destroyed, so being enabled
// is what shows that the skill is alive. Callers have to expect null.
GameEntity* ItemSkillEntry::Skill() const
{
    GameEntity* skill = _skill.Get();
    return skill && skill->IsEnabled() ? skill : nullptr;
}

void ItemSkillEntry::Setup()
{
    GameEntity* skill = Entity().assignedSkill().Value.Entity();
    if (!skill)
        return;
    _skill = ecs::Retained<GameEntity>(*skill);
    // Cleanup undoes these one by one, so a listener added here needs its counterpart there.
    skill->AddIndexListener(Weak<IIndexListener>(this));
    skill->AddIndexRemovedListener(Weak<IIndexRemovedListener>(this));
    skill->AddDisabledListener(Weak<IDisabledListener>(this));
    skill->AddDisabledRemovedListener(Weak<IDisabledRemovedListener>(this));
    skill->AddApplyListener(Weak<IApplyListener>(this));
    skill->AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
    skill->AddMultiplierListener(Weak<IMultiplierListener>(this));
    skill->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
    Button->AddClickListener([this] { OnButtonPressed(); });
    // The skill is fetched at the press and not captured, as it can be gone by then.
    SelectButton->AddClickListener([this] {
        if (GameEntity* aimed = Skill())
            ActiveSkillsPopupExtensions::OpenSkillSelector(LinkedContexts(), *aimed);
    });
    Title->SetText(TitleOf(skill->activeSkill().Value));
    // Listeners report changes only, so the state at the start is drawn by hand.
    Fill();
}

// Redraws the whole entry from the skill's components and keeps nothing between calls, so the
// callbacks can come in any order and number.
void ItemSkillEntry::Fill()
{
    GameEntity* skill = Skill();
    if (!skill)
        return;
    GameContext& game = LinkedContexts().game;
    // The restaurant is being left, its dishes with it, while the skill's time still runs.
    if (skill->hasIndex() && !game.hasRestaurantConfig())
        return;
    const ActiveSkillType type = skill->activeSkill().Value;
    const double m = skill->multiplier().Value;
    const std::string v = CoinExtension::FormatMultiplier(m,
                                                          type == ActiveSkillType::StationSuperSpeed
                                                              ? MultiplierFormatType::XMultiplier
                                                              : MultiplierFormatType::PositivePercentage,
                                                          2);
    if (skill->hasIndex())
    {
        const ItemConfig& dish = RestaurantConfigExtensions::GetItemConfig(game, skill->index().Value);
        // A plural dish named Fries gives "Fries are ordered far more often", a singular one named
        // Soup "Soup is ordered far more often".
        const std::string w = dish.IsPlural ? "are" : "is";
        switch (type)
        {
        case ActiveSkillType::StationSuperSpeed:
            Description->SetText(dish.Name + " " + w + " made " + v + " faster");
            break;
        case ActiveSkillType::StationCostReduction:
            Description->SetText(dish.Name + " " + w + " " + v + " cheaper to upgrade");
            break;
        case ActiveSkillType::StationOrderBoost:
            Description->SetText(dish.Name + " " + w + " ordered far more often");
            break;
        }
        ButtonLabel->SetText(skill->isApply() ? "Running" : "Start");
    }
    else
    {
        // Every skill takes its general description from the first configured one.
        const auto& skills = game.activeSkillConfig().Value->ActiveSkills();
        // With no configured skill the text is the bare placeholder, so that just the bonus is
        // shown. Only the first {0} is replaced: "Boosts by {0}" and a bonus of x3 give "Boosts by
        // x3", and a text without it stays as it is.
        std::string text = skills.empty() ? std::string("{0}") : skills.front().Description;
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, v);
        Description->SetText(text);
        ButtonLabel->SetText("Choose a dish");
    }
    const bool cooling = skill->isDisabled();
    const auto time = [](double seconds) { return TimeExtensions::Format(Dates::FromSeconds(seconds), 3); };
    // The seconds may not be on the skill yet when a run or cool-down has just begun; the label
    // then counts from zero until OnRemainingSeconds comes.
    const double left = skill->hasRemainingSeconds() ? double(skill->remainingSeconds().Value) : 0.0;
    if (skill->isApply())
        TimeLabel->SetText(time(left) + " left");
    else if (cooling)
        TimeLabel->SetText("Ready again in " + time(left));
    else
        TimeLabel->SetText("Lasts " + time(skill->duration().Value));
    // Without a dish the button stays on, as a press then opens the selector.
    SetButtonLook(*Button, !cooling, kit::Tone::Go);
    // A running skill keeps its button pressable, as a press only sounds, but greys it so that it reads as started.
    if (skill->isApply())
        kit::SetButtonColour(Button->Object(), kit::Palette::Disabled);
    // The dish can be changed while the skill is ready; a chosen dish sits on a light plate so that it reads.
    SelectButton->Object().SetActive(!cooling);
    // No change of dish during a run: ApplySkillStatSystem ties the bonus to a station once, when
    // Apply is set, so a new Index would alter the text and the picture but not the boosted
    // station.
    SetButtonLook(*SelectButton, !skill->isApply(), kit::Tone::Info);
    // After SetButtonLook, which would paint over the light plate with the button's tone.
    if (UiImage* face = FaceOf(*SelectButton); face && skill->hasIndex())
        face->SetTint(kit::Palette::Panel);
    SelectSymbol->Object().SetActive(!skill->hasIndex());
    SkillTargetIcon->Object().SetActive(skill->hasIndex());
    if (skill->hasIndex())
        SkillTargetIcon->SetSprite(ActiveSkillsPopupExtensions::GetActiveSkillIcon(LinkedContexts(), Engine(), *skill));
}

// One button leads through two steps: without a dish it opens the selector, with one it asks for a
// run. ApplyActiveSkillSystem does the rest, and the entry changes when Apply is reported.
void ItemSkillEntry::OnButtonPressed()
{
    GameEntity* skill = Skill();
    if (!skill)
        return;
    Contexts& contexts = LinkedContexts();
    if (!skill->hasIndex())
    {
        ActiveSkillsPopupExtensions::OpenSkillSelector(contexts, *skill);
        return;
    }
    // A press while the skill runs only sounds: a running skill ignores the request.
    skill->isActivate(true);
    // The sound comes after the request, so a missing config, asset store or clip costs only the
    // sound.
    if (contexts.game.hasAudioConfig())
        if (GameAssets* assets = Engine().Find<GameAssets>())
            if (auto clip = assets->Clip(Engine(), contexts.game.audioConfig().Value->ActiveSkillSfx()))
                AudioHelper::PlayClip(contexts, clip).AddVolume(0.9f);
}

// Comes when the selector has set a dish or a stored run has been put back. The value is not used,
// as Fill reads it from the skill.
void ItemSkillEntry::OnIndex(GameEntity&, int)
{
    Fill();
}
void ItemSkillEntry::OnIndexRemoved(GameEntity&)
{
    Fill();
}
void ItemSkillEntry::OnDisabled(GameEntity&)
{
    Fill();
}
void ItemSkillEntry::OnDisabledRemoved(GameEntity&)
{
    Fill();
}
void ItemSkillEntry::OnApply(GameEntity&)
{
    Fill();
}
void ItemSkillEntry::OnApplyRemoved(GameEntity&)
{
    Fill();
}
void ItemSkillEntry::OnMultiplier(GameEntity&, double)
{
    Fill();
}
// Keeps the countdown moving, with the whole entry redrawn each time the seconds are reported.
void ItemSkillEntry::OnRemainingSeconds(GameEntity&, std::int64_t)
{
    Fill();
}

void ItemSkillEntry::Cleanup()
{
    // Only a live skill is touched, and each listener component is tested first, since it may be
    // gone already.
    if (GameEntity* skill = Skill())
    {
        if (skill->hasIndexListener())
            skill->RemoveIndexListener(*this);
        if (skill->hasIndexRemovedListener())
            skill->RemoveIndexRemovedListener(*this);
        if (skill->hasDisabledListener())
            skill->RemoveDisabledListener(*this);
        if (skill->hasDisabledRemovedListener())
            skill->RemoveDisabledRemovedListener(*this);
        if (skill->hasApplyListener())
            skill->RemoveApplyListener(*this);
        if (skill->hasApplyRemovedListener())
            skill->RemoveApplyRemovedListener(*this);
        if (skill->hasMultiplierListener())
            skill->RemoveMultiplierListener(*this);
        if (skill->hasRemainingSecondsListener())
            skill->RemoveRemainingSecondsListener(*this);
    }
    // Lets go of the entity, which the handle would otherwise go on retaining.
    _skill.Reset();
    UiEntityView::Cleanup();
}

void SkillSelectorView::Setup()
{
    Object().SetActive(false);
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    Entity().AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    // Leaving without a dish: the header's cross or the dimmed screen.
    kit::PopupCloseButton(Object()).AddClickListener([this] { Entity().isOpen(false); });
    kit::PopupBackground(Object()).AddClickListener([this] { Entity().isOpen(false); });
    if (Entity().isOpen())
        OnOpen(Entity());
}

void SkillSelectorView::OnOpen(UiEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
    GameContext& game = LinkedContexts().game;
    // Without an assigned skill of kind 0 to 2 the list is left as it was.
    const GameEntity* skill = Entity().hasAssignedSkill() ? Entity().assignedSkill().Value.Entity() : nullptr;
    if (!skill || int(skill->activeSkill().Value) < 0 || int(skill->activeSkill().Value) > 2)
        return;
    const int dishes = int(game.restaurantConfig().Value->Items.size());
    // One number runs through everything: k is the dish's place in the config, the index of its
    // station and the Index that ends up on the skill. With three items it goes from 0 to 2. A
    // button is made once per dish, while the state that follows it is set on every opening.
    for (int k = 0; k < dishes; ++k)
    {
        if (!_skillEntryViews.contains(k))
        {
            const ItemConfig& dish = RestaurantConfigExtensions::GetItemConfig(game, k);
            BeveledViewButton& button = kit::Button(*ItemParent, dish.Name, kit::Tone::Go);
            // The dish's picture at the left of its name.
            SceneObject& face = *button.Object().Find("Face");
            // On a light plate, so that a green or yellow dish still stands out from the button.
            constexpr float plate = DishButtonHeight - kit::Size::Step * 3;
            SceneObject& backing = kit::Part(face, "Plate");
            auto& backingRect = backing.Require<RectTransform>();
            backingRect.SetAnchors({0, 0.5f}, {0, 0.5f});
            backingRect.SetPivot({0, 0.5f});
            backingRect.SetSizeDelta({plate, plate});
            backingRect.SetAnchoredPosition({kit::Size::Step * 2, 0});
            auto& round = backing.Add<UiImage>();
            // Half the side as radius turns the square plate into a circle.
            round.SetRounded(plate * 0.5f);
            round.SetTint(kit::Palette::Panel);
            round.SetRaycastTarget(false);
            UiImage& picture = kit::Picture(backing, "Dish", plate);
            picture.Object().Require<RectTransform>().FillParent();
            picture.SetSprite(ModelIcons::Dish(Engine(), dish));
            // Counted in steps from the left, the plate starts at 2 and is the button height less
            // 3 wide, so it ends one step short of that height. The label starts two steps beyond
            // that height, which leaves three steps between them.
            face.Find("Label")->Require<RectTransform>().SetOffsetMin({DishButtonHeight + kit::Size::Step * 2, 0});
            auto& size = button.Object().Require<LayoutElement>();
            size.PreferredWidth = DishButtonWidth;
            size.PreferredHeight = DishButtonHeight;
            button.Object().Require<RectTransform>().SetSizeDelta({DishButtonWidth, DishButtonHeight});
            button.AddClickListener([this, k] {
                AudioHelper::ButtonUp(LinkedContexts());
                OnSelected(k);
            });
            // Held weakly, so the map does not keep the button alive; one that has gone yields
            // null below and is skipped.
            _skillEntryViews[k] = Weak<ViewButton>(&button);
        }
        const GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game, k);
        if (ViewButton* button = _skillEntryViews[k].Get())
        {
            // Worked out on each opening, so that a dish whose station was unlocked in the
            // meantime can be picked. A missing station counts as locked.
            const bool open = station && !station->isLocked();
            button->SetInteractable(open);
            // Plate and picture fade along with the face. The full value has to be set too, to
            // undo an earlier fading.
            for (UiImage* image : button->Object().GetAllInChildren<UiImage>())
                image->SetAlpha(open ? 1.0f : 0.3f);
        }
    }
}

void SkillSelectorView::OnOpenRemoved(UiEntity&)
{
    Object().SetActive(false);
}

// The skill's entry hears of the new Index and redraws; the run itself waits for a press there.
// Without a skill this only closes the selector.
void SkillSelectorView::OnSelected(int dish)
{
    if (GameEntity* skill = Entity().hasAssignedSkill() ? Entity().assignedSkill().Value.Entity() : nullptr)
        skill->ReplaceIndex(dish);
    Entity().isOpen(false);
}

void BuildActiveSkillsView(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<ActiveSkillsPopupView>();
    auto& body = kit::Popup(root, "Skills");
    view.EntryParent = body.CreateChild("Entries");
    view.EntryParent->Add<RectTransform>();
    auto& column = view.EntryParent->Add<ColumnLayout>();
    column.Spacing = kit::Size::Step * 2;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    // The height follows the entries, which are not there until OnOpen has made them.
    view.EntryParent->Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& row = kit::Row(body);
    view.CloseButton = kit::Button(row, "Close", kit::Tone::Plain);
}

void BuildItemSkillView(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<ItemSkillEntry>();
    if (!root.Get<RectTransform>())
        root.Add<RectTransform>();
    auto& column = root.Add<ColumnLayout>();
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    SceneObject& box = kit::Inset(root, "Entry");
    view.Title = kit::Heading(box, "");
    view.Description = kit::Paragraph(box, "");
    view.TimeLabel = kit::Paragraph(box, "");
    kit::SetTextColour(*view.TimeLabel, kit::Palette::Header);
    auto& row = kit::Row(box);
    view.SelectButton =
        kit::IconButton(row, "Button Dish", "icons/skills/pick-dish.svg", kit::Tone::Info, kit::Size::ButtonHeight);
    // Face, Icon and Label are names that the kit gives to its parts. They are used here without a
    // check for null, so a renaming in the kit has to be followed here.
    SceneObject& face = *view.SelectButton->Object().Find("Face");
    view.SelectSymbol = face.Find("Icon")->Get<UiImage>();
    UiImage& target = kit::Picture(face, "Dish", kit::Size::ButtonHeight - kit::Size::Step * 2);
    target.Object().Require<RectTransform>().FillParent();
    target.Object().Require<RectTransform>().SetOffsetMin({kit::Size::Step, kit::Size::Step});
    target.Object().Require<RectTransform>().SetOffsetMax({-kit::Size::Step, -kit::Size::Step});
    view.SkillTargetIcon = target;
    view.Button = kit::Button(row, "Start", kit::Tone::Go);
    view.ButtonLabel = view.Button->Object().Find("Face/Label")->Get<Text>();
}

void BuildSkillSelectorView(SceneObject& root)
{
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<SkillSelectorView>();
    auto& body = kit::Popup(root, "Pick a dish");
    view.CloseButton = kit::PopupCloseButton(root);
    view.ItemParent = body.CreateChild("Dishes");
    view.ItemParent->Add<RectTransform>();
    auto& column = view.ItemParent->Add<ColumnLayout>();
    column.Spacing = kit::Size::Step * 2;
    column.ChildAlignment = {0.5f, 1.0f};
    // Height is handed to the column, while OnOpen sets the width on each dish button itself.
    column.ControlChildHeight = true;
    view.ItemParent->Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
}

} // namespace brindle
