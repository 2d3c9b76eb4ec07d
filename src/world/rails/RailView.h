#pragma once

#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <memory>

namespace brindle
{

class IPath;
class RailMeshView;

// A rail between two sub-areas: its track shows once the rail is unlocked, coming up from deep below the floor,
// past it by a tile and back.
class RailView final : public GameEntityView, public ILockedListener, public ILockedRemovedListener
{
public:
    Weak<RailMeshView> RailMesh;

private:
    void Setup() override;
    void Cleanup() override;
    void OnUpdate() override;
    void OnLocked(GameEntity&) override { Show(); }
    void OnLockedRemoved(GameEntity&) override;
    void Show();

    std::shared_ptr<const IPath> _path;
    Tween _appear;
};

// The cart that carries a worker along a rail.
class MineCartView final : public GameEntityView, public IEvalPointListener
{
public:
    // Where the rider sits.
    Weak<SceneObject> CharacterParent;

private:
    void Setup() override;
    void Cleanup() override;
    void OnEvalPoint(GameEntity&, const EvalPoint& value) override;
};

// A sub-area's floor; in development builds its tiles are drawn as small grey boxes over the floor.
class SubAreaView final : public GameEntityView
{
private:
    void Setup() override;
    void OnUpdate() override;

    std::vector<Vector2Int> _tiles;
};

} // namespace brindle
