/*
 * Fits interface roots to the screen or into the world, maps points between the two, and works out
 * how a subtree fades and takes hits. Layout enters at Fit: a screen canvas takes its scale,
 * position and size from the screen, while a world canvas goes to FitInWorld, which refreshes the
 * scale, depth and in-view state from its camera. Canvases are registered with UiSystem while
 * enabled, safe areas from creation to destruction.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace brindle
{

// A 1080 by 2400 screen against the default reference has ratios 1 and 1.25; Expand takes 1, so
// the canvas becomes 1080 by 2400 units. Sizes that are not positive give 1, which spares Fit a
// division by zero.
float Canvas::ScaleFactorFor(Vector2 screenSize) const
{
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    const Vector2 ratio = screenSize / ReferenceResolution;
    if (Mode == ScaleMode::Expand)
        return std::min(ratio.x, ratio.y);
    // Blended in log space, so that half way between two ratios is their geometric mean.
    const float match = std::clamp(Match, 0.0f, 1.0f);
    // Ratios 1 and 4 with Match 0.5 have logarithms 0 and 2, blended to 1, so the factor is 2; a
    // plain average would give 2.5.
    return std::exp2(std::log2(ratio.x) * (1.0f - match) + std::log2(ratio.y) * match);
}

Vector2 Canvas::Size() const
{
    return Object().Require<RectTransform>().Size();
}

void Canvas::OnCreated()
{
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
    Fit(Vector2(Engine().Screen().Size));
}

brindle::Camera* Canvas::ViewCamera() const
{
    if (!InWorld())
        return nullptr;
    if (brindle::Camera* camera = EventCamera.Get())
        return camera;
    return Graphics::Of(Engine()).ScreenCamera();
}

Vector3 Canvas::ToScreen(Vector3 world) const
{
    const brindle::Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Carries the ray into the object's local space, where the plane is z = 0. The direction goes in
// with w = 0 so that translation does not touch it. An origin z of -6 and a direction z of 2 give
// t = 3; a negative t puts the plane behind the ray's start.
bool Canvas::ScreenToPlane(const SceneObject& object, Vector2 screen, Vector2& local) const
{
    const brindle::Camera* camera = ViewCamera();
    if (!camera)
        return false;
    const Ray ray = camera->ScreenPointToRay(screen);
    const Matrix4& toLocal = object.WorldToLocal();
    const Vector4 origin = toLocal * Vector4(ray.Origin, 1.0f);
    const Vector4 along = toLocal * Vector4(ray.Direction, 0.0f);
    if (std::abs(along.z) < 1e-6f)
        return false;
    const float t = -origin.z / along.z;
    if (t < 0.0f)
        return false;
    local = {origin.x + along.x * t, origin.y + along.y * t};
    return true;
}

void Canvas::FitInWorld(Vector2 screenSize)
{
    const brindle::Camera* camera = ViewCamera();
    // Without a camera only this flag changes: scale and depth keep their last values.
    _inView = camera != nullptr;
    if (!camera)
        return;
    SceneObject& object = Object();
    const Quaternion facing = camera->Object().Rotation();
    if (FacesCamera && object.Rotation() != facing)
        object.SetRotation(facing);
    const Vector3 at = object.Position();
    const Vector3 centre = camera->WorldToScreenPoint(at);
    _depth = centre.z;
    _inView = centre.z >= camera->NearClip && centre.z <= camera->FarClip;
    // How many pixels a world unit across the view covers here: the zoom of an orthographic camera, the distance of
    // a perspective one.
    const Vector3 up = facing * Vector3{0.0f, 1.0f, 0.0f};
    const float perWorldUnit = glm::length(Vector2(camera->WorldToScreenPoint(at + up)) - Vector2(centre));
    if (KeepsScreenSize && perWorldUnit > 0.0f)
    {
        // World units per reference unit: a factor of 2 where a world unit covers 100 pixels wants
        // 0.02, and under a parent scaled by 4 the local scale becomes 0.005.
        const float wanted = ScaleFactorFor(screenSize) / perWorldUnit;
        const SceneObject* parent = object.Parent();
        const Vector3 above = parent ? parent->LossyScale() : Vector3(1.0f);
        const float under = std::max(std::abs(above.x), std::abs(above.y));
        Vector3 scale(under > 0.0f ? wanted / under : wanted);
        // Under a mirrored parent (a bubble that points the other way) it mirrors back, so text never reads backwards.
        if (parent && glm::determinant(glm::mat3(parent->LocalToWorld())) < 0.0f)
            scale.x = -scale.x;
        if (object.LocalScale() != scale)
            object.SetLocalScale(scale);
        _scale = ScaleFactorFor(screenSize);
        return;
    }
    const Vector3 scale = object.LossyScale();
    const float seen = perWorldUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    // The projection wobbles in its last digits as the camera moves; text is set again only for a real change of size.
    if (seen > 0.0f && std::abs(seen - _scale) > _scale * 1e-4f)
        _scale = seen;
}

void Canvas::OnEnabled()
{
    UiSystem::Of(Engine()).Register(*this);
}

void Canvas::OnDisabled()
{
    if (auto* ui = Engine().Find<UiSystem>())
        ui->Unregister(*this);
}

void Canvas::Fit(Vector2 screenSize)
{
    if (InWorld())
    {
        FitInWorld(screenSize);
        return;
    }
    _scale = ScaleFactorFor(screenSize);
    SceneObject& object = Object();
    object.SetLocalScale({_scale, _scale, 1.0f});
    object.SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto& rect = object.Require<RectTransform>();
    // With pivot and position at zero the canvas starts at the screen's own origin, so
    // ScreenToCanvas and CanvasToScreen need nothing but the scale.
    if (rect.Pivot() != Vector2(0.0f))
        rect.SetPivot(Vector2(0.0f));
    const Vector2 size = screenSize / _scale;
    if (rect.SizeDelta() != size || rect.AnchorMin() != rect.AnchorMax())
    {
        rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rect.SetSizeDelta(size);
    }
}

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Walks upwards, nearest group first: 0.5 on the object and 0.8 on its parent give 0.4, or 0.5 if
// the nearer group ignores its parents. A disabled group is passed over whole, so its
// IgnoreParentGroups does not end the walk.
float CanvasGroup::AlphaAt(const SceneObject& object)
{
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto* group : o->GetAll<CanvasGroup>())
        {
            if (!group->Enabled())
                continue;
            alpha *= group->_alpha;
            if (group->IgnoreParentGroups)
                return alpha;
        }
    return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto* group : o->GetAll<CanvasGroup>())
        {
            if (!group->Enabled())
                continue;
            if (!group->BlocksRaycasts)
                return false;
            if (group->IgnoreParentGroups)
                return true;
        }
    return true;
}

void SafeArea::OnCreated()
{
    if (!Object().Has<RectTransform>())
        Object().Add<RectTransform>();
    Object().Require<RectTransform>().FillParent();
    UiSystem::Of(Engine()).Register(*this);
}

void SafeArea::OnDestroyed()
{
    if (auto* ui = Engine().Find<UiSystem>())
        ui->Unregister(*this);
}

// On a 1000 by 2000 screen at scale 2, a safe area at y 40 and 1900 high leaves 20 units at the
// bottom and (2000 - 40 - 1900) / 2 = 30 at the top.
void SafeArea::Fit(const Rect& safeArea, Vector2 screenSize, float scaleFactor)
{
    const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    const Vector4 margins(std::max(0.0f, safeArea.X) / scale, std::max(0.0f, safeArea.Y) / scale,
                          std::max(0.0f, screenSize.x - safeArea.X - safeArea.Width) / scale,
                          std::max(0.0f, screenSize.y - safeArea.Y - safeArea.Height) / scale);
    auto& rect = Object().Require<RectTransform>();
    // The margins start at zero, so on a screen without any the first call already ends here and
    // the rectangle made in OnCreated stands.
    if (margins == _margins && rect.AnchorMin() == Vector2(0.0f) && rect.AnchorMax() == Vector2(1.0f))
        return;
    _margins = margins;
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetOffsetMin({margins.x, margins.y});
    rect.SetOffsetMax({-margins.z, -margins.w});
}

} // namespace brindle
