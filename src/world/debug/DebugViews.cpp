/*
 * Draws debug lines, logs or builds meshes for inspecting paths, tiles, graphs and shapes in a
 * running scene. The two entity views keep the latest value their listener receives and draw from
 * it on every update, so they must register in Setup and unregister when the entity goes. The test
 * behaviours keep no results between updates: they read their scene objects or fields afresh, so
 * moving an object or editing a field shows at the next update. GraphTest is the exception,
 * running once at start.
 */
#include "world/debug/DebugViews.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/DebugDraw.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/TileSet.h"
#include "model/Tiles.h"
#include "model/graph/DirectedGraph.h"
#include "model/paths/IPath.h"
#include "model/paths/LinearPath.h"
#include "world/grid/PathGrid.h"
#include "world/pathfinding/GridPathfinder.h"

#include <algorithm>
#include <functional>

namespace brindle
{

void PathDebugView::Setup()
{
    Entity().AddPathListener(Weak<IPathListener>(this));
    // The entity may have had its path before this view registered; reading it here saves waiting
    // for the next change.
    if (Entity().hasPath())
        _path = Entity().path().Value;
}

void PathDebugView::Cleanup()
{
    // The listener is taken off only while the entity is still enabled. The base Cleanup runs
    // last, after the entity has been used.
    if (Entity().IsEnabled())
        Entity().RemovePathListener(*this);
    _path.reset();
    GameEntityView::Cleanup();
}

void PathDebugView::OnUpdate()
{
    // IsBound is tested before LinkedContexts is asked for, so the order of these conditions
    // matters.
    if (!_path || PathPointCount <= 0 || !IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    std::vector<Vector3> points;
    // Ten points give fractions 0, 1/9 and so on up to 1, both ends included. A count of 1 would
    // divide by zero, so it takes 0 instead, and no line is drawn since a line needs two points.
    for (int i = 0; i < PathPointCount; ++i)
        points.push_back(_path->Evaluate01(PathPointCount > 1 ? float(i) / float(PathPointCount - 1) : 0.0f).Position);
    auto& lines = Graphics::Of(Engine()).Lines();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        lines.Line(points[i], points[i + 1], Color{0, 1, 1, 1}, float(std::max(LineThickness, 1)));
}

void WalkableTilesDebugView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddWalkableTilesListener(Weak<IWalkableTilesListener>(this));
    // Tiles already counted go through the same handler as later changes.
    if (entity.hasWalkableTiles())
        OnWalkableTiles(entity, entity.walkableTiles().Value);
}

void WalkableTilesDebugView::OnDestroyed(GameEntity& entity)
{
    if (entity.IsEnabled())
        entity.RemoveWalkableTilesListener(*this);
    _tiles.clear();
    EntityChildView::OnDestroyed(entity);
}

void WalkableTilesDebugView::OnWalkableTiles(GameEntity&, const TileSet& value)
{
    // A copy, so that drawing between changes does not depend on the entity's set staying alive.
    _tiles.assign(value.begin(), value.end());
}

void WalkableTilesDebugView::OnUpdate()
{
    // The contexts pointer must be checked before it is dereferenced for the build check.
    if (_tiles.empty() || !_contexts || !_parentEntity.Get() || !IsDevelopmentBuild(*_contexts))
        return;
    auto& lines = Graphics::Of(Engine()).Lines();
    for (const Vector2Int tile : _tiles)
        lines.Sphere({float(tile.x), float(tile.y), 0.0f}, 0.2f, Color{0, 1, 0, 1});
}

void PathEvalTest::OnUpdate()
{
    std::vector<Vector2> points;
    // Objects that are gone are skipped, and the path joins the remaining ones in order.
    for (const Weak<SceneObject>& point : Points)
        if (SceneObject* p = point.Get())
            points.push_back(Vector2(p->Position()));
    SceneObject* probe = Probe.Get();
    if (points.size() < 2 || !probe)
        return;
    const LinearPath2D path(points);
    auto& engine = Engine();
    DebugDraw::DrawPath(engine, path, 100, 3.0f);
    // A fraction of the path, which the next line turns into a distance: 0.25 on a path of length
    // 8 is the pose 2 along.
    const float t = path.FindClosestEval(Vector2(probe->Position()));
    Graphics::Of(engine).Lines().Sphere(path.EvaluateDistance(t * path.Length()).Position, 0.5f, Color{0, 1, 0, 1});
}

void PathFindTest::OnUpdate()
{
    SceneObject* start = Start.Get();
    SceneObject* end = End.Get();
    if (!start || !end)
        return;
    TileSet tiles;
    // A std::function because the lambda calls itself by name. It begins with this object, so the
    // object's own position is a tile too, and objects sharing a tile add it once.
    const std::function<void(const SceneObject&)> collect = [&](const SceneObject& object) {
        tiles.Insert(Vector2IntExtensions::ToVector2Int(object.Position()));
        for (const SceneObject* child : object.Children())
            collect(*child);
    };
    collect(Object());
    auto& engine = Engine();
    auto& lines = Graphics::Of(engine).Lines();
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    for (const Vector2Int tile : tiles)
    {
        const Vector3 c{float(tile.x), float(tile.y), 0.0f};
        lines.Sphere(c, 0.1f, white);
        // Five points, the first repeated, to close the tile's square.
        lines.Path({c + Vector3{-0.5f, -0.5f, 0}, c + Vector3{-0.5f, 0.5f, 0}, c + Vector3{0.5f, 0.5f, 0},
                    c + Vector3{0.5f, -0.5f, 0}, c + Vector3{-0.5f, -0.5f, 0}},
                   white);
    }
    const Vector2Int from = Vector2IntExtensions::ToVector2Int(start->Position());
    const Vector2Int to = Vector2IntExtensions::ToVector2Int(end->Position());
    // Checked after the tiles are drawn, so they stay visible when an end lies off them or no
    // route exists.
    if (!tiles.Contains(from) || !tiles.Contains(to))
        return;
    Pathfinder::Grid grid(tiles);
    const std::optional<std::vector<Vector2Int>> route =
        Pathfinder::GridPathfinder::FindPath(from, to, grid, engine.Console());
    if (!route)
        return;
    for (std::size_t i = 0; i < route->size(); ++i)
    {
        const Vector3 c{float((*route)[i].x), float((*route)[i].y), 0.0f};
        lines.Sphere(c, 0.2f, red);
        if (i > 0)
            lines.Line({float((*route)[i - 1].x), float((*route)[i - 1].y), 0.0f}, c, red);
    }
}

void GraphTest::OnStart()
{
    DirectedGraph graph;
    // Each link is entered in both directions: 0-1, 1-2 and 1-3. The only simple way from 2 to 0
    // is therefore over 1, and the log shows two edges with " >> " between them.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}, {1, 3}, {3, 1}})
        graph.AddEdge(from, to);
    auto& console = Engine().Console();
    console.Log("Getting path");
    if (const std::optional<std::vector<DirectedGraph::Edge>> route = graph.ShortestPath(2, 0))
    {
        std::string text = "Path: ";
        for (std::size_t i = 0; i < route->size(); ++i)
            text += (i ? " >> " : "") + (*route)[i].ToString();
        console.Log(text);
    }
}

// Replaces the target's mesh on each call; without a target it does nothing.
void ShapeTest::Rebuild()
{
    MeshRenderer* target = MeshTarget.Get();
    if (!target)
        return;
    // Both builders need a tile: an empty Shape shows nothing.
    std::vector<Vector2Int> tiles;
    // Repeated tiles are dropped and the first of each keeps its place: (0, 0), (0, 0), (1, 0)
    // becomes two tiles.
    for (const Vector2Int tile : Shape)
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    if (tiles.empty())
    {
        // Clears the mesh left from the previous update when Shape has been emptied.
        target->SetMesh(nullptr);
        return;
    }
    MeshTools::CornerConfig config;
    config.Type = MeshTools::CornerType::Circle;
    // The same radius and vertex count as the area outlines in LayoutPicture's DrawGizmos; change
    // them together to keep both looking alike.
    config.Radius = 0.3f;
    config.VertexCount = 6;
    auto& engine = Engine();
    target->SetMesh(GetHole ? MeshTools::MeshGenerator::GetHoleMesh(tiles, 10, config, &engine.Console())
                            : MeshTools::MeshGenerator::GetShapeMesh(tiles, config, &engine.Console()));
}

} // namespace brindle
