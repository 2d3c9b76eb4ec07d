#include "engine/ui/WorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brindle
{

brindle::Camera* WorldAnchor::ViewCamera() const
{
    if (brindle::Camera* camera = Camera.Get())
        return camera;
    return Graphics::Of(Engine()).ScreenCamera();
}

void WorldAnchor::SetTarget(SceneObject* target)
{
    _target = target;
    _hasTarget = target != nullptr;
}

bool WorldAnchor::ScreenPoint(Vector2& screen) const
{
    const brindle::Camera* camera = ViewCamera();
    if (!camera)
        return false;
    const SceneObject* target = _target.Get();
    const Vector3 world = (target ? target->Position() : Vector3(0.0f)) + Offset;
    const Vector3 point = camera->WorldToScreenPoint(world);
    screen = Vector2(point);
    return point.z > 0.0f;
}

void WorldAnchor::Follow()
{
    auto* rect = Object().Get<RectTransform>();
    // A target that is gone leaves the object where it was, rather than jump to the world's origin.
    if (!rect || (_hasTarget && !_target))
        return;
    Vector2 screen;
    const bool visible = ScreenPoint(screen);
    _hidden = HideBehind && !visible;
    if (!visible)
        return;
    const RectTransform* parent = rect->ParentRect();
    if (!parent)
        return;
    // The pivot goes to the screen point: from the parent's anchor point to there, in the parent's units.
    const Rect area = parent->LocalRect();
    const Vector2 anchor = rect->AnchorMin() + (rect->AnchorMax() - rect->AnchorMin()) * rect->Pivot();
    const Vector2 local = parent->WorldToLocal(screen);
    rect->SetAnchoredPosition(local - (area.Min() + area.Size() * anchor) + ScreenOffset);
}

} // namespace brindle
