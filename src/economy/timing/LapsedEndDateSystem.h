#pragma once

#include "ecs/Systems.h"
#include "generated/Contexts.h"
#include "model/time/DateTimeProvider.h"

#include <functional>

namespace brindle
{

// Ends a countdown whose end date passed before it got its timer, as when a restored end falls due while the game
// is still loading: left alone it would never end. Each frame it hands every such entity of the running group to
// its owner's way of ending it.
class LapsedEndDateSystem final : public ecs::IExecuteSystem
{
public:
    // The matcher names the running countdowns, those with a Timer left out. end must take the entity out of that
    // group or give it a timer, so that it is ended once.
    LapsedEndDateSystem(Contexts& contexts, const ecs::Matcher& running, std::function<void(GameEntity&)> end)
        : _running(contexts.game.GetGroup(running.NoneOf(GameMatcher::Timer()))), _end(std::move(end))
    {}

    void Execute() override
    {
        if (_running.Empty())
            return;
        const DateTime now = DateTimeProvider::UtcNow();
        for (GameEntity* e : _running.GetEntities(_buffer))
            if (e->hasEndDate() && !e->hasTimer() && e->endDate().Value <= now)
                _end(*e);
    }

private:
    ecs::Group<GameEntity>& _running;
    std::function<void(GameEntity&)> _end;
    std::vector<GameEntity*> _buffer;
};

} // namespace brindle
