/*
 * Builds the weekly event's interface and keeps it in step with the game state: the map button,
 * the panel with its countdown and goals, the exit button and the banner for a reached goal. The
 * Build functions assemble the objects and wire their parts into the views' fields, so a view can
 * use those fields without creating anything. On Setup most views subscribe to the flags they show
 * and then refresh once from the current state. Buttons change nothing themselves beyond opening
 * or closing the panel and raising a request on the game context. Goal rows are kept and reused
 * when the tiers change.
 */
#include "liveops/eventviews/EventPanelViews.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/TextSprites.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/eventbadges/EventBadgeViews.h"
#include "liveops/eventrewards/EventRewardSystems.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/events/EventExtensions.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/config/EventConfig.h"

#include <algorithm>

namespace brindle
{
namespace
{

using kit::Part;
using kit::Picture;

Text& Line(SceneObject& parent, const char* name, float size, const Color& colour, TextAlign align)
{
    SceneObject& object = Part(parent, name);
    auto& text = object.Add<Text>();
    // The text shrinks from the given size down to the smallest one to fit its box. Wrapping is on
    // by default here; callers that need a single line turn it off afterwards.
    text.SetAutoSize(kit::Size::SmallestText, size);
    text.SetAlign(align, TextVerticalAlign::Middle);
    text.SetWrap(true);
    kit::SetTextColour(text, colour);
    return text;
}

void SetIcon(Engine& engine, UiImage* image, const AssetRef<Sprite>& icon)
{
    if (!image)
        return;
    // An empty path clears the sprite, so a picture left from an earlier event does not stay on.
    image->SetSprite(icon.Path.empty() ? nullptr : GameAssets::Of(engine).Sprite(icon));
}

} // namespace

// Keeps to one panel: the flag set on a new entity is what the lookup finds on the next call,
// which then only opens it again.
void EventPanelViews::OpenEvent(Contexts& contexts)
{
    GameContext& game = contexts.game;
    GameEntity* panel = game.eventPanelEntity();
    if (!panel)
    {
        panel =
            &EntityViewCreationService::CreateMainCanvasViewOld(contexts, std::string(EventPanelView::TemplateName));
        panel->isEventPanel(true);
    }
    panel->isOpen(true);
}

void EventButtonView::Setup(Contexts& contexts, GameEntity& entity)
{
    // The base class goes first, because the click handlers and UpdateView work through the
    // contexts it is given.
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { EventPanelViews::OpenEvent(*_contexts); });
    InactiveButton->AddClickListener([this] { EventPanelViews::OpenEvent(*_contexts); });
    GameEntity& listeners = Binding().GameListeners(contexts);
    // Covers every flag that UpdateView reads, both appearing and going away. The call at the end
    // shows the state that is already there when the button is made.
    listeners.AddAnyActiveEventListener(Weak<IAnyActiveEventListener>(this));
    listeners.AddAnyActiveEventRemovedListener(Weak<IAnyActiveEventRemovedListener>(this));
    listeners.AddAnyUpcomingEventListener(Weak<IAnyUpcomingEventListener>(this));
    listeners.AddAnyUpcomingEventRemovedListener(Weak<IAnyUpcomingEventRemovedListener>(this));
    listeners.AddAnyEventFeatureUnlockedListener(Weak<IAnyEventFeatureUnlockedListener>(this));
    listeners.AddAnyEventIDListener(Weak<IAnyEventIDListener>(this));
    listeners.AddAnyEventTimeProviderListener(Weak<IAnyEventTimeProviderListener>(this));
    listeners.AddAnyEventTimeProviderRemovedListener(Weak<IAnyEventTimeProviderRemovedListener>(this));
    UpdateView();
}

// At most one of the two bubbles shows. With the feature locked both are hidden; unlocked with an
// announced or running event, the main one shows; unlocked without one, the quiet one shows,
// provided there is a time provider.
void EventButtonView::UpdateView()
{
    GameContext& game = _contexts->game;
    const bool unlocked = game.isEventFeatureUnlocked();
    const bool any = game.isUpcomingEvent() || game.isActiveEvent();
    const bool shown = unlocked && any;
    EventBubble->SetActive(shown);
    InactiveEventBubble->SetActive(game.hasEventTimeProvider() && unlocked && !any);
    if (!shown)
        return;
    // An announced event shows the button without its countdown pill, which is kept for a running
    // one.
    TimerBackground->SetActive(game.isActiveEvent());
    SetIcon(Object().Engine(), Icon.Get(), EventBadgeExtensions::GetCurrentEventAssets(game).Icon);
    Icon->Object().SetActive(true);
}

