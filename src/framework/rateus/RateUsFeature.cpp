/*
 * Carries the rating prompt from a Game event to the savegame. A station reaching level 0 raises
 * the Ui flag OpenRateUs when RateUsRule allows it; a Rated flag on the Ui side later comes back
 * as HasRated in the savegame, which stops further requests.
 */
#include "framework/rateus/RateUsFeature.h"

#include "ecs/ReactiveSystem.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/savegame/BrindlecourtSavegame.h"

namespace brindle
{
namespace
{

class RateUsInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit RateUsInitializeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override { UiEntityExtensions::CreateRateUsPanel(_contexts); }

private:
    Contexts& _contexts;
};

// Until the player has rated, a station that becomes ours at level 0 at one of the fixed moments asks for the prompt.
class OpenRateUsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit OpenRateUsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        GameContext& game = _contexts.game;
        // Only level 0 passes, so later upgrades of the same station never ask.
        if (!e.hasLevel() || !e.hasStationIdx() || e.level().Value != 0)
            return false;
        // The savegame is read unchecked and must exist by now; its rating record may be null,
        // which counts as not rated.
        const auto& record = game.gameSavegame().Value->RateUsSavegame;
        if (record && record->HasRated)
            return false;
        return game.hasRestaurantId() && GameModeContextExtensions::IsGameMode(game, GameMode::Normal) &&
               RateUsRule::AsksAt(game.restaurantId().Value, e.stationIdx().Value);
    }

    // The stations themselves are ignored: however many pass in one batch, the flag is raised
    // once.
    void Execute(std::span<GameEntity* const>) override { _contexts.ui.isOpenRateUs(true); }

    Contexts& _contexts;
};

class RateUsSavegameSystem final : public ecs::ReactiveSystem<UiEntity>
{
public:
    explicit RateUsSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.ui, UiMatcher::Rated().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const UiEntity& e) const override { return e.isRated(); }

    void Execute(std::span<UiEntity* const>) override
    {
        // Taken by reference, so that a record made here is stored in the savegame itself.
        auto& record = _contexts.game.gameSavegame().Value->RateUsSavegame;
        if (!record)
            record = std::make_shared<RateUsSavegame>();
        record->HasRated = true;
    }

    Contexts& _contexts;
};

} // namespace

bool RateUsRule::AsksAt(int restaurantId, int stationIdx)
{
    // Both indices count from 0. Station 1 with r = 4 and c = 3 asks; with r = 4 and c = 1 it does
    // not, nor does station 0 anywhere.
    const int r = IdHelper::GetRestaurantIdx(restaurantId);
    const int c = IdHelper::GetCityIdx(restaurantId);
    return stationIdx == 1 && ((r == 2 && (c == 0 || c == 1)) || (r == 4 && (c == 0 || c == 3)));
}

RateUsFeature::RateUsFeature(Contexts& contexts) : Feature("RateUsFeature")
{
    Add<RateUsInitializeSystem>(contexts);
}

GameRateUsFeature::GameRateUsFeature(Contexts& contexts) : Feature("GameRateUsFeature")
{
    Add<OpenRateUsSystem>(contexts);
    Add<RateUsSavegameSystem>(contexts);
}

} // namespace brindle
