#pragma once

#include "engine/core/Console.h"
#include "generated/Contexts.h"
#include "generated/GameCleanupSystems.h"
#include "model/Barrier.h"
#include "model/GameConsole.h"
#include "support/FreshContexts.h"

#include <memory>

namespace brindle::testing
{

// The frame of the game around the economy's features: the barriers on either side of the game's features, the
// Game context's end-of-frame cleanup and the destruction of flagged entities. Its console keeps what was logged.
class EconomyGame
{
public:
    EconomyGame();
    ~EconomyGame();

    Contexts& contexts() { return *_contexts; }
    GameContext& game() { return _contexts->game; }
    Console& console() { return _console; }

    // Adds a feature to the game's list; features are built in the order of the game's list, before Initialize.
    template <class F, class... Args>
    F& AddFeature(Args&&... args)
    {
        return _features.Add<F>(*_contexts, std::forward<Args>(args)...);
    }
    ecs::Feature& features() { return _features; }

    void Initialize();
    // One frame: the before-game barrier, the features, the after-game barrier, then cleanup and destruction.
    void Step();

private:
    FreshContexts _contexts;
    Console _console;
    std::shared_ptr<Barrier> _before = std::make_shared<Barrier>("BeforeGame");
    std::shared_ptr<Barrier> _after = std::make_shared<Barrier>("AfterGame");
    ecs::Feature _features{"GameSystems"};
    std::unique_ptr<GameCleanupSystems> _cleanup;
    ecs::Feature _frame{"Frame"};
};

} // namespace brindle::testing
