/*
 * Builds the skills bar and keeps it in step with the skill entities. BuildActiveSkillsBar makes
 * an empty, hidden bar; the Setup of its view then adds a slot for each skill type, and later
 * skills arrive through OnAnyActiveSkill. Each slot listens to its own skill for run, cool-down,
 * lock, dish and remaining time, while the bar listens to the same skills' locks to decide whether
 * it shows at all. OnDestroyed unhooks both sets of listeners.
 */
#include "economy/skills/ActiveSkillsBar.h"

#include "economy/skills/ActiveSkillsViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/time/TimeExtensions.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IActiveSkillConfig.h"
#include "model/time/Dates.h"

namespace brindle
{
namespace
{

constexpr float SlotSize = 132.0f;

// Every slot draws from the first skill's art, whichever skill it shows.
const ActiveSkillData* FirstSkillData(GameContext& game)
{
    // Null stands for a missing config as well as an empty skill list; Redraw stops there and
    // leaves art and colours as they were.
    if (!game.hasActiveSkillConfig() || !game.activeSkillConfig().Value)
        return nullptr;
    const auto& skills = game.activeSkillConfig().Value->ActiveSkills();
    return skills.empty() ? nullptr : &skills.front();
}

// With an empty path or no GameAssets the image keeps the sprite it had.
void SetSprite(UiImage& image, Engine& engine, const AssetRef<Sprite>& sprite)
{
    if (!sprite.Path.empty())
        if (GameAssets* assets = engine.Find<GameAssets>())
            image.SetSprite(assets->Sprite(sprite));
}
} // namespace

void ActiveSkillSlotView::Setup(Contexts& contexts, GameEntity& skill)
{
    // Unhooks any earlier skill first, so a slot can be set up again without staying subscribed to
    // the old one.
    Cleanup();
    _contexts = &contexts;
    _skill = ecs::Retained<GameEntity>(skill);
    // Each listener added here has its matching removal in Cleanup; a new one needs both.
    skill.AddApplyListener(Weak<IApplyListener>(this));
    skill.AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
    skill.AddDisabledListener(Weak<IDisabledListener>(this));
    skill.AddDisabledRemovedListener(Weak<IDisabledRemovedListener>(this));
    skill.AddLockedListener(Weak<ILockedListener>(this));
    skill.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    skill.AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
    skill.AddIndexListener(Weak<IIndexListener>(this));
    skill.AddIndexRemovedListener(Weak<IIndexRemovedListener>(this));
    if (Label)
        Label->Object().SetActive(false);
    // Both calls read _skill, and Redraw also needs _contexts, so they come after those are
    // stored. They bring the slot to the skill's present state, since the listeners report only
    // later changes.
    Redraw();
    ApplyLock();
    // The field TutorialView hides the class of that name inside this class, hence the qualified
    // type.
    if (brindle::TutorialView* tutorial = TutorialView.Get())
        tutorial->Init(skill);
}

void ActiveSkillSlotView::Cleanup()
{
    // A skill that is gone or no longer enabled is not touched; the slot only drops its
    // references.
    if (GameEntity* skill = _skill.Get(); skill && skill->IsEnabled())
    {
        if (skill->hasApplyListener())
            skill->RemoveApplyListener(*this);
        if (skill->hasApplyRemovedListener())
            skill->RemoveApplyRemovedListener(*this);
        if (skill->hasDisabledListener())
            skill->RemoveDisabledListener(*this);
        if (skill->hasDisabledRemovedListener())
            skill->RemoveDisabledRemovedListener(*this);
        if (skill->hasLockedListener())
            skill->RemoveLockedListener(*this);
        if (skill->hasLockedRemovedListener())
            skill->RemoveLockedRemovedListener(*this);
        if (skill->hasRemainingSecondsListener())
            skill->RemoveRemainingSecondsListener(*this);
        if (skill->hasIndexListener())
            skill->RemoveIndexListener(*this);
        if (skill->hasIndexRemovedListener())
            skill->RemoveIndexRemovedListener(*this);
        if (brindle::TutorialView* tutorial = TutorialView.Get())
            tutorial->Dispose();
    }
    _skill.Reset();
    _contexts = nullptr;
}

// Draws the slot from the skill's flags alone, so every state change can call it in any order. It
// hides the time label of an idle skill but never shows one: that is left to OnRemainingSeconds.
void ActiveSkillSlotView::Redraw()
{
    const GameEntity* skill = _skill.Get();
    if (!skill || !skill->IsEnabled() || !_contexts)
        return;
    const bool running = skill->isApply();
    if (SceneObject* parent = SkillParent.Get())
        parent->SetActive(running || skill->isDisabled());
    if (Label && !running && !skill->isDisabled())
        Label->Object().SetActive(false);
    const ActiveSkillData* data = FirstSkillData(_contexts->game);
    if (!data)
        return;
    if (Label)
        kit::SetTextColour(*Label, data->TextColor);
    // Only a running skill gets the active background; cooling down and idle share the other one.
    if (SkillIcon)
        SetSprite(*SkillIcon, Engine(), running ? data->ActiveBackgroundIcon : data->DisabledBackgroundIcon);
    // A chosen dish shows its picture; a slot still waiting for its dish shows the effect faded, so that no slot
    // stands empty.
    if (Icon)
    {
        Icon->SetSprite(ActiveSkillsPopupExtensions::GetActiveSkillIcon(*_contexts, Engine(), *skill));
        Icon->SetTint(kit::Palette::White.WithAlpha(skill->hasIndex() ? 1.0f : 0.5f));
    }
}

void ActiveSkillSlotView::ApplyLock()
{
    const GameEntity* skill = _skill.Get();
    // A slot without an enabled skill is hidden just like a locked one.
    Object().SetActive(skill && skill->IsEnabled() && !skill->isLocked());
}

// The same ring and label serve both phases, so the flags choose which length the remaining time
// is measured against. A skill in neither phase leaves them untouched.
void ActiveSkillSlotView::OnRemainingSeconds(GameEntity& skill, std::int64_t value)
{
    float length = 0.0f;
    if (skill.isApply() && skill.hasDuration())
        length = float(skill.duration().Value);
    else if (skill.isDisabled() && skill.hasCooldown())
        length = float(skill.cooldown().Value);
    else
        return;
    // The fill is the share already passed: with a length of 60 and 45 left it is 0.25, and at 0
    // left it is full. The length check keeps a zero length out of the division.
    if (ProgressBar && length > 0.0f)
        kit::SetBarFill(*ProgressBar, 1.0f - float(value) / length);
    if (Label)
    {
        // The label disappears as the count reaches zero, without waiting for the flag to change.
        Label->Object().SetActive(value > 0);
        Label->SetText(TimeExtensions::Format(Dates::FromSeconds(double(value)), 2));
    }
}

void ActiveSkillsSlotsView::Setup(Contexts& contexts, GameEntity& entity)
{
    // Comes first because AddSlot relies on the inherited _contexts and adds nothing while it is
    // null.
    EntityChildView::Setup(contexts, entity);
    entity.AddAnyActiveSkillListener(Weak<IAnyActiveSkillListener>(this));
    _unlockedSkills =
        &contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ActiveSkill()).NoneOf(GameMatcher::Locked()));
    if (SimpleButton* button = Button.Get())
    {
        // Keeps a repeated Setup from stacking click handlers, which would open the menu more than
        // once per tap.
        button->RemoveAllListeners();
        button->AddClickListener([this] {
            if (_contexts)
                ActiveSkillsPopupExtensions::OpenSkillMenu(*_contexts);
        });
    }
    // The restaurant's skills are made before its screen: their slots are made now, a later one when it comes.
    for (GameEntity& skill : contexts.game.GetGroup(GameMatcher::ActiveSkill()).GetEntities())
        AddSlot(skill, skill.activeSkill().Value);
    Update();
}

