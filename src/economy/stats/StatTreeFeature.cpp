#include "economy/stats/StatTreeFeature.h"

#include "economy/stats/StatTreeExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/RestaurantSystems.h"

#include <cmath>
#include <set>

namespace brindle
{

namespace
{

// Builds every tree of the restaurant being entered.
class BuildStatTreesSystem final : public OnEnterRestaurantSystem
{
public:
    using OnEnterRestaurantSystem::OnEnterRestaurantSystem;

private:
    void Enter(GameEntity&) override { StatTreeExtensions::BuildStatTree(_game); }
};

// Hangs a node per station, or per worker, under the node of its area in every tree that has that layer.
class AddLayerNodesSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    AddLayerNodesSystem(Contexts& contexts, StatLayerType layer)
        : ReactiveSystem(contexts.game, layer == StatLayerType::Station ? GameMatcher::StationIdx().Added()
                                                                        : GameMatcher::WorkerIdx().Added()),
          _game(contexts.game),
          _layer(layer)
    {}

    std::string Name() const override
    {
        return _layer == StatLayerType::Station ? "AddStationNodesSystem" : "AddWorkerNodesSystem";
    }

private:
    bool Filter(const GameEntity& e) const override
    {
        return (_layer == StatLayerType::Station ? e.hasStationIdx() : e.hasWorkerIdx()) && e.hasAssignedArea();
    }

    void Execute(std::span<GameEntity* const> entities) override
    {
        for (StatType type : StatTreeExtensions::StatTypes())
        {
            if (!StatTreeExtensions::HasLayer(type, _layer))
                continue;
            // Stations only count in trees that also have areas; every worker tree has them.
            const bool underArea = StatTreeExtensions::HasLayer(type, StatLayerType::Area);
            if (_layer == StatLayerType::Station && !underArea)
                continue;
            for (GameEntity* e : entities)
            {
                const int idx = _layer == StatLayerType::Station ? e->stationIdx().Value : e->workerIdx().Value;
                GameEntity* area = e->assignedArea().Value.Entity();
                const int areaIdx = area && area->hasAreaIdx() ? area->areaIdx().Value : -1;
                if (underArea && area == nullptr)
                    throw std::runtime_error("Assigned area is gone");
                StatTreeExtensions::AddChildNode(_game, type,
                                                 underArea ? StatLayerType::Area : StatLayerType::Restaurant,
                                                 underArea ? areaIdx : 0, _layer, idx);
            }
        }
    }

    GameContext& _game;
    StatLayerType _layer;
};

// Walks the trees of the stat types whose sources or nodes changed, from the root down.
class CalculateStatMultiplierSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CalculateStatMultiplierSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {
                             // Every trigger names StatId, so that whatever is collected was a source or a node.
                             GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::Apply()).AddedOrRemoved(),
                             GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::Multiplier()).Added(),
                             GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::IncreaseFactor()).Added(),
                             GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::Destroyed()).Added(),
                             GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::StatNode()).Added(),
                         }),
          _game(contexts.game),
          _multipliers(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::Multiplier(), GameMatcher::Apply())
                  .NoneOf(GameMatcher::Destroyed()))),
          _increases(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::IncreaseFactor(), GameMatcher::Apply())
                  .NoneOf(GameMatcher::Destroyed())))
    {}

private:
    // A source that was destroyed outright before its turn has lost the id that named its tree: it still passes,
    // and then every tree is walked, so that its bonus cannot outlive it.
    bool Filter(const GameEntity& e) const override { return e.hasStatId() || !e.IsEnabled(); }

    void Execute(std::span<GameEntity* const> entities) override
    {
        std::set<StatType> types;
        for (GameEntity* e : entities)
        {
            if (!e->hasStatId())
            {
                types.insert(StatTreeExtensions::StatTypes().begin(), StatTreeExtensions::StatTypes().end());
                break;
            }
            types.insert(e->statId().Value.StatType);
        }
        for (StatType type : types)
        {
            // Between two restaurants there are no trees; entering rebuilds and recomputes them all.
            if (GameEntity* root = StatTreeExtensions::GetStatNode(_game, type, StatLayerType::Restaurant, 0))
                Walk(*root, 1.0);
        }
    }

    void Walk(GameEntity& node, double parentTotal)
    {
        const StatId& id = node.statId().Value;
        double increase = 1.0;
        for (GameEntity& source : _increases)
            if (source.statId().Value == id)
                increase += source.increaseFactor().Value;
        double multiplier = 1.0;
        for (GameEntity& source : _multipliers)
            if (source.statId().Value == id)
                multiplier *= source.multiplier().Value;

        // Changes of a thousandth or less are not stored, so listeners are not told of noise.
        const double local = increase * multiplier;
        if (std::abs(node.localMultiplier().Value - local) > 0.001)
            node.ReplaceLocalMultiplier(local);
        const double total = local * parentTotal;
        if (std::abs(node.totalMultiplier().Value - total) > 0.001)
            node.ReplaceTotalMultiplier(total);

        const std::vector<GameEntityRef> children = node.childRefs().Value;
        for (const GameEntityRef& ref : children)
            if (GameEntity* child = ref.Entity())
                Walk(*child, total);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _multipliers;
    ecs::Group<GameEntity>& _increases;
};

} // namespace

StatTreeFeature::StatTreeFeature(Contexts& contexts) : ecs::Feature("StatTreeFeature")
{
    Add<BuildStatTreesSystem>(contexts);
    Add<AddLayerNodesSystem>(contexts, StatLayerType::Station);
}

StatsCalculateFeature::StatsCalculateFeature(Contexts& contexts) : ecs::Feature("StatsCalculateFeature")
{
    Add<CalculateStatMultiplierSystem>(contexts);
}

std::unique_ptr<ecs::ISystem> MakeAddWorkerNodesSystem(Contexts& contexts)
{
    return std::make_unique<AddLayerNodesSystem>(contexts, StatLayerType::Worker);
}

} // namespace brindle
