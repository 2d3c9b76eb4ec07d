#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string_view>
#include <vector>

namespace brindle
{

class CanvasGroup;
class Engine;
class RectTransform;
class ScrollView;
class Text;
class UiImage;
class ViewButton;

// The weekly event's bubble beside the restaurant: the week's icon and countdown while an event is announced or
// runs, a quiet bubble in a week without one, nothing before the feature is unlocked. Both open the event panel.
class EventButtonView final : public EntityChildView,
                              public IAnyActiveEventListener,
                              public IAnyActiveEventRemovedListener,
                              public IAnyUpcomingEventListener,
                              public IAnyUpcomingEventRemovedListener,
                              public IAnyEventFeatureUnlockedListener,
                              public IAnyEventIDListener,
                              public IAnyEventTimeProviderListener,
                              public IAnyEventTimeProviderRemovedListener
{
public:
    Weak<ViewButton> Button;
    Weak<ViewButton> InactiveButton;
    Weak<SceneObject> TimerBackground;
    Weak<SceneObject> EventBubble;
    Weak<SceneObject> InactiveEventBubble;
    Weak<UiImage> Icon;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyActiveEvent(GameEntity&) override { UpdateView(); }
    void OnAnyActiveEventRemoved(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEvent(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEventRemoved(GameEntity&) override { UpdateView(); }
    void OnAnyEventFeatureUnlocked(GameEntity&) override { UpdateView(); }
    void OnAnyEventID(GameEntity&, int) override { UpdateView(); }
    void OnAnyEventTimeProvider(GameEntity&, const std::shared_ptr<IEventTimeProvider>&) override { UpdateView(); }
    void OnAnyEventTimeProviderRemoved(GameEntity&) override { UpdateView(); }
    void UpdateView();
};

// The event panel: what is announced, what runs and its tiers, a finished event, or a week without one.
class EventPanelView final : public EntityChildView,
                             public IAnyEventIDListener,
                             public IAnyActiveEventListener,
                             public IAnyActiveEventRemovedListener,
                             public IAnyUpcomingEventListener,
                             public IAnyUpcomingEventRemovedListener,
                             public IAnyGameModeListener,
                             public IFinishedListener,
                             public IGameOpenListener
{
public:
    static constexpr std::string_view TemplateName = "EventPanelView";

    Weak<UiImage> Icon;
    Weak<UiImage> UpcomingIcon;
    Weak<Text> EventName;
    Weak<SceneObject> UpcomingEventContent;
    Weak<SceneObject> ActiveEventContent;
    Weak<SceneObject> InactiveEventContent;
    Weak<SceneObject> EventEnterButton;
    Weak<SceneObject> EventTimer;
    Weak<SceneObject> FinishedEventText;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyEventID(GameEntity&, int) override { UpdateView(); }
    void OnAnyActiveEvent(GameEntity& entity) override;
    void OnAnyActiveEventRemoved(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEvent(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEventRemoved(GameEntity&) override { UpdateView(); }
    void OnAnyGameMode(GameEntity&, const GameMode&) override { UpdateView(); }
    void OnFinished(GameEntity&) override { UpdateView(); }
    void OnOpen(GameEntity&) override { UpdateView(); }
    void UpdateView();
};

// Closes the panel and flies into the event restaurant.
class EventEnterButtonView final : public EntityChildView
{
public:
    Weak<ViewButton> EnterButton;
    void Setup(Contexts& contexts, GameEntity& entity) override;
};

// Back to the chain from the event restaurant; there only in the event.
class EventExitButtonView final : public EntityChildView, public IAnyGameModeListener
{
public:
    Weak<ViewButton> ExitButton;
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyGameMode(GameEntity&, const GameMode&) override { UpdateView(); }
    void UpdateView();
};

// The time left of the running event, else of the announced one.
class EventTimerView final : public EntityChildView,
                             public IAnyActiveEventListener,
                             public IAnyActiveEventRemovedListener,
                             public IAnyUpcomingEventListener,
                             public IAnyUpcomingEventRemovedListener,
                             public IRemainingSecondsListener
{
public:
    Weak<Text> Timer;
    // The short form of the bubble.
    bool IsBubble = false;
    // The bubble's pill behind the time, drawn only while there is a time to show.
    Weak<UiImage> Pill;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyActiveEvent(GameEntity&) override { UpdateView(); }
    void OnAnyActiveEventRemoved(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEvent(GameEntity&) override { UpdateView(); }
    void OnAnyUpcomingEventRemoved(GameEntity&) override { UpdateView(); }
    void OnRemainingSeconds(GameEntity& entity, std::int64_t seconds) override;
    void OnDestroyed(GameEntity& entity) override;
    void UpdateView();

private:
    // Listens to the remaining seconds of this event entity (none for null) and to no other's.
    void Follow(GameEntity* followed);
    void Show(const std::string& text, bool time);

    ecs::Retained<GameEntity> _followed;
};

// A tier's look: its goal, its gems or chests until it is won, its badge.
class EventRewardVisual final : public Behaviour
{
public:
    Weak<UiImage> BadgeIcon;
    Weak<Text> RewardText;
    Weak<UiImage> Tick;
    Weak<Text> TierText;

    void UpdateData(Contexts& contexts, GameEntity& tier);
    void DisableAll();
    // Whether the last update found gems or chests among the prizes.
    bool HasCurrency() const { return _hasCurrency; }

private:
    bool _hasCurrency = false;
};

// One row of the tier list, ticked once the tier is won.
class EventRewardEntry final : public Behaviour, public IApplyListener
{
public:
    Weak<EventRewardVisual> Visual;

    void Setup(Contexts& contexts, GameEntity& tier);
    void OnApply(GameEntity&) override { UpdateView(); }
    void UpdateView();
    void Release();

private:
    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _rewardEntity;
};

// The running event's tiers, and how many are won of all.
class EventRewardsOverview final : public EntityChildView,
                                   public IAnyActiveEventListener,
                                   public ICountListener,
                                   public IMaxCountListener
{
public:
    // Below its place, from where the list slides in when nothing is won yet.
    static constexpr float SlideFrom = -800.0f;

    Weak<ScrollView> ScrollArea;
    Weak<SceneObject> Content;
    Weak<Text> RewardCount;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyActiveEvent(GameEntity& entity) override;
    void OnCount(GameEntity&, int) override { UpdateCount(); }
    // The tiers are made with their counts, which may come after the event.
    void OnMaxCount(GameEntity&, int) override
    {
        Fill();
        UpdateCount();
    }
    void Fill();
    void UpdateCount();
    int ShownEntries() const;

private:
    void Listen(GameEntity& active);
    std::vector<Weak<EventRewardEntry>> _entries;
};

// One won tier's banner: it swings in from its start to its stay position, ticks the tier and swings on to its end.
class EventRewardBanner final : public Behaviour
{
public:
    Weak<RectTransform> Parent;
    Weak<EventRewardVisual> Visual;
    Vector2 BannerStartPosition;
    Vector2 BannerStayPosition;
    Vector2 BannerEndPosition;

    // Shows the tier and returns its swing, 3.2 s long, for the caller to play.
    Sequence Setup(Contexts& contexts, GameEntity* tier);
};

// The view that announces a won tier: its banner swings over a dimmed screen, then the view goes.
class RewardBannerParentViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "RewardBannerParentView";
    static constexpr float LifeSeconds = 3.3f;

    Weak<EventRewardBanner> Banner;
    Weak<CanvasGroup> BackGround;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// Shown exactly while an event runs.
class ShowOnActiveEventView final : public EntityChildView,
                                    public IAnyActiveEventListener,
                                    public IAnyActiveEventRemovedListener
{
public:
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyActiveEvent(GameEntity&) override { UpdateView(); }
    void OnAnyActiveEventRemoved(GameEntity&) override { UpdateView(); }
    void UpdateView();
};

namespace EventPanelViews
{
void RegisterTemplates(Engine& engine);
// Opens the event panel, made on its first use and kept for the run.
void OpenEvent(Contexts& contexts);
// The event's bubble and the leave button of the event restaurant, built into a bar of the restaurant screen.
EventButtonView& BuildEventButton(SceneObject& parent);
EventExitButtonView& BuildExitButton(SceneObject& parent);
} // namespace EventPanelViews

} // namespace brindle
