#include "world/walkable/WalkableTilesFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "world/grid/PathGrid.h"

#include <stdexcept>
#include <string>

namespace brindle
{

namespace
{

// Whenever the restaurant is set or a slot or counter comes or goes, every area's floor is taken afresh from the
// layout, less the tiles of everything not walkable. A blocked tile leaves every area that lists it.
class WalkableTilesSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit WalkableTilesSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::StationSlot().AddedOrRemoved(), GameMatcher::TransportSlot().AddedOrRemoved(),
                          GameMatcher::Counter().AddedOrRemoved(), GameMatcher::RestaurantConfig().AddedOrRemoved()}),
          _game(contexts.game),
          _blockers(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::GridPosition(), GameMatcher::NotWalkable())))
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasRestaurantConfig(); }

    void Execute(std::span<GameEntity* const>) override
    {
        HashSet<Vector2Int> blocked;
        for (const GameEntity& blocker : _blockers)
            blocked.insert(blocker.gridPosition().Value);

        const RestaurantLayoutConfig& layout = RestaurantConfigExtensions::GetLayoutConfig(_game);
        for (std::size_t i = 0; i < layout.AreaData.size(); ++i)
        {
            TileSet tiles;
            for (const Vector2Int tile : layout.AreaData[i].WalkableTiles)
                if (!blocked.contains(tile))
                    tiles.Insert(tile);
            GameEntity* area = ContextsExtensions::GetEntityWithAreaIdx(_game, int(i));
            if (!area)
                throw std::runtime_error("The layout lists area " + std::to_string(i) + ", but no area has that index");
            area->ReplaceWalkableTiles(tiles);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _blockers;
};

// An area without sub-areas, and each sub-area, walks on its largest connected floor; an area split into sub-areas
// keeps all of its floor, since rails join the parts.
class SetGridSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SetGridSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::WalkableTiles().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasWalkableTiles(); }

    void Execute(GameEntity& e) override
    {
        const TileSet& tiles = e.walkableTiles().Value;
        if (e.hasAreaIdx() && e.hasSubAreas())
            e.ReplaceGrid(std::make_shared<Pathfinder::Grid>(tiles));
        else
            e.ReplaceGrid(std::make_shared<Pathfinder::Grid>(PathGridExtensions::LargestConnectedPart(tiles)));
    }
};

} // namespace

WalkableTilesFeature::WalkableTilesFeature(Contexts& contexts) : Feature("WalkableTilesFeature")
{
    Add<WalkableTilesSystem>(contexts);
    Add<SetGridSystem>(contexts);
}

} // namespace brindle
