#include "world/path/PathFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/Tiles.h"
#include "model/paths/IPath.h"

namespace brindle
{

namespace
{

// Advances every mover; the distance is always replaced, so that the pose is written every frame.
class PathMoveSystem final : public ecs::IExecuteSystem
{
public:
    explicit PathMoveSystem(Contexts& contexts)
        : _movers(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Path(), GameMatcher::Speed()).NoneOf(GameMatcher::Destroyed()))),
          _time(EngineOf(contexts).Time())
    {}

private:
    void Execute() override
    {
        const float step = _time.DeltaTime();
        for (GameEntity* e : _movers.GetEntities(_buffer))
            e->ReplacePathDistance((e->hasPathDistance() ? e->pathDistance().Value : 0.0f) + step * e->speed().Value);
    }

    ecs::Group<GameEntity>& _movers;
    const Time& _time;
    std::vector<GameEntity*> _buffer;
};

// Writes the pose for the distance reached; past the end, the mover stops or, on a looping path, starts over.
class PathEvalSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PathEvalSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::PathDistance().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasPath() && e.hasPathDistance(); }

    void Execute(GameEntity& e) override
    {
        const IPath& path = *e.path().Value;
        const float distance = e.pathDistance().Value;
        if (!(distance > path.Length()))
        {
            e.ReplaceEvalPoint(path.EvaluateDistance(distance));
            return;
        }
        e.isPathComplete(true);
        if (e.isRepeatPath())
        {
            e.ReplaceEvalPoint(path.Evaluate01(0.0f));
            e.ReplacePathDistance(0.0f);
            return;
        }
        e.ReplaceEvalPoint(path.Evaluate01(1.0f));
        e.RemovePath();
        e.RemovePathDistance();
    }
};

// A mover on the grid stands on the tile where its path ended.
class PathFinishSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PathFinishSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::PathComplete().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isPathComplete() && e.hasEvalPoint() && e.hasGridPosition();
    }

    void Execute(GameEntity& e) override
    {
        e.ReplaceGridPosition(Vector2IntExtensions::ToVector2Int(e.evalPoint().Value.Position));
    }
};

} // namespace

PathFeature::PathFeature(Contexts& contexts) : Feature("PathFeature")
{
    Add<PathMoveSystem>(contexts);
    Add<PathEvalSystem>(contexts);
    Add<PathFinishSystem>(contexts);
}

} // namespace brindle
