/*
 * Ties parts of the interface to an entity's tutorial state, and runs the spotlight that dims the
 * screen round a target. Each tutorial view retains the entity, subscribes to it and applies the
 * present state at once; every event then leads back to one private method that reads the entity
 * afresh. Teardown unsubscribes before it drops the reference. The spotlight works otherwise:
 * GetSpotlight makes an entity, its view learns radius, target and visibility from events, and
 * each update moves the hole onto the target.
 */
#include "framework/tutorial/TutorialViews.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/views/GameViews.h"

#include <algorithm>
#include <stdexcept>

namespace brindle
{

void TutorialView::Init(GameEntity& entity)
{
    _tutorialEntity = ecs::Retained<GameEntity>(entity);
    entity.AddTutorialListener(Weak<ITutorialListener>(this));
    entity.AddTutorialRemovedListener(Weak<ITutorialRemovedListener>(this));
    Apply();
}

void TutorialView::Dispose()
{
    // An entity that is no longer enabled is left alone, and each listener is looked for before it
    // is removed. Without Init, or on a second call, the removal is skipped.
    if (GameEntity* entity = _tutorialEntity.Get(); entity && entity->IsEnabled())
    {
        if (entity->hasTutorialListener())
            entity->RemoveTutorialListener(*this);
        if (entity->hasTutorialRemovedListener())
            entity->RemoveTutorialRemovedListener(*this);
    }
    _tutorialEntity.Reset();
}

void TutorialView::OnTutorial(GameEntity&)
{
    Apply();
}
void TutorialView::OnTutorialRemoved(GameEntity&)
{
    Apply();
}

void TutorialView::Apply()
{
    // Equal flags show the part: with ShowOnTutorial false and no tutorial running, false == false
    // makes it active. Without an entity the object keeps its state.
    if (GameEntity* entity = _tutorialEntity.Get())
        Object().SetActive(entity->isTutorial() == ShowOnTutorial);
}

void TutorialStepView::Init(GameEntity& entity)
{
    _tutorialEntity = ecs::Retained<GameEntity>(entity);
    entity.AddTutorialStepListener(Weak<ITutorialStepListener>(this));
    entity.AddTutorialStepRemovedListener(Weak<ITutorialStepRemovedListener>(this));
    Apply();
}

void TutorialStepView::Dispose()
{
    if (GameEntity* entity = _tutorialEntity.Get(); entity && entity->IsEnabled())
    {
        if (entity->hasTutorialStepListener())
            entity->RemoveTutorialStepListener(*this);
        if (entity->hasTutorialStepRemovedListener())
            entity->RemoveTutorialStepRemovedListener(*this);
    }
    // The same result as Matches() being false: hidden with ShowOnTutorial true, shown with it
    // false. It is applied even when the entity is gone.
    Object().SetActive(!ShowOnTutorial);
    _tutorialEntity.Reset();
}

void TutorialStepView::OnTutorialStep(GameEntity&, int)
{
    Apply();
}
void TutorialStepView::OnTutorialStepRemoved(GameEntity&)
{
    Apply();
}

// A missing entity, a missing step and an empty TutorialSteps all count as no match. With steps
// {2, 3}, step 3 matches and step 4 does not.
bool TutorialStepView::Matches() const
{
    const GameEntity* entity = _tutorialEntity.Get();
    return entity && entity->hasTutorialStep() &&
           std::find(TutorialSteps.begin(), TutorialSteps.end(), entity->tutorialStep().Value) != TutorialSteps.end();
}

void TutorialStepView::Apply()
{
    // Without this check an unbound view with ShowOnTutorial false would be shown, because
    // Matches() is false when there is no entity.
    if (_tutorialEntity)
        Object().SetActive(Matches() == ShowOnTutorial);
}

void DisableScrollTutorialView::Init(GameEntity& entity)
{
    _tutorialEntity = ecs::Retained<GameEntity>(entity);
    entity.AddTutorialListener(Weak<ITutorialListener>(this));
    entity.AddTutorialRemovedListener(Weak<ITutorialRemovedListener>(this));
    Apply();
}

void DisableScrollTutorialView::Dispose()
{
    GameEntity* entity = _tutorialEntity.Get();
    // Stricter than the Dispose of the two views above: a call before Init throws, and so does a
    // second call, since the reference is dropped at the end.
    if (!entity)
        throw std::logic_error("DisableScrollTutorialView was disposed before it was bound");
    if (entity->IsEnabled())
    {
        if (entity->hasTutorialListener())
            entity->RemoveTutorialListener(*this);
        if (entity->hasTutorialRemovedListener())
            entity->RemoveTutorialRemovedListener(*this);
    }
    _tutorialEntity.Reset();
}

void DisableScrollTutorialView::OnTutorial(GameEntity&)
{
    Apply();
}
void DisableScrollTutorialView::OnTutorialRemoved(GameEntity&)
{
    Apply();
}

void DisableScrollTutorialView::Apply()
{
    if (GameEntity* entity = _tutorialEntity.Get(); entity && ScrollArea)
        ScrollArea->SetEnabled(!entity->isTutorial());
}

// Two entities are in play: the view's own, passed in here, and the one whose tutorial it waits
// on, found through fullScreenTutorialUi. The tutorial listeners go on the second.
void FullScreenTutorialViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    GameEntity* tutorial = entity.fullScreenTutorialUi().AssignedTutorialEntityRef.Entity();
    if (!tutorial)
        throw std::logic_error("A full-screen tutorial blocker was made for an entity that is gone");
    _tutorialEntity = ecs::Retained<GameEntity>(*tutorial);
    tutorial->AddTutorialListener(Weak<ITutorialListener>(this));
    tutorial->AddTutorialRemovedListener(Weak<ITutorialRemovedListener>(this));
    Object().SetAsLastSibling();
    // Covers the case where no tutorial is running: the blocker is then given up within Link,
    // since no removal event would come to end it.
    Update();
}

