/*
 * Turns a camera's pose, lens and viewport into matrices, cull planes and conversions between
 * world and screen. ViewMatrix and ProjectionMatrix are the base: the frustum, both point
 * conversions and the picking ray build on them, and PixelRect supplies the pixels. Clip depth
 * runs from -1 to 1 throughout, so the projection, the plane extraction and the ray have to change
 * together.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace brindle
{

void Camera::OnEnabled()
{
    Graphics::Of(Engine()).Add(*this);
}

void Camera::OnDisabled()
{
    Graphics::Of(Engine()).Remove(*this);
}

Vector2 Camera::TargetSize() const
{
    if (Target)
        return Vector2(Target->Size());
    auto& engine = Engine();
    return Vector2(engine.Screen().Size);
}

Rect Camera::PixelRect() const
{
    const Vector2 size = TargetSize();
    // A viewport of {0.5, 0, 0.5, 1} on an 800 by 600 target gives {400, 0, 400, 600}.
    return {Viewport.X * size.x, Viewport.Y * size.y, Viewport.Width * size.x, Viewport.Height * size.y};
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // An empty height, as with a collapsed window, counts as square rather than dividing by zero.
    return pixels.Height > 0.0f ? pixels.Width / pixels.Height : 1.0f;
}

bool Frustum::Outside(const Bounds& bounds) const
{
    for (const Vector4& plane : Planes)
    {
        const Vector3 n(plane);
        // The farthest the box extends along the normal. With n = (1, 0, 0), w = 5, centre x = -7
        // and extent 1, the distance -2 is below -1, so the box is outside; with extent 3 it is
        // kept.
        const float reach = glm::dot(glm::abs(n), bounds.Extents);
        if (glm::dot(n, bounds.Center) + plane.w < -reach)
            return true;
    }
    // A box beyond a corner may be behind no single plane and still be kept, which costs a draw
    // but loses nothing visible.
    return false;
}

Frustum Camera::ViewFrustum() const
{
    // GLM stores columns, so transposing makes t[i] row i. Clip space keeps -w <= x <= w, hence
    // row 3 plus or minus each other row.
    const Matrix4 t = glm::transpose(ProjectionMatrix() * ViewMatrix());
    Frustum frustum{{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]}};
    // Unit normals make plane.w a distance in world units.
    for (Vector4& plane : frustum.Planes)
        plane /= glm::length(Vector3(plane));
    return frustum;
}

Matrix4 Camera::ViewMatrix() const
{
    const Vector3 position = Object().Position();
    const Quaternion rotation = Object().Rotation();
    // Compared bit for bit, so that a kept matrix is always the one the pose would give again.
    if (_hasView && std::memcmp(&position, &_viewPosition, sizeof position) == 0 &&
        std::memcmp(&rotation, &_viewRotation, sizeof rotation) == 0)
        return _view;
    // The object's pose without its scale: a scaled camera still sees the world at its own size.
    const Matrix4 pose = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
    _view = glm::inverse(pose);
    _viewPosition = position;
    _viewRotation = rotation;
    _hasView = true;
    return _view;
}

Matrix4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    // Size 5 at aspect 2 spans x from -10 to 10 and y from -5 to 5.
    if (Orthographic)
        return glm::orthoLH_NO(-OrthographicSize * aspect, OrthographicSize * aspect, -OrthographicSize,
                               OrthographicSize, NearClip, FarClip);
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, NearClip, FarClip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    const Vector3 ndc = std::abs(clip.w) > 1e-12f ? Vector3(clip) / clip.w : Vector3(clip);
    const Rect pixels = PixelRect();
    // The returned z is view depth, not clip depth, because ScreenToWorldPoint takes it back in
    // that form.
    return {pixels.X + (ndc.x * 0.5f + 0.5f) * pixels.Width, pixels.Y + (ndc.y * 0.5f + 0.5f) * pixels.Height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Ray ray = ScreenPointToRay(Vector2(screen));
    const Vector3 forward = Object().Rotation() * Vector3{0.0f, 0.0f, 1.0f};
    // The ray's direction has a share cos(angle) along the view, so z along the view needs z / that share.
    const float along = glm::dot(ray.Direction, forward);
    const Vector3 cameraPosition = Object().Position();
    // The ray starts on the near plane, so that depth is already covered. For z = 10, a near clip
    // of 0.3 and along = 0.97, the distance is 9.7 / 0.97 = 10.
    const float originDepth = glm::dot(ray.Origin - cameraPosition, forward);
    return ray.At((screen.z - originDepth) / (std::abs(along) > 1e-7f ? along : 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    const Rect pixels = PixelRect();
    const Vector2 ndc{(screen.x - pixels.X) / pixels.Width * 2.0f - 1.0f,
                      (screen.y - pixels.Y) / pixels.Height * 2.0f - 1.0f};
    const Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    // Undoing a perspective projection leaves w other than 1, so both points need the divide
    // before they are subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

} // namespace brindle
