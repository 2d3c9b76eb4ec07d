#pragma once

#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "world/meshes/MeshTools.h"

#include <memory>
#include <vector>

namespace brindle
{

class IPath;
class MeshRenderer;

// Development aids that draw over the world with the debug lines, only in development builds; they change nothing.

// The path its entity walks, as cyan lines through PathPointCount poses.
class PathDebugView final : public GameEntityView, public IPathListener
{
public:
    int PathPointCount = 10;
    int LineThickness = 4;

private:
    void Setup() override;
    void Cleanup() override;
    void OnPath(GameEntity&, const std::shared_ptr<const IPath>& value) override { _path = value; }
    void OnUpdate() override;

    std::shared_ptr<const IPath> _path;
};

// An area's walkable tiles, a green ball on each, kept up with every recount; a part of the area's view.
class WalkableTilesDebugView final : public EntityChildView, public IWalkableTilesListener
{
public:
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    const std::vector<Vector2Int>& Tiles() const { return _tiles; }

private:
    void OnWalkableTiles(GameEntity&, const TileSet& value) override;
    void OnUpdate() override;

    std::vector<Vector2Int> _tiles;
};

// A path through the XY positions of Points, and a green ball where it passes closest to Probe.
class PathEvalTest final : public Behaviour
{
public:
    std::vector<Weak<SceneObject>> Points;
    Weak<SceneObject> Probe;

private:
    void OnUpdate() override;
};

// The tiles of this object and everything below it, and in red the route the path finder takes across them from
// Start to End.
class PathFindTest final : public Behaviour
{
public:
    Weak<SceneObject> Start, End;

private:
    void OnUpdate() override;
};

// When it starts, logs the shortest way through a little graph of four vertices, from 2 to 0.
class GraphTest final : public Behaviour
{
private:
    void OnStart() override;
};

// Shows the region mesh of the tiles typed into Shape: as raised regions, or as pits when GetHole is set.
class ShapeTest final : public Behaviour
{
public:
    std::vector<Vector2Int> Shape;
    Weak<MeshRenderer> MeshTarget;
    bool GetHole = false;

    // Builds it afresh, as every debug drawing does.
    void Rebuild();

private:
    void OnUpdate() override { Rebuild(); }
};

} // namespace brindle