void EventPanelView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    GameEntity& listeners = Binding().GameListeners(contexts);
    listeners.AddAnyEventIDListener(Weak<IAnyEventIDListener>(this));
    listeners.AddAnyActiveEventRemovedListener(Weak<IAnyActiveEventRemovedListener>(this));
    listeners.AddAnyUpcomingEventListener(Weak<IAnyUpcomingEventListener>(this));
    listeners.AddAnyUpcomingEventRemovedListener(Weak<IAnyUpcomingEventRemovedListener>(this));
    listeners.AddAnyGameModeListener(Weak<IAnyGameModeListener>(this));
    listeners.AddAnyActiveEventListener(Weak<IAnyActiveEventListener>(this));
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    // The finished flag sits on the active event's own entity, so it needs a listener there. An
    // event already running gets it here, and one that starts later gets it in OnAnyActiveEvent.
    if (GameEntity* active = contexts.game.activeEventEntity())
        active->AddFinishedListener(Weak<IFinishedListener>(this));
    UpdateView();
}

void EventPanelView::OnAnyActiveEvent(GameEntity& entity)
{
    entity.AddFinishedListener(Weak<IFinishedListener>(this));
    UpdateView();
}

// Shows the section that fits the state: the inactive text when nothing is announced or running,
// the announcement, or the goals. The header icon follows the running event first, so the two
// icons, which share one place, are never on together.
void EventPanelView::UpdateView()
{
    GameContext& game = _contexts->game;
    const bool announced = game.isUpcomingEvent();
    const GameEntity* active = game.activeEventEntity();
    const bool running = active != nullptr;
    const EventAssets& assets = EventBadgeExtensions::GetCurrentEventAssets(game);
    InactiveEventContent->SetActive(!announced && !running);
    UpcomingEventContent->SetActive(announced);
    ActiveEventContent->SetActive(running);
    SetIcon(Object().Engine(), Icon.Get(), assets.Icon);
    SetIcon(Object().Engine(), UpcomingIcon.Get(), assets.Icon);
    Icon->Object().SetActive(running);
    UpcomingIcon->Object().SetActive(announced && !running);
    EventName->SetText(assets.Name);
    // A week without an event names none and counts down to nothing: the header and the countdown wait for one.
    if (SceneObject* header = EventName->Object().Parent())
        header->SetActive(announced || running);
    // Only a running event can be entered: an announced one has no restaurant yet.
    EventEnterButton->SetActive(running && GameModeContextExtensions::IsGameMode(game, GameMode::Normal));
    // Without a running event there is no entity to ask whether it is finished, so this case ends
    // here. The countdown then shows only for an announcement.
    if (!running)
    {
        EventTimer->SetActive(announced);
        FinishedEventText->SetActive(false);
        return;
    }
    const bool finished = active->isFinished();
    EventTimer->SetActive(!finished);
    FinishedEventText->SetActive(finished);
    // Overrides the choice made above: a finished event may still have its entity, but it can no
    // longer be entered from here.
    if (finished)
        EventEnterButton->SetActive(false);
}

void EventEnterButtonView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    EnterButton->AddClickListener([this] {
        // The panel is closed before the request to enter is raised. Its entity may be gone by the
        // time of the click, and then only the request is made.
        if (_parentEntity && _parentEntity->IsEnabled())
            _parentEntity->isOpen(false);
        _contexts->game.isEnterEventRestaurant(true);
    });
}

void EventExitButtonView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    ExitButton->AddClickListener([this] { EventExtensions::ExitEvent(_contexts->game); });
    Binding().GameListeners(contexts).AddAnyGameModeListener(Weak<IAnyGameModeListener>(this));
    UpdateView();
}

// The view switches off the very object it sits on, so it depends on the game mode listener to
// bring it back when the event restaurant is entered.
void EventExitButtonView::UpdateView()
{
    Object().SetActive(GameModeContextExtensions::IsGameMode(_contexts->game, GameMode::Event));
}

void EventTimerView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    GameEntity& listeners = Binding().GameListeners(contexts);
    listeners.AddAnyActiveEventListener(Weak<IAnyActiveEventListener>(this));
    listeners.AddAnyActiveEventRemovedListener(Weak<IAnyActiveEventRemovedListener>(this));
    listeners.AddAnyUpcomingEventListener(Weak<IAnyUpcomingEventListener>(this));
    listeners.AddAnyUpcomingEventRemovedListener(Weak<IAnyUpcomingEventRemovedListener>(this));
    UpdateView();
}