// Also reached for a type that already has its slot; AddSlot then returns at once and only the
// bar's visibility is worked out again.
void ActiveSkillsSlotsView::OnAnyActiveSkill(GameEntity& skill, const ActiveSkillType& type)
{
    AddSlot(skill, type);
    Update();
}

void ActiveSkillsSlotsView::AddSlot(GameEntity& skill, ActiveSkillType type)
{
    // One slot per type: a second entity of the same type gets neither a slot nor the bar's lock
    // listeners.
    if (_slots.contains(type) || !SlotParent || !_contexts)
        return;
    SceneObject& slot = SlotParent->CreateChild("Slot " + std::to_string(int(type)));
    auto& rect = slot.Add<RectTransform>();
    rect.SetSizeDelta({SlotSize, SlotSize});
    auto& element = slot.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = SlotSize;
    auto& view = slot.Add<ActiveSkillSlotView>();

    SceneObject& background = slot.CreateChild("Background");
    background.Add<RectTransform>().FillParent();
    auto& backgroundImage = background.Add<UiImage>();
    backgroundImage.SetPreserveAspect(true);
    // None of the slot's images takes raycasts, which leaves taps to the bar's own image.
    backgroundImage.SetRaycastTarget(false);
    view.SkillIcon = backgroundImage;

    // The ring fills clockwise from the top as the run, and then the cool-down, passes.
    SceneObject& running = slot.CreateChild("Running");
    running.Add<RectTransform>().FillParent();
    auto& ring = running.Add<UiImage>();
    // A radius of half the side, 66 of 132, turns the square into a disc.
    ring.SetRounded(SlotSize * 0.5f);
    ring.SetTint(kit::Palette::Go.WithAlpha(0.45f));
    ring.SetFill(FillMethod::Radial, 2);
    ring.SetFillAmount(0.0f);
    ring.SetRaycastTarget(false);
    view.ProgressBar = ring;
    view.SkillParent = Weak<SceneObject>(&running);

    SceneObject& icon = slot.CreateChild("Icon");
    auto& iconRect = icon.Add<RectTransform>();
    iconRect.FillParent();
    iconRect.SetOffsetMin({kit::Size::Step * 2.5f, kit::Size::Step * 2.5f});
    iconRect.SetOffsetMax({-kit::Size::Step * 2.5f, -kit::Size::Step * 2.5f});
    auto& iconImage = icon.Add<UiImage>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    view.Icon = iconImage;

    SceneObject& label = slot.CreateChild("Label");
    auto& labelRect = label.Add<RectTransform>();
    // Stretched along the slot's bottom edge and pivoted at its own top, so the time hangs below
    // the slot.
    labelRect.SetAnchors({0, 0}, {1, 0});
    labelRect.SetPivot({0.5f, 1});
    labelRect.SetSizeDelta({kit::Size::Step * 4, kit::Size::SmallestText + kit::Size::Step});
    auto& text = label.Add<Text>();
    text.SetAutoSize(kit::Size::SmallestText * 0.8f, kit::Size::SmallestText);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    text.SetWrap(false);
    view.Label = text;

    // The lesson's pointer, above the slot.
    SceneObject& hint = slot.CreateChild("Hint");
    auto& hintRect = hint.Add<RectTransform>();
    hintRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    hintRect.SetPivot({0.5f, 0});
    hintRect.SetSizeDelta({SlotSize * 0.8f, SlotSize * 0.8f});
    SceneObject& arrow = hint.CreateChild("Arrow");
    auto& arrowRect = arrow.Add<RectTransform>();
    arrowRect.FillParent();
    auto& arrowImage = arrow.Add<UiImage>();
    arrowImage.SetSprite(GameAssets::Of(Engine()).Sprite("ui/icons/pointer.svg"));
    arrowImage.SetPreserveAspect(true);
    arrowImage.SetRaycastTarget(false);
    hint.Add<TutorialIndicatorView>().ArrowTransform = arrowRect;
    view.TutorialView = hint.Add<brindle::TutorialView>();
    hint.SetActive(false);

    // Runs after every reference of the view is filled in: Setup skips empty ones, so an icon or
    // pointer assigned later would miss the first draw and the tutorial's Init.
    view.Setup(*_contexts, skill);
    _slots[type] = Weak<ActiveSkillSlotView>(&view);
    // Kept so that OnDestroyed can find the skills again and take the bar's own lock listeners off
    // them.
    _skills.emplace_back(skill);
    skill.AddLockedListener(Weak<ILockedListener>(this));
    skill.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
}

