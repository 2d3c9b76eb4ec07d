#pragma once

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string_view>
#include <vector>

namespace brindle
{

class Contexts;
class GameContext;
class RectTransform;
class ScrollView;
class Spotlight;
class Graphic;

// Shown while the bound entity runs its tutorial, or with ShowOnTutorial false only outside it. A feature's view
// holds one on the part it shows or hides: Init when its view is set up, Dispose when its entity goes.
class TutorialView final : public Behaviour, public ITutorialListener, public ITutorialRemovedListener
{
public:
    bool ShowOnTutorial = true;

    void Init(GameEntity& entity);
    // Stops listening; the part stays as it is.
    void Dispose();

    void OnTutorial(GameEntity& entity) override;
    void OnTutorialRemoved(GameEntity& entity) override;

private:
    void Apply();

    ecs::Retained<GameEntity> _tutorialEntity;
};

// Shown in the listed steps of the bound entity's tutorial (or, with ShowOnTutorial false, in every other case).
class TutorialStepView final : public Behaviour, public ITutorialStepListener, public ITutorialStepRemovedListener
{
public:
    bool ShowOnTutorial = true;
    std::vector<int> TutorialSteps;

    void Init(GameEntity& entity);
    // Stops listening and takes the state of no step.
    void Dispose();

    void OnTutorialStep(GameEntity& entity, int value) override;
    void OnTutorialStepRemoved(GameEntity& entity) override;

private:
    void Apply();
    bool Matches() const;

    ecs::Retained<GameEntity> _tutorialEntity;
};

// Freezes a list while the bound entity runs its tutorial, so that the finger stays on what the tutorial points at.
class DisableScrollTutorialView final : public Behaviour, public ITutorialListener, public ITutorialRemovedListener
{
public:
    Weak<ScrollView> ScrollArea;

    void Init(GameEntity& entity);
    void Dispose();

    void OnTutorial(GameEntity& entity) override;
    void OnTutorialRemoved(GameEntity& entity) override;

private:
    void Apply();

    ecs::Retained<GameEntity> _tutorialEntity;
};

// A blocker over the whole screen while the entity it was made for runs its tutorial: a feature that must not be
// touched meanwhile (an event that ran out of time) asks for it. It goes as soon as the tutorial ends, or at once when
// there is none.
class FullScreenTutorialViewOld final : public EntityViewOld, public ITutorialListener, public ITutorialRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "FullScreenTutorialView";

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnTutorial(GameEntity& entity) override;
    void OnTutorialRemoved(GameEntity& entity) override;

private:
    void Update();

    ecs::Retained<GameEntity> _tutorialEntity;
};

void BuildFullScreenTutorialView(SceneObject& root);

// The hole of the spotlight: a circle of Radius canvas units round a screen point, through which alone the finger
// reaches the interface beneath. Its background dims everything else.
class ClickHoleView final : public Behaviour
{
public:
    Weak<brindle::Spotlight> Background;

    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 screenPoint);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Vector2 _position{};
    float _radius = 0.0f;
};

// The darkened layer with a hole that follows a target on the screen. Made once, for the entity that
// SpotLightExtensions makes, and shown while that entity is Active; Invisible keeps the hole's limit on touches but
// shows no darkening.
class SpotLightViewOld final : public EntityViewOld,
                               public ITransformListener,
                               public IRadiusListener,
                               public IActiveListener,
                               public IActiveRemovedListener,
                               public IInvisibleListener,
                               public IInvisibleRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "SpotLightView";
    static constexpr float DimAlpha = 0.9f;

    Weak<ClickHoleView> ClickHole;
    Weak<Graphic> BackgroundImage;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnTransform(GameEntity& entity, const Weak<SceneObject>& value) override;
    void OnRadius(GameEntity& entity, float value) override;
    void OnActive(GameEntity& entity) override;
    void OnActiveRemoved(GameEntity& entity) override;
    void OnInvisible(GameEntity& entity) override;
    void OnInvisibleRemoved(GameEntity& entity) override;

protected:
    void OnUpdate() override;

private:
    void ApplyShown();

    Weak<SceneObject> _target;
    Color _baseColor;
};

// Tells the console of every press on its object and of every click it is handed; for finding out what a tap reaches.
class ClickTest final : public Behaviour, public IPointerDownHandler
{
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnClick(GameEntity& entity);
};

void BuildSpotLightView(SceneObject& root);

namespace SpotLightExtensions
{
inline constexpr float DefaultRadius = 200.0f;
// The one spotlight entity, made on first use with a hole of 200 canvas units; its view, over the whole interface, is
// made later in that frame.
GameEntity& GetSpotlight(Contexts& contexts);
} // namespace SpotLightExtensions

} // namespace brindle