// A running event takes precedence over an announced one. If the followed entity has no remaining
// time yet, the text is left alone until its listener reports one; with nothing to follow, only
// the prefix is shown and the pill is turned off.
void EventTimerView::UpdateView()
{
    GameContext& game = _contexts->game;
    GameEntity* followed = game.activeEventEntity();
    if (!followed)
        followed = game.upcomingEventEntity();
    Follow(followed);
    if (followed && followed->hasRemainingSeconds())
        OnRemainingSeconds(*followed, followed->remainingSeconds().Value);
    else if (!followed)
        Show(EventRewardExtensions::GetEventTimePrefix(*_contexts, IsBubble), false);
}

// Moves the listener for remaining seconds from the old event entity to the new one, so the view
// listens to one at a time. Passing null only detaches.
void EventTimerView::Follow(GameEntity* followed)
{
    // UpdateView runs on many changes, and without this check each run would touch the listener on
    // the same entity again.
    if (followed == _followed.Get())
        return;
    // The old event may have been removed already, so its listener is taken off only while the
    // entity is enabled and still has one.
    if (GameEntity* old = _followed.Get(); old && old->IsEnabled() && old->hasRemainingSecondsListener())
        old->RemoveRemainingSecondsListener(*this);
    _followed = followed ? ecs::Retained<GameEntity>(*followed) : ecs::Retained<GameEntity>();
    if (followed)
        followed->AddRemainingSecondsListener(Weak<IRemainingSecondsListener>(this));
}

void EventTimerView::OnDestroyed(GameEntity& entity)
{
    // The event outlives the view's entity, and an unbound view (one back in its pool) has no contexts to show with.
    if (&entity == _parentEntity.Get())
        Follow(nullptr);
    EntityChildView::OnDestroyed(entity);
}

void EventTimerView::OnRemainingSeconds(GameEntity&, std::int64_t seconds)
{
    // The last second counts down to nothing, which the bubble shows as no pill at all.
    Show(EventRewardExtensions::GetEventTimePrefix(*_contexts, IsBubble) +
             EventRewardExtensions::GetEventTimeString(IsBubble, seconds),
         seconds > 0);
}

void EventTimerView::Show(const std::string& text, bool time)
{
    Timer->SetText(text);
    // The pill is optional: the panel's countdown is built without one, the bubble's with one.
    if (UiImage* pill = Pill.Get())
        pill->SetEnabled(time);
}

// Fills one goal from its tier. Gems and chests share the prize text, so with both in a tier the
// later one in the list is shown, while a badge has a picture of its own. Without an active event
// the visual is left as it was.
void EventRewardVisual::UpdateData(Contexts& contexts, GameEntity& tier)
{
    GameContext& game = contexts.game;
    if (!game.isActiveEvent())
        return;
    bool currency = false;
    bool badge = false;
    if (tier.hasRewards())
        for (const GameEntityRef& ref : tier.rewards().Value)
        {
            const GameEntity* reward = ref.Entity();
            if (!reward)
                continue;
            const double amount = reward->hasRewardAmount() ? reward->rewardAmount().Value : 0.0;
            if (reward->isGemReward())
            {
                RewardText->SetText(CoinExtension::FormatValue(amount, true, CurrencyType::Gems));
                currency = true;
            }
            else if (reward->isChestReward())
            {
                const int type = reward->hasEquipmentChestType() ? reward->equipmentChestType().Value : 0;
                // The amount is a double; the cast drops the fraction, so 2.0 reads "2" and not
                // "2.000000".
                RewardText->SetText(InlineSprites::GetChestInlineSprite(type) + " " + std::to_string(int(amount)));
                currency = true;
            }
            else if (reward->hasBadgeReward())
            {
                const AssetRef<Sprite>& icon =
                    EventBadgeExtensions::GetBadgeTierIcon(game, reward->badgeReward().Value);
                SetIcon(Object().Engine(), BadgeIcon.Get(), icon);
                badge = true;
            }
        }
    // Remembers whether there is a prize text regardless of the tier being applied. The line below
    // hides the text for an applied tier, whereas the banner uses this value to show it anyway
    // before the tick.
    _hasCurrency = currency;
    TierText->SetText(EventRewardExtensions::GetRewardText(contexts, tier));
    RewardText->Object().SetActive(!tier.isApply() && currency);
    BadgeIcon->Object().SetActive(badge);
}

void EventRewardVisual::DisableAll()
{
    BadgeIcon->Object().SetActive(false);
    RewardText->Object().SetActive(false);
    Tick->Object().SetActive(false);
}

