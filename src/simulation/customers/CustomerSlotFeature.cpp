#include "simulation/customers/CustomerSlotFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "world/grid/PathGrid.h"

namespace brindle
{

namespace
{

// A seat beside the floor is reached from the first floor tile around it (up, right, down, left); a seat hemmed in
// by other seats takes over the tile of a neighbouring seat that has one, one such seat a pass, so that a row of
// seats fills in from the end that touches the floor.
class CustomerSlotAccessPositionSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    static constexpr int MaxPasses = 10002;

    explicit CustomerSlotAccessPositionSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::WalkableTiles().Added()),
          _without(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerOrderSlot(),
                                                             GameMatcher::GridPosition(), GameMatcher::AssignedArea())
                                              .NoneOf(GameMatcher::AccessPosition()))),
          _with(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::CustomerOrderSlot(), GameMatcher::GridPosition(),
                                                          GameMatcher::AssignedArea(), GameMatcher::AccessPosition())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasWalkableTiles() && e.isArea(); }

    void Execute(std::span<GameEntity* const>) override
    {
        for (GameEntity* slot : _with.GetEntities(_withBuffer))
            slot->RemoveAccessPosition();
        // A pass that gives no seat a tile leaves the next one nothing new to find.
        for (int passes = 0; _without.Count() > 0 && passes < MaxPasses; ++passes)
            if (!Pass())
                break;
        if (_without.Count() > 0)
            GameConsole::Log("Rip While");
    }

    bool Pass()
    {
        bool progress = false;
        for (GameEntity* slot : _without.GetEntities(_withoutBuffer))
        {
            const Vector2Int tile = slot->gridPosition().Value;
            const GameEntity* area = slot->assignedArea().Value.Entity();
            if (area && area->hasWalkableTiles())
            {
                const TileSet& floor = area->walkableTiles().Value;
                bool found = false;
                for (const Vector2Int step : Pathfinder::Directions::Cross)
                    if (floor.Contains(tile + step))
                    {
                        slot->AddAccessPosition(tile + step);
                        found = true;
                        progress = true;
                        break;
                    }
                if (found)
                    continue;
            }
            for (GameEntity* other : _with.GetEntities(_withBuffer))
                for (const Vector2Int step : Pathfinder::Directions::Cross)
                    if (other->gridPosition().Value == tile + step)
                    {
                        slot->AddAccessPosition(other->accessPosition().Value);
                        return true;
                    }
        }
        return progress;
    }

    ecs::Group<GameEntity>& _without;
    ecs::Group<GameEntity>& _with;
    std::vector<GameEntity*> _withoutBuffer;
    std::vector<GameEntity*> _withBuffer;
};

} // namespace

CustomerSlotFeature::CustomerSlotFeature(Contexts& contexts) : Feature("CustomerSlotFeature")
{
    Add<CustomerSlotAccessPositionSystem>(contexts);
}

} // namespace brindle
