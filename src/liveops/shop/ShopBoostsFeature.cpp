#include "ecs/ReactiveSystem.h"
#include "framework/timers/IngorePauseExtensions.h"
#include "generated/Contexts.h"
#include "liveops/shop/ShopFeature.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "model/CurrencySources.h"
#include "model/config/IShopConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <stdexcept>

namespace brindle
{

std::string ShopExtensions::BoostSinkName(int id)
{
    switch (id)
    {
    case 0: return std::string(GemSinks::Boost) + "_small";
    case 1: return std::string(GemSinks::Boost) + "_big";
    default: throw std::out_of_range("a shop boost has id 0 or 1, not " + std::to_string(id));
    }
}

namespace
{

// A boost is a bonus source of the restaurant's sales while it carries Apply.
class SetupBoostsSystem final : public ecs::IInitializeSystem
{
public:
    explicit SetupBoostsSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        const auto& boosts = _game.shopConfig().Value->Boosts();
        for (int id = 0; id < static_cast<int>(boosts.size()); ++id)
        {
            GameEntity& boost = _game.CreateEntity();
            boost.AddBoostId(id);
            boost.AddPrice(boosts[id].GemPrice);
            boost.AddCurrencyType(CurrencyType::Gems);
            boost.AddGemSink(ShopExtensions::BoostSinkName(id));
            boost.isMultiPurchasable(true);
            boost.AddDuration(boosts[id].DurationInSeconds);
            boost.AddMultiplier(boosts[id].Multiplier);
            boost.AddStatId(StatId{StatType::SaleMultiplier, StatLayerType::Restaurant, 0});
            IngorePauseExtensions::AddIgnorePause(boost, {AppPauseType::Ad, AppPauseType::Shop});
        }
    }

private:
    GameContext& _game;
};

BoostSavegame* FindRecord(GameContext& game, int id)
{
    for (const auto& record : game.gameSavegame().Value->BoostsSavegame->Boosts)
        if (record->Id == id)
            return record.get();
    return nullptr;
}

// A run saved as active and not yet over goes on with the time it has left; one that ended while the game was
// closed leaves no end date behind, which the next purchase would otherwise take for its own.
class BoostSavegameReadSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BoostSavegameReadSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()),
          _game(contexts.game),
          _boosts(contexts.game.GetGroup(GameMatcher::BoostId()))
    {}

private:
    bool Filter(const GameEntity&) const override { return _game.hasGameSavegame(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const DateTime now = DateTimeProvider::UtcNow();
        for (GameEntity* boost : _boosts.GetEntities(_buffer))
        {
            const BoostSavegame* record = FindRecord(_game, boost->boostId().Value);
            if (record == nullptr || !record->IsActive || !(record->EndDateUtc > now))
                continue;
            boost->isActivate(true);
            boost->ReplaceEndDate(record->EndDateUtc);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _boosts;
    std::vector<GameEntity*> _buffer;
};

class BoostBoughtSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BoostBoughtSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Bought().Added()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.isBought() && e.hasBoostId(); }
    void Execute(GameEntity& e) override { e.isActivate(true); }
};

// A running boost is neither extended nor restarted by another purchase.
class BoostApplySystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BoostApplySystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Activate().Added()) {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.isActivate() && e.hasBoostId() && e.hasDuration() && !e.isApply();
    }

    void Execute(GameEntity& e) override
    {
        const DateTime now = DateTimeProvider::UtcNow();
        e.isShowRemainingSeconds(true);
        e.isApply(true);
        // Only a restored run still to come keeps its date; anything else is a new run from now.
        if (e.hasEndDate() && e.endDate().Value > now)
            e.ReplaceEndDate(e.endDate().Value);
        else
            e.ReplaceEndDate(Dates::AddSeconds(now, e.duration().Value));
    }
};

// A restored date that passed before its countdown was made gives no countdown, so nothing would end the run.
class BoostExpirySystem final : public ecs::IExecuteSystem
{
public:
    explicit BoostExpirySystem(Contexts& contexts)
        : _running(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::BoostId(), GameMatcher::Apply(), GameMatcher::EndDate())))
    {}

    void Execute() override
    {
        if (_running.Empty())
            return;
        const DateTime now = DateTimeProvider::UtcNow();
        for (GameEntity* boost : _running.GetEntities(_buffer))
            if (!boost->hasTimer() && !(boost->endDate().Value > now))
            {
                boost->RemoveEndDate();
                boost->isApply(false);
            }
    }

private:
    ecs::Group<GameEntity>& _running;
    std::vector<GameEntity*> _buffer;
};

class BoostRemoveSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BoostRemoveSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed()) {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasBoostId() && !e.hasTimer(); }
    void Execute(GameEntity& e) override { e.isApply(false); }
};

// Writes a run's start and end, and every move of its end: a pause for an ad or a purchase moves the end date, and
// the next entry must not take that time back.
class BoostSavegameWriteSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit BoostSavegameWriteSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::Apply().AddedOrRemoved(), GameMatcher::EndDate().Added()}),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasBoostId() && _game.hasGameSavegame(); }

    void Execute(GameEntity& e) override
    {
        BoostSavegame* record = FindRecord(_game, e.boostId().Value);
        if (record == nullptr)
        {
            auto added = std::make_shared<BoostSavegame>();
            added->Id = e.boostId().Value;
            record = added.get();
            _game.gameSavegame().Value->BoostsSavegame->Boosts.push_back(std::move(added));
        }
        record->IsActive = e.isApply();
        if (e.hasEndDate())
            record->EndDateUtc = e.endDate().Value;
    }

    GameContext& _game;
};

// The boosts are listed with the instant cash: the screen has no section of their own.
class SetupBoostViewsSystem final : public ShopSectionFillSystem
{
public:
    explicit SetupBoostViewsSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::BoostId(), "BoostView", &ShopUiView::InstantCashParent)
    {}
};

} // namespace

ShopBoostsFeature::ShopBoostsFeature(Contexts& contexts) : ecs::Feature("ShopBoostsFeature")
{
    Add<SetupBoostsSystem>(contexts);
    Add<SetupBoostViewsSystem>(contexts);
    Add<BoostSavegameReadSystem>(contexts);
    Add<BoostBoughtSystem>(contexts);
    Add<BoostApplySystem>(contexts);
    Add<BoostExpirySystem>(contexts);
    Add<BoostRemoveSystem>(contexts);
    Add<BoostSavegameWriteSystem>(contexts);
}

} // namespace brindle
