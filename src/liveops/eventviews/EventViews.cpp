/*
 * Builds the full-screen overlays flown through on the way into and out of an event restaurant,
 * the block shown when an event's time is up, and the systems that open the event panel after a
 * badge. RegisterTemplates ties builder functions to template names, and these builders only lay
 * out objects and hand the moving or changing parts to a view component. Later a system or
 * CreateTimeUpBlock makes a canvas, instantiates a template under it, links the canvas to an
 * entity and passes that entity to the view. The templates therefore have to be registered before
 * either of them runs. The badge systems share one flag entity: the first sets the flag and a
 * timer, the second acts once that timer is removed.
 */
#include "liveops/eventviews/EventViews.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/events/EventExtensions.h"
#include "liveops/eventviews/EventBannerView.h"
#include "liveops/eventviews/EventOverlayView.h"
#include "liveops/eventviews/EventPanelViews.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/EventConfig.h"

namespace brindle
{
namespace
{

// Above every screen of the game, the block screen's included: nothing is tapped while the overlay flies.
constexpr int OverlaySortOrder = 900;
constexpr int TimeUpSortOrder = 400;
constexpr const char* TimeUpTemplate = "EventExtiFullScreenBlockView";

// Returns the object's existing RectTransform and adds one only if it has none, so helpers may
// call it repeatedly on the same object.
RectTransform& Rect(SceneObject& object)
{
    if (auto* rect = object.Get<RectTransform>())
        return *rect;
    return object.Add<RectTransform>();
}

SceneObject& Filled(SceneObject& parent, const char* name, const Color& tint, float corner = 0)
{
    SceneObject& object = parent.CreateChild(name);
    Rect(object).FillParent();
    auto& image = object.Add<UiImage>();
    // A corner of zero, the default, leaves the image without rounding.
    if (corner > 0)
        image.SetRounded(corner);
    image.SetTint(tint);
    return object;
}

// Anchors both corners at the parent's centre, so the position is an offset from there. The box is
// 960 wide and twice the largest text size high: a size of 120 gives 960 by 240. Longer text
// shrinks towards the smallest size.
Text& Caption(SceneObject& parent, const char* name, const std::string& text, Vector2 at, float size)
{
    SceneObject& object = parent.CreateChild(name);
    auto& rect = Rect(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({960, size * 2});
    rect.SetAnchoredPosition(at);
    auto& label = object.Add<Text>();
    label.SetText(text);
    label.SetAutoSize(kit::Size::SmallestText, size);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    kit::SetTextColour(label, kit::Palette::White);
    return label;
}

SceneObject& Disc(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const Color& tint)
{
    SceneObject& object = parent.CreateChild(name);
    auto& rect = Rect(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = object.Add<UiImage>();
    // Half the shorter side makes a circle of a square and a pill of anything longer: 640 by 640
    // gets a radius of 320, 480 by 60 gets 30.
    image.SetRounded(std::min(size.x, size.y) / 2);
    image.SetTint(tint);
    return object;
}

// Common start of the three overlays. The canvas group sits on the root, so its alpha covers
// everything built beneath it. The sky is made first, which leaves the pieces added by the callers
// as later siblings.
EventOverlayView& OverlayRoot(SceneObject& root, EventOverlayView::Kind kind, const Color& sky)
{
    Rect(root).FillParent();
    auto& view = root.Add<EventOverlayView>();
    view.Type = kind;
    view.Overlay = &root.Add<CanvasGroup>();
    Filled(root, "Sky", sky);
    return view;
}

void BuildMineOverlay(SceneObject& root)
{
    auto& view = OverlayRoot(root, EventOverlayView::Kind::Mine, Color::Hex(0x6B4A3A));
    SceneObject& hill = Disc(root, "Hill", {1500, 1100}, {0, -700}, Color::Hex(0x8C6A4F));
    (void)hill;
    view.MineImage = &Disc(root, "MineImage", {420, 480}, {0, -260}, Color::Hex(0x2B2233));
    // A child of the mine image, so it follows that image. At 480 wide against 420 it juts out 30
    // on either side.
    Disc(*view.MineImage, "Beam", {480, 60}, {0, 230}, Color::Hex(0xC98A5A));
    // Both captions share one place, so they would overlap if shown together.
    view.EnterMineText = &Caption(root, "EnterMineText", "Down into the mine!", {0, 420}, kit::Size::Title).Object();
    view.LeaveMineText = &Caption(root, "LeaveMineText", "Back up to the town", {0, 420}, kit::Size::Title).Object();
    // The flight shows one of the two; as built the overlay is the way in.
    view.LeaveMineText->SetActive(false);
    SceneObject& black = Filled(root, "FadeBlack", Color::Hex(0x000000));
    view.FadeBlack = &black.Add<CanvasGroup>();
    // Starts fully transparent; the view gets the group, not the image, to fade it.
    view.FadeBlack->SetAlpha(0);
}

void BuildMoonOverlay(SceneObject& root)
{
    auto& view = OverlayRoot(root, EventOverlayView::Kind::Moon, Color::Hex(0x1E1B4A));
    for (int i = 0; i < 14; ++i)
    {
        // Scatters the stars by remainders instead of random numbers, so the sky is the same each
        // time. Offsets run from -500 to 499 across and -900 to 899 up. For i = 1 the star lands
        // at (-103, -287); for i = 3 it would be at (-309, -861), which falls in the band skipped
        // below.
        const Vector2 at{float((i * 397) % 1000 - 500), float((i * 613) % 1800 - 900)};
        // None twinkles behind the name of the event flown to.
        if (at.y > -900 && at.y < -540)
            continue;
        Disc(root, "Star", {14, 14}, at, Color::Hex(0xFFF8EC));
    }
    Disc(root, "Moon", {360, 360}, {300, 620}, Color::Hex(0xF0E4CF));
    SceneObject& rocket = Disc(root, "Rocket", {110, 220}, {0, 0}, Color::Hex(0xEF4B5B));
    // Window and flame are children of the rocket, so moving the one transform given to the view
    // carries them along.
    Disc(rocket, "Window", {60, 60}, {0, 30}, Color::Hex(0x3FA7F0));
    Disc(rocket, "Flame", {70, 90}, {0, -140}, Color::Hex(0xFFC53D));
    view.Rocket = &Rect(rocket);
    SceneObject& icon = root.CreateChild("NextIcon");
    auto& iconRect = Rect(icon);
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta({180, 180});
    iconRect.SetAnchoredPosition({0, -620});
    auto& image = icon.Add<UiImage>();
    image.SetPreserveAspect(true);
    // The picture takes no taps itself.
    image.SetRaycastTarget(false);
    // Icon and label are left without content here, since the template is built without knowing
    // the event.
    view.NextIcon = &image;
    view.NextLabel = &Caption(root, "NextLabel", "", {0, -780}, kit::Size::Title);
}

void BuildPastOverlay(SceneObject& root)
{
    auto& view = OverlayRoot(root, EventOverlayView::Kind::Past, Color::Hex(0x5A4636));
    Disc(root, "ClockFace", {640, 640}, {0, 120}, Color::Hex(0xF0E4CF));
    Disc(root, "Hand", {24, 260}, {0, 230}, Color::Hex(0x33304A));
    view.TimeText = &Caption(root, "TimeText", "", {0, -420}, 120);
    view.TargetYear = 1850;
}

// Holds the player in an event restaurant whose time is up until they leave it; it goes with the event.
class ExitRestaurantFullScreenBlockViewOld final : public Behaviour
{
public:
    // Set by BuildTimeUpBlock. Link uses it without a null check, so the builder has to fill it.
    IButton* ExitButton = nullptr;
    Weak<UiImage> Icon;
    Weak<Text> EventName;

    // Has to run once, before the first update: an update without a linked entity takes the block
    // for finished and destroys it. A second call would add a second click listener. The icon and
    // name are read here only and do not follow later changes.
    void Link(Contexts& contexts, GameEntity& entity)
    {
        _contexts = &contexts;
        _entity = ecs::Retained<GameEntity>(entity);
        Object().SetAsLastSibling();
        const EventAssets& assets = EventBadgeExtensions::GetCurrentEventAssets(contexts.game);
        if (UiImage* icon = Icon.Get())
        {
            icon->SetSprite(assets.Icon.Path.empty() ? nullptr : GameAssets::Of(Object().Engine()).Sprite(assets.Icon));
            // An event without an icon path hides the picture instead of showing an empty frame.
            icon->Object().SetActive(!assets.Icon.Path.empty());
        }
        if (Text* name = EventName.Get())
            name->SetText(assets.Name);
        // The click only asks to leave. The block itself is taken down by OnUpdate, once the event
        // is no longer active or the entity is gone.
        ExitButton->AddClickListener([this] { EventExtensions::ExitEvent(_contexts->game); });
    }

    void OnUpdate() override
    {
        GameEntity* entity = _entity.Get();
        // The entity is tested first, so that the flags are read only from an enabled one and the
        // contexts pointer, null until Link, is not reached without an entity.
        const bool gone = !entity || !entity->IsEnabled() || entity->isDestroyed() || !_contexts->game.isActiveEvent();
        if (gone)
        {
            if (entity && entity->IsEnabled())
                entity->isDestroyed(true);
            // The parent is the canvas made for this block alone, so destroying it takes the block
            // along and leaves no empty canvas behind.
            if (SceneObject* canvas = Object().Parent())
                canvas->Destroy();
            else
                Object().Destroy();
        }
    }

private:
    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _entity;
};

void BuildTimeUpBlock(SceneObject& root)
{
    auto& view = root.Add<ExitRestaurantFullScreenBlockViewOld>();
    auto& body = kit::Popup(root, "Time is up!");
    // Leaving is the only way on.
    kit::PopupCloseButton(root).Object().SetActive(false);
    // The week's picture and name, as its panel shows them, over the farewell.
    view.Icon = kit::Picture(body, "EventIcon", 280);
    // Empty until Link writes the name of the current event.
    Text& name = kit::Paragraph(body, "");
    name.SetSize(kit::Size::Title);
    kit::SetTextColour(name, kit::Palette::Header);
    view.EventName = name;
    kit::Paragraph(body, "This week's event has ended. Thank you for cooking here!");
    auto& row = kit::Row(body);
    view.ExitButton = &kit::Button(row, "Leave", kit::Tone::Go);
}

// The overlay of the current event flies the player wherever ChangeGameMode asks.
class EventFlyOverlaySetupSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventFlyOverlaySetupSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ChangeGameMode().Added()), _contexts(contexts)
    {}

private:
    // A request without a restaurant id is ignored.
    bool Filter(const GameEntity& e) const override { return e.hasChangeGameMode() && e.hasRestaurantId(); }

    void Execute(GameEntity&) override
    {
        GameContext& game = _contexts.game;
        // Only one flight at a time: a request that comes during a running switch gets no overlay,
        // and nothing here retries it.
        if (GameModeSwitch::IsRunning(game))
            return;
        Engine& engine = EngineOf(_contexts);
        SceneObject& canvas = engine.Scene().Create("EventOverlayCanvas");
        canvas.Add<Canvas>().SortOrder = OverlaySortOrder;
        canvas.Add<RectTransform>();
        SceneObject& overlay =
            engine.Scene().Instantiate(EventExtensions::GetCurrentEventConfig(game).OverlayView, &canvas);
        GameModeSwitch::TryBegin(game);
        UiEntity& entity = _contexts.ui.CreateEntity();
        // Links the canvas rather than the overlay inside it, so the entity refers to the whole
        // tree.
        entity.AddViewObjectLink(Weak<SceneObject>(&canvas));
        overlay.Require<EventOverlayView>().Setup(_contexts, entity);
    }

    Contexts& _contexts;
};

// A Bronze or Silver badge asks for its popup; it opens when the banner of its tier has had its time.
class EventBadgeRewardAskSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventBadgeRewardAskSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EventTier().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Tier values count from zero here: 0 and 1 pass, 2 and above do not.
        return e.isActiveEvent() && e.hasEventTier() && (e.eventTier().Value == 0 || e.eventTier().Value == 1);
    }