void FullScreenTutorialViewOld::OnTutorial(GameEntity&)
{
    Update();
}
void FullScreenTutorialViewOld::OnTutorialRemoved(GameEntity&)
{
    Update();
}

void FullScreenTutorialViewOld::Update()
{
    if (!IsBound())
        return;
    GameEntity& entity = Entity();
    if (entity.hasScreenPosition())
    {
        const Vector2 at = entity.screenPosition().Value;
        Object().SetPosition({at.x, at.y, 0.0f});
    }
    GameEntity* tutorial = _tutorialEntity.Get();
    if (!tutorial || !tutorial->IsEnabled() || !tutorial->isTutorial())
    {
        // The flag goes on the view's own entity, not on the tutorial's. OnDestroyed is called
        // directly so that the listeners are removed now.
        entity.isDestroyed(true);
        OnDestroyed(entity);
    }
}

void FullScreenTutorialViewOld::OnDestroyed(GameEntity& entity)
{
    // Once the reference has been reset, a further call skips the removals and goes straight to
    // the base class.
    if (GameEntity* tutorial = _tutorialEntity.Get(); tutorial && tutorial->IsEnabled())
    {
        if (tutorial->hasTutorialListener())
            tutorial->RemoveTutorialListener(*this);
        if (tutorial->hasTutorialRemovedListener())
            tutorial->RemoveTutorialRemovedListener(*this);
    }
    _tutorialEntity.Reset();
    EntityViewOld::OnDestroyed(entity);
}

void BuildFullScreenTutorialView(SceneObject& root)
{
    (root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>()).FillParent();
    root.Add<FullScreenTutorialViewOld>();
    // Clear, and taking every tap.
    root.Add<UiImage>().SetTint(kit::Palette::White.WithAlpha(0.0f));
}

void ClickHoleView::SetPosition(Vector2 screenPoint)
{
    // Kept even without a Background, because SetRadius draws its circle round the stored point.
    _position = screenPoint;
    if (Background)
        Background->MoveHole(screenPoint);
    Object().SetPosition({screenPoint.x, screenPoint.y, 0.0f});
}

// The radius is in canvas units, for the picture and for the finger alike, so the two agree at any window size.
void ClickHoleView::SetRadius(float radius)
{
    _radius = radius;
    if (Background)
        Background->SetCircle(_position, radius);
    // The square encloses the circle: a radius of 200 gives 400 by 400.
    if (auto* rect = Object().Get<RectTransform>())
        rect->SetSizeDelta({2.0f * radius, 2.0f * radius});
}

void SpotLightViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddTransformListener(Weak<ITransformListener>(this));
    entity.AddRadiusListener(Weak<IRadiusListener>(this));
    entity.AddActiveListener(Weak<IActiveListener>(this));
    entity.AddActiveRemovedListener(Weak<IActiveRemovedListener>(this));
    entity.AddInvisibleListener(Weak<IInvisibleListener>(this));
    entity.AddInvisibleRemovedListener(Weak<IInvisibleRemovedListener>(this));
    // Over the whole interface, wherever the view was placed.
    Object().Require<RectTransform>().FillParent();
    Object().SetAsLastSibling();
    // Must be read before ApplyShown first changes the tint. That method replaces only the alpha,
    // starting from this colour each time.
    _baseColor = BackgroundImage->Tint();
}

void SpotLightViewOld::OnTransform(GameEntity&, const Weak<SceneObject>& value)
{
    _target = value;
}
void SpotLightViewOld::OnRadius(GameEntity&, float value)
{
    ClickHole->SetRadius(value);
}
void SpotLightViewOld::OnActive(GameEntity&)
{
    ApplyShown();
}
void SpotLightViewOld::OnActiveRemoved(GameEntity&)
{
    ApplyShown();
}
void SpotLightViewOld::OnInvisible(GameEntity&)
{
    ApplyShown();
}
void SpotLightViewOld::OnInvisibleRemoved(GameEntity&)
{
    ApplyShown();
}

void SpotLightViewOld::ApplyShown()
{
    GameEntity& entity = Entity();
    Object().SetActive(entity.isActive());
    // Both flags are read on each of the four events, so their order does not matter. An invisible
    // spotlight that is active keeps its object active and only drops the alpha from 0.9 to 0.
    BackgroundImage->SetTint(_baseColor.WithAlpha(entity.isInvisible() ? 0.0f : DimAlpha));
}

void SpotLightViewOld::OnUpdate()
{
    // With no target yet, or one that is gone, the hole stays at its last point.
    SceneObject* target = _target.Get();
    if (!target)
        return;
    // An interface target is pointed at in its middle, whatever its pivot; a thing of the world at its position.
    if (const auto* rect = target->Get<RectTransform>())
        ClickHole->SetPosition(rect->WorldRect().Center());
    else
    {
        const Vector3 at = target->Position();
        ClickHole->SetPosition({at.x, at.y});
    }
}

void ClickTest::OnPointerDown(const PointerEvent&)
{
    Engine().Console().Log("DOWN");
}

void ClickTest::OnClick(GameEntity&)
{
    Engine().Console().Log("Clicked");
}

void BuildSpotLightView(SceneObject& root)
{
    (root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>()).FillParent();
    auto& view = root.Add<SpotLightViewOld>();

    SceneObject& background = root.CreateChild("Background");
    background.Add<RectTransform>().FillParent();
    auto& dim = background.Add<Spotlight>();
    dim.SetTint(kit::Palette::Dim.WithAlpha(1.0f));
    // The view and the hole share this one Spotlight: the view tints it, the hole moves and sizes
    // its circle. Link reads its tint, so it must be set before the view is linked.
    view.BackgroundImage = dim;

    SceneObject& hole = root.CreateChild("Hole");
    hole.Add<RectTransform>();
    auto& clickHole = hole.Add<ClickHoleView>();
    clickHole.Background = dim;
    view.ClickHole = clickHole;
    root.SetActive(false);
}

GameEntity& SpotLightExtensions::GetSpotlight(Contexts& contexts)
{
    // An existing spotlight comes back as it was left, with its last radius, target and flags.
    GameContext& game = contexts.game;
    if (GameEntity* existing = game.spotLightEntity())
        return *existing;
    SceneObject* safeArea = contexts.ui.hasSafeAreaParent() ? contexts.ui.safeAreaParent().Value.Get() : nullptr;
    if (!safeArea)
        throw std::logic_error("The spotlight wants the safe area, which is not made yet");
    // One level above the container of the interface's views, so that it lies over all of them.
    SceneObject* parent = safeArea->Parent() ? safeArea->Parent() : safeArea;
    // LoadAssetSystem reads the parent when it makes the view, so parent and asset are set
    // together here. Active is not set, so the spotlight starts hidden.
    GameEntity& entity = game.CreateEntity();
    entity.isSpotLight(true);
    entity.AddParent(Weak<SceneObject>(parent));
    entity.AddRadius(DefaultRadius);
    entity.AddAsset(std::string(SpotLightViewOld::TemplateName));
    return entity;
}

} // namespace brindle
