#pragma once

#include "ecs/Retained.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "model/ComponentTypes.h"

namespace brindle
{

class CanvasGroup;
class Contexts;
class RectTransform;
class UiImage;
class SceneObject;
class Text;
class UiEntity;

// The full-screen flight between the chain and the event restaurant: it covers the screen, leaves the restaurant,
// plays its event's animation, switches the mode, enters the target and uncovers the screen. The three events share
// the sequence and differ in the animation between leaving and entering.
class EventOverlayView final : public Behaviour
{
public:
    enum class Kind
    {
        Mine,
        Moon,
        Past,
    };

    Kind Type = Kind::Moon;
    CanvasGroup* Overlay = nullptr;
    // Mine: the entrance that grows when entering, the black cover and the two captions.
    SceneObject* MineImage = nullptr;
    CanvasGroup* FadeBlack = nullptr;
    SceneObject* EnterMineText = nullptr;
    SceneObject* LeaveMineText = nullptr;
    // Moon: the rocket and the icon and label of the event it flies to.
    RectTransform* Rocket = nullptr;
    UiImage* NextIcon = nullptr;
    Text* NextLabel = nullptr;
    // Past: the year that counts down to the event's and back.
    Text* TimeText = nullptr;
    int TargetYear = 1850;

    // Seconds from the start of the sequence to the switch of mode.
    static float SwitchAt(Kind kind);

    void Setup(Contexts& contexts, UiEntity& entity);
    void OnDestroyed() override;

private:
    void OnChangeGameMode(int restaurantId, GameMode gameMode);
    void AppendAnimation(Sequence& sequence, bool entering);
    void PlaceRocket(float position, bool entering);
    void ShowYear(float t, bool entering);
    void Finish();

    Contexts* _contexts = nullptr;
    ecs::Retained<UiEntity> _entity;
    int _currentYear = 2026;
    bool _finished = false;
    Sequence _sequence;
};

} // namespace brindle
