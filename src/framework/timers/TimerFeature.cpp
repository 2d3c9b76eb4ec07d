#include "framework/timers/TimerFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

// True for a countdown that starts again when it ends.
template <class E>
bool Repeats(const E& e)
{
    return e.hasLoopCount() || e.isEndless();
}

template <class E>
class AddCooldown final : public ecs::ReactiveSystem<E>
{
public:
    AddCooldown(ecs::Context<E>& context, ecs::Trigger trigger) : ecs::ReactiveSystem<E>(context, trigger) {}

private:
    bool Filter(const E& e) const override { return !e.hasCooldown() && e.hasTimer() && Repeats(e); }
    void Execute(E& e) override { e.AddCooldown(e.timer().Value); }
};

template <class E>
class ResetTimer final : public ecs::ReactiveSystem<E>
{
public:
    ResetTimer(ecs::Context<E>& context, ecs::Trigger trigger) : ecs::ReactiveSystem<E>(context, trigger) {}

private:
    bool Filter(const E& e) const override { return !e.hasTimer() && e.hasCooldown() && Repeats(e); }

    void Execute(E& e) override
    {
        e.AddTimer(e.cooldown().Value);
        if (!e.hasLoopCount())
            return;
        // A count runs the countdown that many times in all: the restart that brings it to 2 or less is the last.
        if (e.loopCount().Value <= 2)
        {
            e.RemoveLoopCount();
            e.RemoveCooldown();
        }
        else
            e.loopCount().Value -= 1;
    }
};

// Runs one system over Game entities and then the same over App entities.
template <template <class> class System>
class GameThenApp : public ecs::IExecuteSystem
{
public:
    GameThenApp(Contexts& contexts, ecs::Trigger game, ecs::Trigger app)
        : _game(contexts.game, std::move(game)), _app(contexts.app, std::move(app))
    {}

    void Execute() override
    {
        static_cast<ecs::IExecuteSystem&>(_game).Execute();
        static_cast<ecs::IExecuteSystem&>(_app).Execute();
    }

private:
    System<GameEntity> _game;
    System<AppEntity> _app;
};

// Records the first length of a repeating countdown as its Cooldown, unless it has one already. It runs before the
// countdown, so a Timer added by a game feature is recorded before it is first lowered.
class AddCooldownSystem final : public GameThenApp<AddCooldown>
{
public:
    explicit AddCooldownSystem(Contexts& contexts)
        : GameThenApp(contexts, GameMatcher::Timer().Added(), AppMatcher::Timer().Added())
    {}
};

// Starts a repeating countdown again, one frame after it ended, with its Cooldown length.
class ResetTimerSystem final : public GameThenApp<ResetTimer>
{
public:
    explicit ResetTimerSystem(Contexts& contexts)
        : GameThenApp(contexts, GameMatcher::Timer().Removed(), AppMatcher::Timer().Removed())
    {}
};

// Lowers every Timer in place, without a change event, and removes the ones that run out: a countdown whose value
// equals the frame time ends in that frame and is never left at zero.
class TimerSystem final : public ecs::IExecuteSystem, public ecs::ITearDownSystem
{
public:
    explicit TimerSystem(Contexts& contexts)
        : _contexts(contexts),
          _gameTimers(contexts.game.GetGroup(GameMatcher::Timer())),
          _appTimers(contexts.app.GetGroup(AppMatcher::Timer()))
    {}

    void Execute() override
    {
        const double dt = EngineOf(_contexts).Time().DeltaTime();
        CountDown<GameEntity>(_gameTimers, _gameBuffer, dt);
        CountDown<AppEntity>(_appTimers, _appBuffer, dt);
    }

    void TearDown() override
    {
        _gameBuffer.clear();
        _appBuffer.clear();
    }

private:
    template <class E>
    static void CountDown(ecs::Group<E>& timers, std::vector<E*>& buffer, double dt)
    {
        for (E* entity : timers.GetEntities(buffer))
        {
            E& e = *entity;
            if (!e.hasTimer())
                continue;
            const double left = e.timer().Value - dt;
            if (left > 0.0)
                e.timer().Value = left;
            else
                e.RemoveTimer();
        }
    }

    Contexts& _contexts;
    ecs::Group<GameEntity>& _gameTimers;
    ecs::Group<AppEntity>& _appTimers;
    std::vector<GameEntity*> _gameBuffer;
    std::vector<AppEntity*> _appBuffer;
};

} // namespace

TimerFeature::TimerFeature(Contexts& contexts) : Feature("TimerFeature")
{
    Add<AddCooldownSystem>(contexts);
    Add<ResetTimerSystem>(contexts);
    Add<TimerSystem>(contexts);
}

} // namespace brindle