// Binds a row, new or reused, to a tier. Release undoes it and has to come before the row is bound
// again, or the row would go on listening to its former tier.
void EventRewardEntry::Setup(Contexts& contexts, GameEntity& tier)
{
    _contexts = &contexts;
    _rewardEntity = ecs::Retained<GameEntity>(tier);
    tier.AddApplyListener(Weak<IApplyListener>(this));
    Object().SetActive(true);
    // Rows are set up in tier order and each moves to the end, so reused and new rows finish in
    // that same order.
    Object().SetAsLastSibling();
    UpdateView();
}

void EventRewardEntry::UpdateView()
{
    GameEntity* tier = _rewardEntity.Get();
    // A released row has no tier, and a tier may be disabled while the row still refers to it;
    // both leave the row unchanged.
    if (!tier || !tier->IsEnabled() || !_contexts)
        return;
    Visual->UpdateData(*_contexts, *tier);
    Visual->Tick->Object().SetActive(tier->isApply());
}

// Detaches the row and hides it without destroying it, so that Fill can hand it to another tier.
// The listener comes off before the reference to the tier is dropped.
void EventRewardEntry::Release()
{
    if (GameEntity* tier = _rewardEntity.Get(); tier && tier->IsEnabled() && tier->hasApplyListener())
        tier->RemoveApplyListener(*this);
    _rewardEntity.Reset();
    Visual->DisableAll();
    Object().SetActive(false);
}

void EventRewardsOverview::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Binding().GameListeners(contexts).AddAnyActiveEventListener(Weak<IAnyActiveEventListener>(this));
    Fill();
    UpdateCount();
    if (GameEntity* active = contexts.game.activeEventEntity())
        Listen(*active);
    bool won = false;
    // One applied tier is enough to count as won. The list is then placed at rest straight away
    // and the slide below is skipped.
    for (GameEntity& tier : contexts.game.GetGroup(GameMatcher::EventReward()).GetEntities())
        won = won || tier.isApply();
    auto& content = Content->Require<RectTransform>();
    if (won)
    {
        content.SetAnchoredPosition({0, 0});
        return;
    }
    // The list rises into place the first time it is seen with nothing won.
    content.SetAnchoredPosition({0, SlideFrom});
    Tween slide = Object().Engine().Tweens().Float(SlideFrom, 0.0f, 0.8f, [this](float y) {
        // The content can be destroyed while the slide is still running, so it is checked on every
        // step.
        if (Content)
            Content->Require<RectTransform>().SetAnchoredPosition({0, y});
    });
    slide.SetEase(Ease::OutCubic);
    slide.SetOwner(Object());
    Binding().Play(slide);
}

void EventRewardsOverview::Listen(GameEntity& active)
{
    active.AddCountListener(Weak<ICountListener>(this));
    active.AddMaxCountListener(Weak<IMaxCountListener>(this));
}

// The count and its maximum belong to the event's entity, so a new event needs its own listeners,
// and its tiers need their rows filled again.
void EventRewardsOverview::OnAnyActiveEvent(GameEntity& entity)
{
    Listen(entity);
    Fill();
    UpdateCount();
}

// Rebuilds the goal list from the current tiers while reusing rows. With 5 rows and 7 tiers, 5
// rows are reused and 2 are made; with 3 tiers, 2 rows stay hidden for later.
void EventRewardsOverview::Fill()
{
    // Rows that were destroyed leave the list first, because the loops below use each entry
    // without checking it.
    std::erase_if(_entries, [](const Weak<EventRewardEntry>& entry) { return !entry; });
    for (const auto& entry : _entries)
        entry->Release();
    std::size_t next = 0;
    // Rows in the order of the tiers.
    std::vector<GameEntity*> tiers;
    for (GameEntity& tier : _contexts->game.GetGroup(GameMatcher::EventReward()).GetEntities())
        if (!tier.isDestroyed())
            tiers.push_back(&tier);
    std::stable_sort(tiers.begin(), tiers.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->eventReward().RewardId < b->eventReward().RewardId;
    });
    for (GameEntity* tier : tiers)
    {
        if (next == _entries.size())
        {
            SceneObject& row = Object().Engine().Scene().Instantiate(Template("EventRewardEntry"), Content.Get());
            _entries.emplace_back(&row.Require<EventRewardEntry>());
        }
        _entries[next++]->Setup(*_contexts, *tier);
    }
}

