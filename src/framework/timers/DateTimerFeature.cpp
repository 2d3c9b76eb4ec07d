#include "framework/timers/DateTimerFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

namespace brindle
{
namespace
{

double SecondsBetween(DateTime from, DateTime to)
{
    return Dates::TotalSeconds(to - from);
}

// Gives an entity with a future EndDate a Timer for the seconds left; a date already past gives none and stays.
class AddTimerForEndDate final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit AddTimerForEndDate(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::EndDate().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEndDate(); }

    void Execute(GameEntity& e) override
    {
        const DateTime now = DateTimeProvider::UtcNow();
        if (e.endDate().Value > now)
            e.ReplaceTimer(SecondsBetween(now, e.endDate().Value));
    }
};

// On resume, before any game feature runs, brings every end-dated countdown back to the wall clock. One correction a
// frame however often the pause flag went; none while the game is paused again.
class DateTimerCorrectionSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit DateTimerCorrectionSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()),
          _contexts(contexts),
          _dated(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Timer(), GameMatcher::EndDate())))
    {}

private:
    bool Filter(const AppEntity&) const override { return !_contexts.app.isAppPaused() && !_dated.Empty(); }

    void Execute(std::span<AppEntity* const>) override
    {
        const DateTime now = DateTimeProvider::UtcNow();
        // A pause whose kind was never recorded counts as the player's own.
        const AppPauseType kind =
            _contexts.app.hasAppPauseType() ? _contexts.app.appPauseType().Value : AppPauseType::User;
        for (GameEntity* entity : _dated.GetEntities(_buffer))
        {
            GameEntity& e = *entity;
            if (!e.hasTimer() || !e.hasEndDate())
                continue;
            if (e.hasIgnorePause() && e.ignorePause().Value.contains(kind))
                e.ReplaceEndDate(Dates::AddSeconds(now, e.timer().Value));
            else if (e.endDate().Value > now)
                e.timer().Value = SecondsBetween(now, e.endDate().Value);
            else
            {
                e.RemoveTimer();
                e.RemoveEndDate();
            }
        }
    }

    Contexts& _contexts;
    ecs::Group<GameEntity>& _dated;
    std::vector<GameEntity*> _buffer;
};

// Takes the EndDate off a countdown that has ended.
class RemoveEndDateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RemoveEndDateSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()) {}

private:
    bool Filter(const GameEntity& e) const override { return !e.hasTimer() && e.hasEndDate(); }
    void Execute(GameEntity& e) override { e.RemoveEndDate(); }
};

} // namespace

DateTimerFeature::DateTimerFeature(Contexts& contexts) : Feature("DateTimerFeature")
{
    Add<AddTimerForEndDate>(contexts);
    Add<DateTimerCorrectionSystem>(contexts);
    Add<RemoveEndDateSystem>(contexts);
}

} // namespace brindle