    void Execute(std::span<GameEntity* const>) override
    {
        // While a popup is already asked for, another tier neither asks again nor restarts the
        // timer.
        if (_game.isEventBadgeRewardView())
            return;
        _game.isEventBadgeRewardView(true);
        // The flag has to be set first, because the timer goes on the entity that carries it. Its
        // 3.3 seconds outlast the banner's 3.2 second swing by a tenth.
        _game.eventBadgeRewardViewEntity()->AddTimer(RewardBannerParentViewOld::LifeSeconds);
    }

    GameContext& _game;
};

class EventBadgeRewardOpenSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventBadgeRewardOpenSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()), _contexts(contexts)
    {}

private:
    // The removal of a timer from other entities wakes this system too, hence the flag test. An
    // entity that has been given a new timer by now is left to wait for that one.
    bool Filter(const GameEntity& e) const override { return e.isEventBadgeRewardView() && !e.hasTimer(); }

    void Execute(std::span<GameEntity* const>) override
    {
        GameContext& game = _contexts.game;
        Engine* engine = FindEngineOf(_contexts);
        if (!game.isActiveEvent() || !engine || !engine->Templates().Contains(EventPanelView::TemplateName))
        {
            // The panel cannot open without a running event, an engine and its template. Dropping
            // the flag lets a later badge ask again; when the panel does open, this system leaves
            // the flag set.
            game.isEventBadgeRewardView(false);
            return;
        }
        EventPanelViews::OpenEvent(_contexts);
    }

    Contexts& _contexts;
};

} // namespace

