/*
 * Measures how long a restaurant and the whole game were left alone, from the last online dates in
 * the savegame. Entering a restaurant or resuming the app measures the time since the last stamp;
 * pausing, writing the savegame and leaving the restaurant set a new stamp. A measurement must
 * come before the first stamp of a visit, since a stamp overwrites the date that the measurement
 * needs. The four systems share one State object that remembers which restaurant has been
 * measured, and the stamping systems do nothing until it has.
 */
#include "economy/idle/OfflineFeature.h"

#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/DateTimeProvider.h"

namespace brindle
{

namespace
{

// A missing record starts with the current time, so a first visit counts as practically no time
// away.
OfflineSavegame& RestaurantOfflineRecord(GameContext& context)
{
    auto& record = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(context).OfflineSavegame;
    if (!record)
        record = std::make_shared<OfflineSavegame>(OfflineSavegame{DateTimeProvider::UtcNow()});
    return *record;
}

TimeSavegame& GameTimeRecord(GameContext& context)
{
    auto& record = context.gameSavegame().Value->TimeSavegame;
    if (!record)
        record = std::make_shared<TimeSavegame>(TimeSavegame{DateTimeProvider::UtcNow()});
    return *record;
}

} // namespace

void OfflineExtensions::SetRestaurantOfflineTimeSpan(GameContext& context)
{
    // Fetched before the clock is read, so that a record created here is never dated later than
    // now.
    OfflineSavegame& record = RestaurantOfflineRecord(context);
    const DateTime now = DateTimeProvider::UtcNow();
    // If the clock was set back or has not moved, no span is written, which rules out a negative
    // one.
    if (record.LastOnlineDateUTC < now)
        context.restaurantIdEntity()->ReplaceOfflineTimeSpan(now - record.LastOnlineDateUTC);
    // Moves up in either case, so that no stretch is counted twice: a stamp of 12:00 read at 12:10
    // gives ten minutes, and another call at 12:11 gives one.
    record.LastOnlineDateUTC = now;
}

void OfflineExtensions::SetGameOfflineTimeSpan(GameContext& context)
{
    TimeSavegame& record = GameTimeRecord(context);
    const DateTime now = DateTimeProvider::UtcNow();
    if (record.LastOnlineDateUTC < now)
        context.ReplaceGameOfflineTimeSpan(now - record.LastOnlineDateUTC);
    record.LastOnlineDateUTC = now;
}

void OfflineExtensions::WriteOfflineDate(GameContext& context)
{
    // One reading of the clock serves both records, so they agree on the moment. No time span is
    // set here.
    const DateTime now = DateTimeProvider::UtcNow();
    RestaurantOfflineRecord(context).LastOnlineDateUTC = now;
    GameTimeRecord(context).LastOnlineDateUTC = now;
}

// Held by a shared pointer in the feature and its systems, so that a measurement made by one
// system is seen by the others.
struct OfflineFeature::State
{
    GameEntityRef ReadFor;

    bool Read(GameContext& game) const
    {
        const GameEntity* restaurant = game.restaurantIdEntity();
        // The span alone does not prove a measurement, as none is written when the clock did not
        // move forward. The remembered entity covers that case, and a different restaurant entity
        // makes the answer false again.
        return restaurant && (restaurant->hasOfflineTimeSpan() || ReadFor.Entity() == restaurant);
    }

    // Needs a current restaurant, which both calling systems check in their filters.
    void Measure(GameContext& game)
    {
        OfflineExtensions::SetRestaurantOfflineTimeSpan(game);
        OfflineExtensions::SetGameOfflineTimeSpan(game);
        ReadFor = GameEntityRef(*game.restaurantIdEntity());
    }
};

namespace
{

using State = OfflineFeature::State;

// Back from a pause: the time it lasted is time away.
class OfflineAppPauseRemoveSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    OfflineAppPauseRemoveSystem(Contexts& contexts, std::shared_ptr<State> state)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()), _contexts(contexts), _state(std::move(state))
    {}

private:
    bool Filter(const AppEntity&) const override
    {
        // Looks at the present state, so a pause that has already begun again is not measured as a
        // return.
        return !_contexts.app.isAppPaused() && _contexts.game.hasRestaurantId();
    }

    void Execute(std::span<AppEntity* const>) override { _state->Measure(_contexts.game); }

    Contexts& _contexts;
    std::shared_ptr<State> _state;
};

// The pause frame and every savegame write stamp the moment the game was last seen running: but only once the
// visit's time away has been read, or the stamp of an entry frame would wipe it out.
class OfflineSavegameWriteSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    OfflineSavegameWriteSystem(Contexts& contexts, std::shared_ptr<State> state)
        : ReactiveSystem(contexts.app, {AppMatcher::AppPaused().Added(), AppMatcher::SavegameWrite().Added()}),
          _contexts(contexts),
          _state(std::move(state))
    {}

private:
    bool Filter(const AppEntity&) const override
    {
        // Suppose the last stamp is 08:00 and the savegame is written at 10:00 on entering.
        // Without the Read check the stamp would jump to 10:00, and the measurement after it would
        // find no time away instead of two hours.
        return (_contexts.app.isAppPaused() || _contexts.app.isSavegameWrite()) && _contexts.game.hasRestaurantId() &&
               _state->Read(_contexts.game);
    }

    void Execute(std::span<AppEntity* const>) override { OfflineExtensions::WriteOfflineDate(_contexts.game); }

    Contexts& _contexts;
    std::shared_ptr<State> _state;
};

// Starts a visit: this measurement is what allows the stamping systems to write.
class OfflineRestaurantEnterSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    OfflineRestaurantEnterSystem(Contexts& contexts, std::shared_ptr<State> state)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()),
          _game(contexts.game),
          _state(std::move(state))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant() && _game.hasRestaurantId(); }
    void Execute(std::span<GameEntity* const>) override { _state->Measure(_game); }

    GameContext& _game;
    std::shared_ptr<State> _state;
};

// Leaving stamps the restaurant before its entities go.
class OfflineRestaurantExitSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    OfflineRestaurantExitSystem(Contexts& contexts, std::shared_ptr<State> state)
        : ReactiveSystem(contexts.game, GameMatcher::ExitRestaurant().Added()),
          _game(contexts.game),
          _state(std::move(state))
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // A restaurant that is left before it was measured keeps its old stamp, so its time away
        // still counts on the next visit.
        return e.isExitRestaurant() && _game.hasRestaurantId() && _state->Read(_game);
    }

    void Execute(std::span<GameEntity* const>) override { OfflineExtensions::WriteOfflineDate(_game); }

    GameContext& _game;
    std::shared_ptr<State> _state;
};

} // namespace

OfflineFeature::OfflineFeature(Contexts& contexts) : Feature("OfflineFeature"), _state(std::make_shared<State>())
{
    // All four get the same State. With a copy each, the stamping systems would not learn that a
    // measurement had been made.
    Add<OfflineAppPauseRemoveSystem>(contexts, _state);
    Add<OfflineSavegameWriteSystem>(contexts, _state);
    Add<OfflineRestaurantEnterSystem>(contexts, _state);
    Add<OfflineRestaurantExitSystem>(contexts, _state);
}

} // namespace brindle
