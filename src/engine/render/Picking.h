#pragma once

#include "engine/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/math/Ray.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

namespace brindle
{

class Camera;

// Makes its object take the pointer in the world, where the interface does not: a box around it, or a floor that
// catches every tap that reaches it. Pointer events then go to the object's handlers as for the interface.
class Pickable final : public Behaviour
{
public:
    // In the object's own space.
    Bounds Box{{0.0f, 0.0f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    // Instead of a box, the horizontal plane through the object: hit wherever the ray meets it.
    bool IsFloor = false;

    // How far along the ray it is hit, if at all.
    std::optional<float> Hit(const Ray& ray) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// The world's hit tester: the nearest Pickable along the ray of the picking camera, below the interface's.
class WorldPicker final : public IEngineService, public IPointerHitTester
{
public:
    // Installs one, and adds it to the engine's input at order 0, on first use.
    static WorldPicker& Of(Engine& engine);

    // Null uses the first enabled camera that draws onto the screen, by depth.
    Weak<Camera> PickCamera;

    std::optional<PointerHit> HitTest(Vector2 screenPosition) override;

    void Add(Pickable& pickable) { _pickables.push_back(&pickable); }
    void Remove(Pickable& pickable) { std::erase(_pickables, &pickable); }

    explicit WorldPicker(Engine& engine) : _engine(engine) {}

private:
    Engine& _engine;
    std::vector<Pickable*> _pickables;
};

} // namespace brindle