int EventRewardsOverview::ShownEntries() const
{
    // Released rows remain in the list but are inactive, so the row's own active flag tells which
    // ones are in use.
    return int(std::count_if(_entries.begin(), _entries.end(), [](const Weak<EventRewardEntry>& entry) {
        return entry && entry->Object().ActiveSelf();
    }));
}

void EventRewardsOverview::UpdateCount()
{
    const GameEntity* active = _contexts->game.activeEventEntity();
    if (!active || !active->hasCount())
        return;
    // A missing maximum is written as 0, so a count of 3 reads "3/0". Without an event or a count,
    // the text above stays as it was.
    const int max = active->hasMaxCount() ? active->maxCount().Value : 0;
    RewardCount->SetText(std::to_string(active->count().Value) + "/" + std::to_string(max));
}

// Prepares the banner and returns its movement without playing it; the parent view inserts it into
// its own sequence. The banner comes in within 0.5 seconds, waits 1, swaps the prize for a tick
// that swells and settles in 0.4, waits 1 more and starts to leave at 2.9 seconds.
Sequence EventRewardBanner::Setup(Contexts& contexts, GameEntity* tier)
{
    Tweens& tweens = Object().Engine().Tweens();
    Visual->DisableAll();
    if (tier)
        Visual->UpdateData(contexts, *tier);
    // Decided again after UpdateData, which hides the prize of a tier that is already applied. The
    // banner shows the prize first and the tick only later.
    Visual->RewardText->Object().SetActive(Visual->HasCurrency());
    Visual->Tick->Object().SetActive(false);
    Parent->SetAnchoredPosition(BannerStartPosition);
    Parent->Object().SetLocalScale(Vector3(1.0f));

    const auto move = [this, &tweens](Vector2 to, Ease ease) {
        // The start is read from the banner itself, so the way out begins where the way in ended.
        // Both functions check the weak reference, since the banner may go during the tween.
        return tweens
            .To([this] { return Parent ? Parent->AnchoredPosition() : Vector2(0.0f); },
                [this](Vector2 at) {
                    if (Parent)
                        Parent->SetAnchoredPosition(at);
                },
                to, 0.5f)
            .SetEase(ease);
    };
    Sequence swing = tweens.Sequence();
    swing.SetOwner(Object());
    swing.Append(move(BannerStayPosition, Ease::OutBack));
    swing.AppendInterval(1.0f);
    swing.AppendCallback([this] {
        Visual->RewardText->Object().SetActive(false);
        Visual->Tick->Object().SetActive(true);
    });
    swing.Append(tweens.Scale(Visual->Tick->Object(), 1.5f, 0.2f));
    swing.Append(tweens.Scale(Visual->Tick->Object(), 1.0f, 0.2f));
    swing.AppendInterval(1.0f);
    swing.Append(move(BannerEndPosition, Ease::InBack));
    return swing;
}

void RewardBannerParentViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    Tweens& tweens = Object().Engine().Tweens();
    Object().SetAsLastSibling();
    BackGround->SetAlpha(0.0f);
    // The entity may carry no tier, or one that is gone; the banner then gets null and is not
    // filled.
    GameEntity* tier = entity.hasAssignedEventReward() ? entity.assignedEventReward().Value.Entity() : nullptr;
    Sequence swing = Banner->Setup(contexts, tier);

    Sequence fade = tweens.Sequence();
    fade.SetOwner(Object());
    // The backdrop dims from 0.3 to 0.6 seconds, holds until 3.0 and clears by 3.3. It starts to
    // clear just after the banner begins to leave at 2.9.
    fade.AppendInterval(0.3f);
    fade.Append(tweens.Fade(*BackGround, 0.5f, 0.3f));
    fade.AppendInterval(2.4f);
    fade.Append(tweens.Fade(*BackGround, 0.0f, 0.3f));
    fade.AppendCallback([this] {
        // The view may have lost its entity before the sequence gets here, so it marks the entity
        // as destroyed only while still bound.
        if (IsBound())
            Entity().isDestroyed(true);
    });
    // Inserted at time zero, so the banner moves alongside the backdrop and not after it.
    fade.Insert(0.0f, swing);
    Binding().Play(fade);
}

void ShowOnActiveEventView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    GameEntity& listeners = Binding().GameListeners(contexts);
    listeners.AddAnyActiveEventListener(Weak<IAnyActiveEventListener>(this));
    listeners.AddAnyActiveEventRemovedListener(Weak<IAnyActiveEventRemovedListener>(this));
    UpdateView();
}

void ShowOnActiveEventView::UpdateView()
{
    Object().SetActive(_contexts->game.isActiveEvent());
}