void ActiveSkillsSlotsView::Update()
{
    // The group holds the skills without Locked, so the bar goes when the last of them is locked
    // and returns with the first unlock.
    Object().SetActive(_unlockedSkills && _unlockedSkills->Count() > 0);
}

void ActiveSkillsSlotsView::OnDestroyed(GameEntity& entity)
{
    if (entity.hasAnyActiveSkillListener())
        entity.RemoveAnyActiveSkillListener(*this);
    // The slots listen to the skills, not to the entity being destroyed, so each has to be
    // unhooked here explicitly.
    for (auto& [type, slot] : _slots)
        if (ActiveSkillSlotView* view = slot.Get())
            view->Cleanup();
    for (const auto& held : _skills)
        if (GameEntity* skill = held.Get(); skill && skill->IsEnabled())
        {
            if (skill->hasLockedListener())
                skill->RemoveLockedListener(*this);
            if (skill->hasLockedRemovedListener())
                skill->RemoveLockedRemovedListener(*this);
        }
    _skills.clear();
    _unlockedSkills = nullptr;
    EntityChildView::OnDestroyed(entity);
}

// Creates the objects only; slots and the click handler come with Setup on the returned view.
ActiveSkillsSlotsView& BuildActiveSkillsBar(SceneObject& parent)
{
    SceneObject& bar = parent.CreateChild("Skills");
    bar.Add<RectTransform>();
    auto& layout = bar.Add<RowLayout>();
    layout.Spacing = kit::Size::Step * 2;
    layout.ChildAlignment = {0.0f, 0.5f};
    // A tap anywhere on the bar opens the skills popup; the slots only show.
    bar.Add<UiImage>().SetTint(kit::Palette::White.WithAlpha(0.0f));
    auto& view = bar.Add<ActiveSkillsSlotsView>();
    // The bar is its own slot parent, so its RowLayout places the slots side by side.
    view.SlotParent = Weak<SceneObject>(&bar);
    view.Button = bar.Add<SimpleButton>();
    // Stays hidden until Update, first called at the end of Setup, finds an unlocked skill.
    bar.SetActive(false);
    return view;
}

} // namespace brindle
