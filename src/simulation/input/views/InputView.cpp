/*
 * Projects pointer events through the main camera onto the floor plane and stores the points in
 * the Game context. A press raises the finger flag, and while it is up OnUpdate refreshes the drag
 * point; the release lowers it and removes the drag. A click is passed on if no drag has begun
 * since the press. Unbound, the handlers do nothing.
 */
#include "simulation/input/views/InputView.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Picking.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"

namespace brindle
{

void InputView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    Object().SetPosition({0.0f, 0.0f, Height});
    _dragged = false;
}

// Empty when the view is unbound, when there is no main camera or when the ray misses the plane;
// callers then leave the stored points as they are.
std::optional<Vector2> InputView::FloorPoint(Vector2 screen) const
{
    if (!IsBound())
        return std::nullopt;
    GameContext& game = LinkedContexts().game;
    Camera* camera = game.hasMainCamera() ? game.mainCamera().Value.Get() : nullptr;
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const std::optional<float> distance = _plane.Raycast(ray);
    if (!distance)
        return std::nullopt;
    const Vector3 at = ray.At(*distance);
    return Vector2{at.x, at.y};
}

void InputView::OnPointerDown(const PointerEvent& event)
{
    if (!IsBound())
        return;
    _dragged = false;
    GameContext& game = LinkedContexts().game;
    // Raised even if the press misses the plane, so a drag point can still appear once the pointer
    // moves onto it.
    game.isFingerDown(true);
    if (const auto at = FloorPoint(event.Position))
    {
        game.ReplacePointerDown(*at);
        game.ReplaceLastPointerDown(*at);
    }
}

void InputView::OnPointerUp(const PointerEvent& event)
{
    if (!IsBound())
        return;
    GameContext& game = LinkedContexts().game;
    // With the flag still up, OnUpdate would add the drag again after its removal below.
    game.isFingerDown(false);
    if (const auto at = FloorPoint(event.Position))
        game.ReplacePointerUp(*at);
    if (game.hasPointerDrag())
        game.RemovePointerDrag();
}

void InputView::OnPointerClick(const PointerEvent& event)
{
    if (!IsBound())
        return;
    GameContext& game = LinkedContexts().game;
    if (const auto at = FloorPoint(event.Position); at && !_dragged)
    {
        game.ReplacePointerClick(*at);
        game.ReplaceLastPointerDown(*at);
    }
    if (game.hasPointerDrag())
        game.RemovePointerDrag();
}

void InputView::OnUpdate()
{
    if (!IsBound())
        return;
    GameContext& game = LinkedContexts().game;
    if (!game.isFingerDown())
        return;
    // Written on each update while the finger is down, also when it rests.
    if (const auto at = FloorPoint(Engine().Input().PointerPosition()))
        game.ReplacePointerDrag(*at);
}

void BuildInputView(SceneObject& root)
{
    root.Add<InputView>();
    // The floor catches every tap that reaches the world; things on it are told apart by the clickable search.
    root.Add<Pickable>().IsFloor = true;
}

} // namespace brindle