namespace
{

// The goal on the left, the prize and the tick on the right.
void BuildRewardVisual(SceneObject& row, EventRewardVisual& visual)
{
    auto& layout = row.Add<RowLayout>();
    layout.Padding = {kit::Size::Step * 2, kit::Size::Step * 2, kit::Size::Step, kit::Size::Step};
    layout.Spacing = kit::Size::Step * 2;
    layout.ChildAlignment = {0.0f, 0.5f};
    layout.ControlChildWidth = layout.ControlChildHeight = true;
    Text& goal = Line(row, "TierText", kit::Size::Text, kit::Palette::Ink, TextAlign::Left);
    auto& goalSize = goal.Object().Add<LayoutElement>();
    goalSize.PreferredWidth = 440;
    // The goal takes up the spare width, which pushes the prize, the badge and the tick to the
    // right edge.
    goalSize.FlexibleWidth = 1;
    visual.TierText = goal;
    Text& prize = Line(row, "RewardText", kit::Size::Text, kit::Palette::Ink, TextAlign::Right);
    prize.SetWrap(false);
    // The chest prize is written with an inline sprite in its text, so this text needs the sprite
    // set.
    prize.SetSprites(kit::TextSprites::Of(row.Engine()));
    prize.Object().Add<LayoutElement>().PreferredWidth = 170;
    visual.RewardText = prize;
    visual.BadgeIcon = Picture(row, "BadgeIcon", 96);
    UiImage& tick = Picture(row, "Tick", 84);
    tick.SetSprite(GameAssets::Of(row.Engine()).Sprite("ui/icons/tick.svg"));
    visual.Tick = tick;
}

void BuildEventRewardEntry(SceneObject& root)
{
    // The root may come with a rectangle already, so one is added only if it is missing.
    if (!root.Get<RectTransform>())
        root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = kit::Size::ButtonHeight;
    auto& card = root.Add<UiImage>();
    card.SetRounded(kit::Size::ButtonCorner);
    card.SetTint(kit::Palette::Panel);
    card.SetRaycastTarget(false);
    auto& entry = root.Add<EventRewardEntry>();
    auto& visual = root.Add<EventRewardVisual>();
    BuildRewardVisual(root, visual);
    entry.Visual = visual;
}

void BuildEventPanelView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "Weekly event");
    auto& panel = root.Add<EventPanelView>();

    SceneObject& header = Part(body, "Header");
    header.Add<LayoutElement>().PreferredHeight = 200;
    auto& headerRow = header.Add<RowLayout>();
    headerRow.Spacing = kit::Size::Step * 2;
    headerRow.ChildAlignment = {0.5f, 0.5f};
    headerRow.ControlChildWidth = headerRow.ControlChildHeight = true;
    // Both icons lie in one square of 180, so the header keeps its layout whichever of them is
    // shown.
    SceneObject& icons = Part(header, "Icons");
    auto& iconsSize = icons.Add<LayoutElement>();
    iconsSize.PreferredWidth = iconsSize.PreferredHeight = 180;
    panel.Icon = Picture(icons, "Icon", 180);
    panel.UpcomingIcon = Picture(icons, "UpcomingIcon", 180);
    Text& name = Line(header, "EventName", kit::Size::Title, kit::Palette::Ink, TextAlign::Left);
    name.Object().Add<LayoutElement>().PreferredWidth = 560;
    panel.EventName = name;

    Text& timer = kit::Paragraph(body, "");
    // This countdown sets neither the bubble flag nor a pill, so the same view serves the panel as
    // plain text.
    timer.Object().Add<EventTimerView>().Timer = timer;
    panel.EventTimer = Weak<SceneObject>(&timer.Object());
    Text& finished = kit::Paragraph(body, "Time is up! This week's event is over. Thank you for cooking!");
    panel.FinishedEventText = Weak<SceneObject>(&finished.Object());

    SceneObject& upcoming = Part(body, "UpcomingEventContent");
    auto& upcomingColumn = upcoming.Add<ColumnLayout>();
    upcomingColumn.ControlChildWidth = upcomingColumn.ControlChildHeight = upcomingColumn.ExpandChildWidth = true;
    kit::Paragraph(upcoming, "A special restaurant opens its doors on Thursday. Cook through its goals for gems, "
                             "chests and a badge!");
    // All three sections are built into the same body; EventPanelView::UpdateView decides which of
    // them are active.
    panel.UpcomingEventContent = upcoming;

    SceneObject& inactive = Part(body, "InactiveEventContent");
    auto& inactiveColumn = inactive.Add<ColumnLayout>();
    inactiveColumn.ControlChildWidth = inactiveColumn.ControlChildHeight = inactiveColumn.ExpandChildWidth = true;
    kit::Paragraph(inactive, "No event this week. The next one is announced on Tuesday.");
    panel.InactiveEventContent = inactive;

    SceneObject& active = Part(body, "ActiveEventContent");
    auto& activeColumn = active.Add<ColumnLayout>();
    activeColumn.Spacing = kit::Size::Step;
    activeColumn.ControlChildWidth = activeColumn.ControlChildHeight = activeColumn.ExpandChildWidth = true;
    SceneObject& heading = Part(active, "RewardsHeading");
    heading.Add<LayoutElement>().PreferredHeight = kit::Size::ButtonText + kit::Size::Step;
    auto& headingRow = heading.Add<RowLayout>();
    headingRow.ControlChildWidth = headingRow.ControlChildHeight = headingRow.ExpandChildWidth = true;
    Line(heading, "Title", kit::Size::ButtonText, kit::Palette::Ink, TextAlign::Left).SetText("Goals");
    Text& count = Line(heading, "RewardCount", kit::Size::ButtonText, kit::Palette::Header, TextAlign::Right);
    SceneObject& content = kit::List(active, 560);
    auto& overview = active.Add<EventRewardsOverview>();
    overview.Content = Weak<SceneObject>(&content);
    // The list hands back its content object, and the scroll view sits on that object's parent.
    overview.ScrollArea = content.Parent()->Require<ScrollView>();
    overview.RewardCount = count;
    panel.ActiveEventContent = active;

    SceneObject& buttons = kit::Row(body);
    BeveledViewButton& badges = kit::Button(buttons, "Badges", kit::Tone::Plain);
    badges.Object().Add<OpenBadgeView>().Button = badges;
    BeveledViewButton& enter = kit::Button(buttons, "Play", kit::Tone::Go);
    enter.Object().Add<EventEnterButtonView>().EnterButton = enter;
    panel.EventEnterButton = Weak<SceneObject>(&enter.Object());

    EventBadgeViews::BuildRewardPopup(root);
}

