/*
 * Builds the main camera with its overlay, keeps the two at one zoom, and works out the box to
 * frame for a floor. BuildMainCamera wires both cameras into the view, and Setup hands them to the
 * entity. Instant and animated zooms both go through Apply, which keeps the sizes equal.
 */
#include "framework/camera/MainCameraView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/views/ConvertToEntity.h"
#include "framework/views/EntityViewProxy.h"

#include <algorithm>

namespace brindle
{

void MainCameraView::Setup()
{
    Entity().AddMainCamera(MainCam);
    Entity().AddOverlayCamera(OverlayCam);
}

void MainCameraView::Apply(float size)
{
    if (Camera* main = MainCam.Get())
        main->OrthographicSize = size;
    if (Camera* overlay = OverlayCam.Get())
        overlay->OrthographicSize = size;
}

void MainCameraView::SetOrthoSize(float size, bool animated)
{
    const float from = MainCam ? MainCam->OrthographicSize : size;
    // A zoom still playing would go on writing its own sizes over the new one.
    Binding().Stop();
    if (!animated)
    {
        Apply(size);
        return;
    }
    auto& engine = Engine();
    Tween zoom = engine.Tweens().Float(from, size, ZoomSeconds, [this](float value) { Apply(value); });
    zoom.SetOwner(*this);
    Binding().Play(zoom);
}

void BuildMainCamera(SceneObject& root)
{
    SceneObject& eye = root.CreateChild("MainCamera");
    eye.SetLocalRotation(Euler(MainCameraView::Tilt, 0, 0));
    // Far enough back along its view that nothing from z = -30 to 50 is clipped.
    eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
    auto& main = eye.Add<Camera>();
    main.NearClip = 1;
    main.FarClip = 200;
    // The two masks split the layers: bit 5 is cleared here and is the one bit set for the
    // overlay, so nothing is drawn twice.
    main.CullingMask &= ~(1u << MainCameraView::OverlayLayer);

    SceneObject& overlayEye = eye.CreateChild("OverlayCamera");
    auto& overlay = overlayEye.Add<Camera>();
    overlay.NearClip = 1;
    overlay.FarClip = 200;
    overlay.Depth = 1;
    // Clearing depth alone keeps the main camera's picture underneath.
    overlay.Clear = CameraClear::Depth;
    overlay.CullingMask = 1u << MainCameraView::OverlayLayer;
    overlay.ShowsDebugLines = false;

    eye.Add<GameEntityViewProxy>();
    auto& view = eye.Add<MainCameraView>();
    view.MainCam = main;
    view.OverlayCam = overlay;
    eye.Add<ConvertToGameEntity>();
}

Bounds BoundsHelper::GetBounds(Vector2 min, Vector2 max)
{
    const Vector2 d = max - min;
    // For x from 0 to 10 the centre is 4.5 and the width 11; from 0 to 4 the width would be 5 and
    // is raised to 9.
    const Vector3 center{min.x + d.x / 2 - 0.5f, min.y + d.y / 2, 0.0f};
    const Vector3 size{std::max(d.x + 1.0f, 9.0f), 9.0f, 1.0f};
    return {.Center = center, .Extents = size * 0.5f};
}

} // namespace brindle
