#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"

#include <string_view>
#include <vector>

namespace brindle
{

class Engine;

// A route of a city's decoration: its way points in order, and how many walkers or cars go round it.
class PathView final : public Behaviour
{
public:
    int Count = 5;
    std::vector<Weak<SceneObject>> WayPoints;

    // The way points' world positions on the floor, in order.
    std::vector<Vector2> GetPoints() const;
};

// The city around its restaurants: placed at the floor plan's city anchor, and, past the chain's very first
// restaurant, with people on foot and cars going round its routes.
class CityDecorationViewOld final : public EntityViewOld
{
public:
    std::vector<Weak<PathView>> PedestrianPaths;
    std::vector<Weak<PathView>> CarPaths;

    void Link(Contexts& contexts, GameEntity& entity) override;
};

// A boat at its mooring, rocking for ever once `Delay` seconds have passed: its object is a pivot whose +y is up,
// turned between two leanings about that axis and its own +z; the boat's model is turned inside the pivot.
class BoatAnimation final : public Behaviour
{
public:
    int Delay = 0;

    // The pivot's angles halfway between the two leanings, besides its own x.
    static constexpr float RestY = 90.0f;
    static constexpr float RestZ = -90.0f;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    Tween _sway;
};

namespace CityDecorations
{
// How a road's corners are rounded, in tiles.
inline constexpr float CarCornerRadius = 1.1f;
inline constexpr float WalkerSpeed = 2.0f;
inline constexpr float CarSpeed = 3.0f;

void RegisterTemplates(Engine& engine);
} // namespace CityDecorations

} // namespace brindle