void BuildRewardBannerParentView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.FillParent();
    auto& view = root.Add<RewardBannerParentViewOld>();
    SceneObject& background = Part(root, "BackGround");
    background.Require<RectTransform>().FillParent();
    auto& dim = background.Add<UiImage>();
    dim.SetTint(Color::Hex(0x1E1B2E));
    dim.SetRaycastTarget(false);
    // The group's alpha dims the whole backdrop. It starts at 0 in Link and rises to 0.5.
    view.BackGround = background.Add<CanvasGroup>();
    SceneObject& banner = Part(root, "Banner");
    auto& bannerRect = banner.Require<RectTransform>();
    bannerRect.SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    bannerRect.SetSizeDelta({kit::Size::PopupWidth, 300});
    auto& lip = banner.Add<UiImage>();
    lip.SetRounded(kit::Size::PanelCorner);
    lip.SetTint(kit::Palette::Header);
    lip.SetRaycastTarget(false);
    auto& swing = banner.Add<EventRewardBanner>();
    swing.Parent = bannerRect;
    view.Banner = swing;
    Text& title = Line(banner, "Title", kit::Size::Title, kit::Palette::White, TextAlign::Center);
    auto& titleRect = title.Object().Require<RectTransform>();
    titleRect.SetAnchors({0, 1}, {1, 1});
    titleRect.SetPivot({0.5f, 1});
    titleRect.SetSizeDelta({0, 96});
    title.SetText("Goal reached!");
    SceneObject& card = Part(banner, "Card");
    auto& cardRect = card.Require<RectTransform>();
    cardRect.SetAnchors({0, 0}, {1, 0});
    cardRect.SetPivot({0.5f, 0});
    // The card is anchored to both sides of the banner, so the negative width is a margin: four
    // steps in all, two on each side.
    cardRect.SetSizeDelta({-kit::Size::Step * 4, 180});
    cardRect.SetAnchoredPosition({0, kit::Size::Step * 2});
    auto& face = card.Add<UiImage>();
    face.SetRounded(kit::Size::ButtonCorner);
    face.SetTint(kit::Palette::Panel);
    face.SetRaycastTarget(false);
    auto& visual = card.Add<EventRewardVisual>();
    BuildRewardVisual(card, visual);
    swing.Visual = visual;
    // The banner crosses from left to right, resting at its anchor in the middle, 62 percent of
    // the way up.
    swing.BannerStartPosition = {-1400, 0};
    swing.BannerStayPosition = {0, 0};
    swing.BannerEndPosition = {1400, 0};
}

} // namespace

