#include "world/debug/DebugViews.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/DebugDraw.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/paths/IPath.h"

#include <algorithm>

namespace brindle
{

void PathDebugView::Setup()
{
    Entity().AddPathListener(Weak<IPathListener>(this));
    if (Entity().hasPath())
        _path = Entity().path().Value;
}

void PathDebugView::Cleanup()
{
    if (Entity().IsEnabled())
        Entity().RemovePathListener(*this);
    _path.reset();
    GameEntityView::Cleanup();
}

void PathDebugView::OnUpdate()
{
    if (!_path || PathPointCount <= 0 || !IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    std::vector<Vector3> points;
    for (int i = 0; i < PathPointCount; ++i)
        points.push_back(_path->Evaluate01(PathPointCount > 1 ? float(i) / float(PathPointCount - 1) : 0.0f).Position);
    auto& engine = Engine();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        DebugDraw::DrawLine(engine, points[i], points[i + 1], float(LineThickness));
}

void WalkableTilesDebugView::Setup()
{
    Entity().AddWalkableTilesListener(Weak<IWalkableTilesListener>(this));
    if (Entity().hasWalkableTiles())
        OnWalkableTiles(Entity(), Entity().walkableTiles().Value);
}

void WalkableTilesDebugView::Cleanup()
{
    if (Entity().IsEnabled())
        Entity().RemoveWalkableTilesListener(*this);
    _tiles.clear();
    GameEntityView::Cleanup();
}

void WalkableTilesDebugView::OnWalkableTiles(GameEntity&, const TileSet& value)
{
    _tiles.assign(value.begin(), value.end());
}

void WalkableTilesDebugView::OnUpdate()
{
    if (_tiles.empty() || !IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    auto& lines = Graphics::Of(Engine()).Lines();
    for (const Vector2Int tile : _tiles)
        lines.Sphere({float(tile.x), float(tile.y), 0.0f}, 0.2f, Color{0, 1, 0, 1});
}

void ShapeTest::Rebuild()
{
    MeshRenderer* target = MeshTarget.Get();
    if (!target)
        return;
    // Both builders need a tile: an empty Shape shows nothing.
    std::vector<Vector2Int> tiles;
    for (const Vector2Int tile : Shape)
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    if (tiles.empty())
    {
        target->SetMesh(nullptr);
        return;
    }
    MeshTools::CornerConfig config;
    config.Type = MeshTools::CornerType::Circle;
    config.Radius = 0.3f;
    config.VertexCount = 6;
    auto& engine = Engine();
    target->SetMesh(GetHole ? MeshTools::MeshGenerator::GetHoleMesh(tiles, 10, config, &engine.Console())
                            : MeshTools::MeshGenerator::GetShapeMesh(tiles, config, &engine.Console()));
}

} // namespace brindle
