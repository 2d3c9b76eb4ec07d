#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/views/EntityView.h"

#include <memory>

namespace brindle
{

class IPath;
class Mesh;

// A flat road 1.8 units wide along a path.
class RoadMeshView final : public Behaviour
{
public:
    void Setup(const IPath& path);
    static std::shared_ptr<Mesh> BuildMesh(const IPath& path, float halfWidth = 0.9f);
};

// The drive-through lane of a restaurant, laid along its road entity's path, with a pale line down its middle.
class RoadView final : public GameEntityView
{
public:
    Weak<RoadMeshView> Road;
    Weak<RoadMeshView> Stripe;

private:
    void Setup() override;
};

// A place where a car waits its turn; in development builds it is marked with a red ball.
class WayPointView final : public GameEntityView
{
private:
    void Setup() override {}
    void OnUpdate() override;
};

} // namespace brindle