EventButtonView& EventPanelViews::BuildEventButton(SceneObject& parent)
{
    // Fills its place: the button at the top, the countdown over the foot of it.
    SceneObject& root = Part(parent, "Event");
    root.Require<RectTransform>().FillParent();
    auto& view = root.Add<EventButtonView>();

    SceneObject& bubble = Part(root, "EventBubble");
    bubble.Require<RectTransform>().FillParent();
    BeveledViewButton& button =
        kit::IconButton(bubble, "OpenEvent", "ui/icons/star.svg", kit::Tone::Plain, kit::Size::ButtonHeight);
    auto& buttonRect = button.Object().Require<RectTransform>();
    buttonRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    buttonRect.SetPivot({0.5f, 1});
    view.Button = button;
    // The week's own icon, a picture with its own ground, fills most of the face.
    SceneObject& icon = *button.Object().Find("Face/Icon");
    // The icon stretches with the button's face, and these offsets leave a margin of one step on
    // each side.
    icon.Require<RectTransform>().SetOffsetMin({kit::Size::Step, kit::Size::Step});
    icon.Require<RectTransform>().SetOffsetMax({-kit::Size::Step, -kit::Size::Step});
    view.Icon = icon.Require<UiImage>();
    SceneObject& timerBackground = Part(bubble, "TimerBackground");
    auto& timerRect = timerBackground.Require<RectTransform>();
    timerRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    timerRect.SetPivot({0.5f, 0});
    timerRect.SetSizeDelta({180, 52});
    auto& pill = timerBackground.Add<UiImage>();
    // Half of the height of 52, which makes the ends of the pill fully round.
    pill.SetRounded(26);
    pill.SetTint(kit::Palette::Panel);
    pill.SetRaycastTarget(false);
    SceneObject& timerLabel = Part(timerBackground, "Timer");
    timerLabel.Require<RectTransform>().FillParent();
    auto& timerText = timerLabel.Add<Text>();
    timerText.SetAutoSize(kit::Size::SmallestText * 0.8f, kit::Size::SmallestText);
    timerText.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    timerText.SetWrap(false);
    kit::SetTextColour(timerText, EventRewardExtensions::BubbleColor);
    auto& timer = timerLabel.Add<EventTimerView>();
    timer.Timer = timerText;
    timer.IsBubble = true;
    timer.Pill = pill;
    // Switches this object by the same active event flag that EventButtonView uses for it, so the
    // two agree.
    timerBackground.Add<ShowOnActiveEventView>();
    view.TimerBackground = timerBackground;
    view.EventBubble = bubble;

    SceneObject& quiet = Part(root, "InactiveEventBubble");
    quiet.Require<RectTransform>().FillParent();
    BeveledViewButton& inactive =
        kit::IconButton(quiet, "EventSoon", "ui/icons/star.svg", kit::Tone::Plain, kit::Size::ButtonHeight);
    // Anchored just like the main button, so the star stays in place when one bubble gives way to
    // the other.
    auto& inactiveRect = inactive.Object().Require<RectTransform>();
    inactiveRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    inactiveRect.SetPivot({0.5f, 1});
    view.InactiveButton = inactive;
    view.InactiveEventBubble = quiet;
    return view;
}

EventExitButtonView& EventPanelViews::BuildExitButton(SceneObject& parent)
{
    BeveledViewButton& button =
        kit::IconButton(parent, "LeaveEvent", "ui/icons/leave.svg", kit::Tone::Warning, kit::Size::ButtonHeight);
    auto& rect = button.Object().Require<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // Sits on the button's own object, so hiding the view's object hides the whole button.
    auto& view = button.Object().Add<EventExitButtonView>();
    view.ExitButton = button;
    return view;
}

void EventPanelViews::RegisterTemplates(Engine& engine)
{
    RegisterTemplate(engine, EventPanelView::TemplateName, BuildEventPanelView);
    // EventRewardsOverview::Fill looks the row up by this same name, so the two strings must stay
    // equal. The templates have to be registered before the first panel or banner is made.
    RegisterTemplate(engine, "EventRewardEntry", BuildEventRewardEntry);
    RegisterTemplate(engine, RewardBannerParentViewOld::TemplateName, BuildRewardBannerParentView);
    EventBadgeViews::RegisterTemplates(engine);
}

} // namespace brindle