namespace EventViews
{

void RegisterTemplates(Engine& engine)
{
    auto& templates = engine.Templates();
    // This one name stands for the whole set, so a repeated call registers nothing twice.
    if (templates.Contains(TimeUpTemplate))
        return;
    // The fly system instantiates what the event config gives as its OverlayView, so these names
    // have to agree with the configs.
    templates.Register("EventOverlayViewMine", BuildMineOverlay);
    templates.Register("EventOverlayViewMoon", BuildMoonOverlay);
    templates.Register("EventOverlayViewPast", BuildPastOverlay);
    templates.Register(TimeUpTemplate, BuildTimeUpBlock);
    EventPanelViews::RegisterTemplates(engine);
    EventBannerViews::RegisterTemplates(engine);
}

void AddOverlaySetup(ecs::Feature& afterGame, Contexts& contexts)
{
    afterGame.Add<EventFlyOverlaySetupSystem>(contexts);
}

void AddBadgePopupSystems(ecs::Feature& feature, Contexts& contexts)
{
    feature.Add<EventBadgeRewardAskSystem>(contexts);
    feature.Add<EventBadgeRewardOpenSystem>(contexts);
}

// Returns a new entity in either case. Without the registered template it is a bare entity with no
// view, and the early return comes before the canvas is made, so none is left over.
GameEntity& CreateTimeUpBlock(Contexts& contexts)
{
    GameEntity& entity = contexts.game.CreateEntity();
    Engine& engine = EngineOf(contexts);
    if (!engine.Templates().Contains(TimeUpTemplate))
        return entity;
    SceneObject& canvas = engine.Scene().Create("EventTimeUpCanvas");
    canvas.Add<Canvas>().SortOrder = TimeUpSortOrder;
    canvas.Add<RectTransform>();
    SceneObject& view = engine.Scene().Instantiate(Template(TimeUpTemplate), &canvas);
    entity.AddViewObjectLink(Weak<SceneObject>(&canvas));
    // Linking comes last, when the view already sits under its canvas: Link reorders it among its
    // siblings, and OnUpdate later relies on that parent.
    view.Require<ExitRestaurantFullScreenBlockViewOld>().Link(contexts, entity);
    return entity;
}

} // namespace EventViews

} // namespace brindle
