#include "liveops/gamemode/GameModeFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/savegame/BrindlecourtSavegame.h"

namespace brindle
{

namespace
{

class SaveGameModeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit SaveGameModeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::GameMode().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasGameMode(); }
    void Execute(GameEntity& e) override { _game.gameSavegame().Value->LastGameMode = e.gameMode().Value; }

    GameContext& _game;
};

// Runs after the event start, which has already put a new week's game back into the chain.
class LoadGameModeSystem final : public ecs::IInitializeSystem
{
public:
    explicit LoadGameModeSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        GameMode mode = _game.gameSavegame().Value->LastGameMode;
        // An event that is over, or a mode that a later version wrote, goes back to the chain.
        if (mode != GameMode::Normal && (mode != GameMode::Event || !_game.isActiveEvent()))
            mode = GameMode::Normal;
        _game.SetGameMode(mode);
    }

private:
    GameContext& _game;
};

} // namespace

GameModeFeature::GameModeFeature(Contexts& contexts) : ecs::Feature("GameModeFeature")
{
    Add<SaveGameModeSystem>(contexts);
    Add<LoadGameModeSystem>(contexts);
}

} // namespace brindle
