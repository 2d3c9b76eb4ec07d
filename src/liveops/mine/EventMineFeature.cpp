/*
 * Gives the workers in the Mine event the pickaxe that matches the number of applied area
 * cooking-speed upgrades. The feature registers one reactive system, which counts the upgrades
 * afresh and writes the tool to the whole worker group on each run, so no count has to be kept in
 * step between runs.
 */
#include "liveops/mine/EventMineFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "liveops/events/EventExtensions.h"

#include <array>

namespace brindle
{
namespace
{

// By the number of area cooking-speed upgrades bought; past the last material the iron one comes back.
constexpr std::array<const char*, 6> Pickaxes = {
    "EquipmentItems/Tool_Pickaxe_Iron", "EquipmentItems/Tool_Pickaxe_Copper",  "EquipmentItems/Tool_Pickaxe_Jade",
    "EquipmentItems/Tool_Pickaxe_Gold", "EquipmentItems/Tool_Pickaxe_Saphire", "EquipmentItems/Tool_Pickaxe_Diamond",
};

// The player's own character and invited ones keep what they wear.
class EventMineWorkerCustomEquipmentSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventMineWorkerCustomEquipmentSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Worker().Added(), GameMatcher::Apply().Added()}),
          _game(contexts.game),
          _upgrades(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::StatId(), GameMatcher::Apply()))),
          _workers(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::WorkerIdx())
                                              .NoneOf(GameMatcher::PlayerCharacter(), GameMatcher::InviteCharacter())))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Apply can be set on other kinds of entity too, so it counts here only together with a
        // restaurant upgrade and a stat.
        return EventExtensions::IsEventType(_game, EventTypes::Mine) &&
               ((e.isApply() && e.isRestaurantUpgrade() && e.hasStatId()) || e.isWorker());
    }

    void Execute(std::span<GameEntity* const>) override
    {
        std::size_t n = 0;
        for (GameEntity* upgrade : _upgrades.GetEntities(_buffer))
        {
            const StatId& id = upgrade->statId().Value;
            // The condition adds 0 or 1; upgrades of another layer or stat are in the group but
            // add nothing.
            n += id.LayerType == StatLayerType::Area && id.StatType == StatType::StationCookingSpeedMultiplier;
        }
        // Five upgrades give index 5, the diamond pickaxe; a sixth equals the array's size and
        // falls back to index 0.
        const std::string tool = Pickaxes[n < Pickaxes.size() ? n : 0];
        for (GameEntity* worker : _workers.GetEntities(_buffer))
        {
            worker->ReplaceCharacterToolId(tool);
            worker->ReplaceCharacterHandId("EquipmentItems/Hand");
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _upgrades;
    ecs::Group<GameEntity>& _workers;
    // Shared by both loops of Execute, which run one after the other.
    std::vector<GameEntity*> _buffer;
};

} // namespace

EventMineFeature::EventMineFeature(Contexts& contexts) : Feature("EventMineFeature")
{
    Add<EventMineWorkerCustomEquipmentSystem>(contexts);
}

} // namespace brindle
