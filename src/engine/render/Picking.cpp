/*
 * Finds the object under a screen point by casting a camera ray against the enabled pickables.
 * They join and leave the engine's one WorldPicker, which is installed on first use and then
 * registered with the input as a hit tester. HitTest picks a camera, compares the distances that
 * Hit returns and reports the nearest object with the world point.
 */
#include "engine/render/Picking.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace brindle
{

std::optional<float> Pickable::Hit(const Ray& ray) const
{
    const SceneObject& object = Object();
    // A floor is an endless level plane at the object's height; its Box and rotation play no part.
    if (IsFloor)
        return Plane::Through({0.0f, 0.0f, -1.0f}, object.Position()).Raycast(ray);

    // The ray in the object's space against the box, slab by slab; distances stay those of the world ray because
    // the direction is carried over unnormalised.
    const Vector3 origin = object.InverseTransformPoint(ray.Origin);
    // The zero w keeps the object's translation out of the direction.
    const Vector3 direction = Vector3(object.WorldToLocal() * Vector4(ray.Direction, 0.0f));
    // Starting at 0 makes a ray from inside the box hit at distance 0, and a box wholly behind the
    // origin miss.
    float enter = 0.0f, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float low = Box.Center[axis] - Box.Extents[axis], high = Box.Center[axis] + Box.Extents[axis];
        // A ray parallel to this slab never crosses its faces, so only the origin's place between
        // them counts, and the division is avoided.
        if (std::abs(direction[axis]) < 1e-9f)
        {
            if (origin[axis] < low || origin[axis] > high)
                return std::nullopt;
            continue;
        }
        float a = (low - origin[axis]) / direction[axis], b = (high - origin[axis]) / direction[axis];
        // A negative direction meets the high face first: from 5 towards -1, a slab from -1 to 1
        // gives 6 and 4, swapped to 4 and 6.
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

void Pickable::OnEnabled()
{
    WorldPicker::Of(Engine()).Add(*this);
}

void Pickable::OnDisabled()
{
    WorldPicker::Of(Engine()).Remove(*this);
}

WorldPicker& WorldPicker::Of(Engine& engine)
{
    if (WorldPicker* picker = engine.Find<WorldPicker>())
        return *picker;
    WorldPicker& picker = engine.Install(std::make_unique<WorldPicker>(engine));
    engine.Input().AddHitTester(Weak<IPointerHitTester>(&picker), 0);
    return picker;
}

std::optional<PointerHit> WorldPicker::HitTest(Vector2 screenPosition)
{
    // A set PickCamera is used even when the point lies outside its rectangle; otherwise the first
    // camera without a Target that contains the point is taken.
    Camera* camera = PickCamera.Get();
    if (!camera)
        for (Camera* candidate : Graphics::Of(_engine).Cameras())
            if (!candidate->Target && candidate->PixelRect().Contains(screenPosition))
            {
                camera = candidate;
                break;
            }
    if (!camera)
        return std::nullopt;

    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const Pickable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // A floor loses to anything else at the same distance: what stands on it is picked first.
    for (int pass = 0; pass < 2; ++pass)
        for (const Pickable* pickable : _pickables)
        {
            if (pickable->IsFloor != (pass == 1) || !camera->Sees(pickable->Object().Layer()))
                continue;
            const auto distance = pickable->Hit(ray);
            if (distance && *distance < best - (pass == 1 ? 0.0f : 1e-6f))
            {
                best = *distance;
                nearest = pickable;
            }
        }
    if (!nearest)
        return std::nullopt;
    return PointerHit{Weak<SceneObject>(&nearest->Object()), ray.At(best)};
}

} // namespace brindle
