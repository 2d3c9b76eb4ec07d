#include "economy/EconomyGame.h"

namespace brindle::testing
{

EconomyGame::EconomyGame()
{
    _console.SetEcho(false);
    GameConsole::Use(&_console);
    _contexts->app.SetBeforeGameBarrier(_before);
    _contexts->app.SetAfterGameBarrier(_after);
    _cleanup = std::make_unique<GameCleanupSystems>(*_contexts);
    _frame.Add(*_before);
    _frame.Add(_features);
    _frame.Add(*_after);
    _frame.Add(*_cleanup);
}

EconomyGame::~EconomyGame()
{
    GameConsole::Use(nullptr);
}

void EconomyGame::Initialize()
{
    _frame.Initialize();
}

void EconomyGame::Step()
{
    _frame.Execute();
    _frame.Cleanup();
    for (GameEntity& e : game().GetGroup(GameMatcher::Destroyed()).GetEntities())
        e.Destroy();
}

} // namespace brindle::testing
