/*
 * Ties rails, mine carts and sub-area floors to the state of their entities. RailView and
 * MineCartView subscribe to component changes in Setup and unsubscribe in Cleanup, provided the
 * entity is still enabled by then. RailView and SubAreaView also draw debug lines on each update
 * of a development build.
 */
#include "world/rails/RailView.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/paths/IPath.h"
#include "world/rails/RailMeshView.h"

namespace brindle
{

namespace
{

const Color Cyan{0, 1, 1, 1};
const Color Grey{0.5f, 0.5f, 0.5f, 1};

} // namespace

// The closing Show applies the lock state the entity has now, because the listeners tell only of
// later changes.
void RailView::Setup()
{
    GameEntity& rail = Entity();
    _path = rail.path().Value;
    if (RailMeshView* mesh = RailMesh.Get())
        mesh->Setup(*_path);
    rail.AddLockedListener(Weak<ILockedListener>(this));
    rail.AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    Show();
}

void RailView::Cleanup()
{
    if (Entity().IsEnabled())
    {
        Entity().RemoveLockedListener(*this);
        Entity().RemoveLockedRemovedListener(*this);
    }
    // The tween moves this view's object, so it must not run on after the view is cleaned up.
    _appear.Kill();
    GameEntityView::Cleanup();
}

void RailView::Show()
{
    // Switches the object that holds the mesh, which the template makes a child of the rail, so
    // the rail's own object stays active.
    if (RailMeshView* mesh = RailMesh.Get())
        mesh->Object().SetActive(!Entity().isLocked());
}

void RailView::OnLockedRemoved(GameEntity&)
{
    Show();
    _appear.Kill();
    const Vector3 rest = Object().Position();
    Object().SetPosition({rest.x, rest.y, 50.0f});
    auto& tweens = Engine().Tweens();
    auto drop = tweens.Sequence();
    // With a rest z of 0, the rail starts at 50, moves to -1 over 0.3 and settles at 0 over 0.2.
    drop.Append(tweens.MoveLocalAxis(Object(), 2, rest.z - 1.0f, 0.3f))
        .Append(tweens.MoveLocalAxis(Object(), 2, rest.z, 0.2f));
    _appear = drop;
}

void RailView::OnUpdate()
{
    // The rail's line for whoever looks at the debug lines.
    if (!_path || !IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    auto& engine = Engine();
    std::vector<Vector3> points;
    for (int i = 0; i <= 19; ++i)
        points.push_back(_path->Evaluate01(float(i) / 19.0f).Position);
    Graphics::Of(engine).Lines().Path(points, Cyan, 3.0f);
}

void MineCartView::Setup()
{
    Entity().AddEvalPointListener(Weak<IEvalPointListener>(this));
    // A pose written before the cart subscribed would otherwise go unseen until the next one.
    if (Entity().hasEvalPoint())
        OnEvalPoint(Entity(), Entity().evalPoint().Value);
}

void MineCartView::Cleanup()
{
    if (Entity().IsEnabled())
        Entity().RemoveEvalPointListener(*this);
    GameEntityView::Cleanup();
}

void MineCartView::OnEvalPoint(GameEntity&, const EvalPoint& value)
{
    Object().SetPosition(value.Position);
    Object().SetRotation(value.Rotation);
}

// The tiles are copied once; a later change to the entity's walkable tiles does not reach the
// boxes drawn.
void SubAreaView::Setup()
{
    _tiles.clear();
    if (Entity().hasWalkableTiles())
        for (const Vector2Int tile : Entity().walkableTiles().Value)
            _tiles.push_back(tile);
}

void SubAreaView::OnUpdate()
{
    if (_tiles.empty() || !IsBound() || !IsDevelopmentBuild(LinkedContexts()))
        return;
    auto& lines = Graphics::Of(Engine()).Lines();
    for (const Vector2Int tile : _tiles)
        lines.Box({float(tile.x), float(tile.y), 0.0f}, {0.1f, 0.1f, 0.05f}, Grey, 1.0f);
}

} // namespace brindle
