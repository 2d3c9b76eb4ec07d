/*
 * Turns the offer records of the shop config into state on the in-app product entities and keeps
 * that state right through purchases, day changes and events. OfferInitializeSystem sets the Offer
 * flag and type, and the systems for each type react to that flag. A successful IapPurchaseResult
 * drives the purchase systems, which hide or destroy the product; the daily, event and permanent
 * ones also write to the savegame. Whether a daily or event offer is on sale is kept in its Hidden
 * flag, which the bubbles and automatic popups rely on. The permanent multiplier goes its own way:
 * its product is found by id and carries its own flag.
 */
#include "liveops/offers/OfferFeature.h"

#include "ecs/ReactiveSystem.h"
#include "framework/time/TimeExtensions.h"
#include "generated/Contexts.h"
#include "liveops/offers/OfferViews.h"
#include "liveops/rewards/RewardFeature.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/config/IShopConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brindle
{

namespace
{

constexpr int PermanentBoostIapId = 10;

// The components are tested before the type is read, so a system that filters with this can read
// iapId() in Execute without another check.
bool IsOfferType(const GameEntity& e, OfferType type)
{
    return e.isOffer() && e.hasIapId() && e.hasOfferType() && e.offerType().Value == type;
}

// A failed purchase carries a result as well, so the presence of the component is not enough.
bool Succeeded(const GameEntity& e)
{
    return e.hasIapPurchaseResult() && e.iapPurchaseResult().Success;
}

// Rewards are made for every record, also for a normal offer that is then removed as bought.
class OfferInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit OfferInitializeSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        for (const OfferConfig& config : _game.shopConfig().Value->OfferConfigs())
        {
            // The product entities have to exist before this runs; a record without one stops the
            // start with the offer's name and id in the message.
            GameEntity* product = ContextsExtensions::GetEntityWithIapId(_game, config.IapId);
            if (product == nullptr)
                throw std::out_of_range("the offer \"" + config.Name +
                                        "\" sells no product: " + std::to_string(config.IapId));
            // The systems for each type are triggered by this flag but filter on the type set in
            // the next line, so the two belong together.
            product->isOffer(true);
            product->ReplaceOfferType(config.OfferType);
            RewardExtensions::CreateRewards(_game, *product, config.Rewards);
        }
    }

private:
    GameContext& _game;
};

// Event offers have bubbles only in the event restaurant, all others only in the chain's.
class OfferBubbleSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    // Each trigger can be the last thing a bubble was waiting for: the restaurant, the parent to
    // hang it on, the offer itself, or the offer coming back on sale. The group holds offers with
    // a running countdown that are neither hidden nor already shown in a bubble.
    explicit OfferBubbleSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game,
                         {GameMatcher::EnterRestaurant().Added(), GameMatcher::OfferBubbleParent().Added(),
                          GameMatcher::Offer().Added(), GameMatcher::Hidden().Removed()}),
          _game(contexts.game),
          _waiting(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::IapId(), GameMatcher::Offer(), GameMatcher::RemainingSeconds())
                  .NoneOf(GameMatcher::Hidden(), GameMatcher::Bubble())))
    {}

private:
    // The entity that triggered does not matter, only whether there is a place for bubbles and an
    // offer waiting. Offers that come before the parent stay in the group until the parent's own
    // trigger.
    bool Filter(const GameEntity&) const override { return _game.hasOfferBubbleParent() && !_waiting.Empty(); }

    void Execute(std::span<GameEntity* const>) override
    {
        const bool inEvent = GameModeContextExtensions::IsGameMode(_game, GameMode::Event);
        // Setting the bubble flag below takes the offer out of _waiting, so the loop goes over the
        // buffer and not over the group itself.
        for (GameEntity* offer : _waiting.GetEntities(_buffer))
        {
            const OfferConfig& config = OfferExtensions::GetOfferConfig(_game, offer->iapId().Value);
            // In a chain restaurant inEvent is false: an event offer gives true != false and is
            // skipped, a daily one gives false != false and goes on. A skipped offer keeps waiting
            // and is looked at again on the next trigger.
            if (!config.HasBubble || (config.OfferType == OfferType::Event) != inEvent)
                continue;
            GameEntity& bubble = RestaurantExtensions::CreateRestaurantEntity(_game);
            bubble.AddAsset("OfferBubbleView");
            bubble.AddParent(_game.offerBubbleParent().Value);
            // The bubble is an entity of its own; this reference is how OfferBubbleViewOld finds
            // the offer to show.
            bubble.AddAssignedIap(GameEntityRef(*offer));
            // Keeps a second bubble from being made for the same offer.
            // OfferBubbleViewOld::OnDestroyed clears the flag, so the offer can get a new bubble
            // after the old one has gone. While the offer is merely hidden the flag stays, and the
            // bubble's HideView switches it off and on.
            offer->hasBubble(true);
        }
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _waiting;
    std::vector<GameEntity*> _buffer;
};

// A bought normal offer is gone for good, at start as well as in the frame of its purchase.
class NormalOfferInitializeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit NormalOfferInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Offer().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return IsOfferType(e, OfferType::Normal); }

    void Execute(GameEntity& e) override
    {
        // Without an in-app savegame nothing counts as bought and the offer stays.
        if (_game.hasIapSavegame() && _game.iapSavegame().Value->BoughtIapIds.Contains(e.iapId().Value))
            e.isDestroyed(true);
    }

    GameContext& _game;
};

class NormalOfferPurchaseSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit NormalOfferPurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added())
    {}

private:
    bool Filter(const GameEntity& e) const override { return Succeeded(e) && IsOfferType(e, OfferType::Normal); }
    // Its rewards are claimed later in this frame; the entity goes at its end.
    void Execute(GameEntity& e) override { e.isDestroyed(true); }
};

// Makes the boost as an applied stat entity on the restaurant layer. It is used both at start and
// right after the purchase, so the boost has the same form in the session it was bought in and in
// later ones.
GameEntity& CreatePermanentMultiplier(GameContext& game, double multiplier)
{
    GameEntity& e = game.CreateEntity();
    e.AddStatId(StatId{StatType::SaleMultiplier, StatLayerType::Restaurant, 0});
    e.AddMultiplier(multiplier);
    e.isPermanentMultiplier(true);
    // Set last, when the stat and the multiplier to be applied are in place.
    e.isApply(true);
    return e;
}

// A restored purchase is applied here at the next start.
class SetupPermanentMultiplierOfferSystem final : public ecs::IInitializeSystem
{
public:
    explicit SetupPermanentMultiplierOfferSystem(Contexts& contexts) : _game(contexts.game) {}

    void Initialize() override
    {
        // The savegame holds that the boost was bought but not how large it is, so the 2 here and
        // the 2 put on the product below have to stay equal; otherwise the boost would change at
        // the next start. The early return leaves the product without its offer flag, so a bought
        // boost is not offered again.
        if (_game.gameSavegame().Value->ShopSavegame->PermanentMultiplierBought)
        {
            CreatePermanentMultiplier(_game, 2);
            return;
        }
        if (GameEntity* product = ContextsExtensions::GetEntityWithIapId(_game, PermanentBoostIapId))
        {
            // This flag is what the card's fill system and the reward system look for; the
            // multiplier beside it is the value handed out on purchase.
            product->isPermanentMultiplierOffer(true);
            product->ReplaceMultiplier(2);
        }
    }

private:
    GameContext& _game;
};

class PermanentMultiplierOfferRewardSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit PermanentMultiplierOfferRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Execute reads the multiplier straight away, so a product without one must not get
        // through.
        return Succeeded(e) && e.isPermanentMultiplierOffer() && e.hasMultiplier();
    }

    void Execute(GameEntity& e) override
    {
        // The new entity makes the boost work in this session, and the saved flag lets
        // SetupPermanentMultiplierOfferSystem make it again at the next start. Both are needed, as
        // that system does not run again after the purchase.
        CreatePermanentMultiplier(_game, e.multiplier().Value);
        _game.gameSavegame().Value->ShopSavegame->PermanentMultiplierBought = true;
        e.isDestroyed(true);
    }

    GameContext& _game;
};

class DailyOfferInitializeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DailyOfferInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Offer().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return IsOfferType(e, OfferType::Daily); }
    // One call goes through all daily offers, so the whole batch is handled at once instead of
    // once for each offer.
    void Execute(std::span<GameEntity* const>) override { DailyOfferExtensions::UpdateDailyOffers(_game); }

    GameContext& _game;
};

// Gone at local midnight until the next check on a day it was not bought.
class DailyOfferTimerEndsSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DailyOfferTimerEndsSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Timer().Removed())
    {}

private:
    // An offer may have been given a new timer between the removal and this check; it is then on
    // sale again and must not be hidden.
    bool Filter(const GameEntity& e) const override { return !e.hasTimer() && IsOfferType(e, OfferType::Daily); }
    void Execute(GameEntity& e) override { e.isHidden(true); }
};

class DailyOfferPurchaseSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DailyOfferPurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return Succeeded(e) && IsOfferType(e, OfferType::Daily); }

    void Execute(GameEntity& e) override
    {
        // Hiding takes the offer off sale at once, without waiting for the next update. The entity
        // is kept, unlike that of a normal offer, because UpdateDailyOffers shows it again on a
        // later day.
        e.isHidden(true);
        // UpdateDailyOffers compares the day of this date with the current one, which keeps the
        // offer hidden when the app is restarted or resumed on the same day.
        _game.gameSavegame().Value->ShopSavegame->LastDailyOfferPurchaseDate = DateTimeProvider::Now();
    }

    GameContext& _game;
};

// A return from a pause may be on another day.
class DailyOfferUpdateSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit DailyOfferUpdateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Removed()), _game(contexts.game)
    {}

private:
    // If the app has been paused again before this runs, the update is left to the next return.
    bool Filter(const AppEntity& e) const override { return !e.isAppPaused(); }
    void Execute(std::span<AppEntity* const>) override { DailyOfferExtensions::UpdateDailyOffers(_game); }

    GameContext& _game;
};

bool EventOfferBought(GameContext& game, const GameEntity& offer)
{
    // With no event record there is nothing that could have been bought.
    const auto& record = game.gameSavegame().Value->EventSavegame;
    if (!record)
        return false;
    const auto& bought = record->PurchasedEventOfferIapIds;
    return std::find(bought.begin(), bought.end(), offer.iapId().Value) != bought.end();
}

// On sale for the running event's time unless bought in it; hidden while no event runs or before the first one.
void UpdateEventOffer(GameContext& game, GameEntity& offer)
{
    GameEntity* event = game.activeEventEntity();
    const bool known = game.gameSavegame().Value->EventSavegame != nullptr;
    // A missing record hides the offer even though EventOfferBought answers false for it:
    // EventOfferPurchaseSystem could not note a purchase without a record.
    offer.isHidden(event == nullptr || !known || EventOfferBought(game, offer));
    // The countdown follows the event's end date, also on an offer that is hidden. With no event,
    // or one without an end date, the date already on the offer is left alone.
    if (event != nullptr && event->hasEndDate())
    {
        offer.ReplaceEndDate(event->endDate().Value);
        offer.isShowRemainingSeconds(true);
    }
}

class EventOfferInitializeSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventOfferInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Offer().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return IsOfferType(e, OfferType::Event); }
    void Execute(GameEntity& e) override { UpdateEventOffer(_game, e); }

    GameContext& _game;
};

class EventOfferUpdateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventOfferUpdateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ActiveEvent().AddedOrRemoved()),
          _game(contexts.game),
          _offers(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::Offer(), GameMatcher::OfferType(), GameMatcher::IapId())))
    {}

private:
    // After an event has ended the triggering entity no longer carries ActiveEvent, so the filter
    // asks only whether there are offers to update.
    bool Filter(const GameEntity&) const override { return !_offers.Empty(); }

    void Execute(std::span<GameEntity* const>) override
    {
        // The group can match on the presence of a type but not on its value, so daily and normal
        // offers are sorted out in the loop.
        for (GameEntity* offer : _offers.GetEntities(_buffer))
            if (offer->offerType().Value == OfferType::Event)
                UpdateEventOffer(_game, *offer);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _offers;
    std::vector<GameEntity*> _buffer;
};

// A result that comes after its event has ended is not recorded; its rewards are granted all the same.
class EventOfferPurchaseSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventOfferPurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchaseResult().Added()), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // Execute writes to the event record without checking it, so the filter has to guarantee
        // that it is there.
        return Succeeded(e) && IsOfferType(e, OfferType::Event) && _game.isActiveEvent() &&
               _game.gameSavegame().Value->EventSavegame != nullptr;
    }

    void Execute(GameEntity& e) override
    {
        // UpdateEventOffer searches this list, so the offer stays hidden when it is next updated,
        // for instance after a restart within the event.
        _game.gameSavegame().Value->EventSavegame->PurchasedEventOfferIapIds.push_back(e.iapId().Value);
        e.isHidden(true);
    }

    GameContext& _game;
};

// Adds nothing but arguments for the base class: which entities to take, the template for each,
// and a member pointer to the place in the shop view that holds them.
class SetupOfferViewsSystem final : public ShopSectionFillSystem
{
public:
    explicit SetupOfferViewsSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::Offer(), "OfferView", &ShopUiView::OfferParent)
    {}
};

// Puts its card under the same parent as the offers but matches another flag, which
// SetupPermanentMultiplierOfferSystem sets only while the boost is unbought.
class SetupPermanentMultiplierOfferViewSystem final : public ShopSectionFillSystem
{
public:
    explicit SetupPermanentMultiplierOfferViewSystem(Contexts& contexts)
        : ShopSectionFillSystem(contexts, GameMatcher::PermanentMultiplierOffer(), "PermanentMultiplierOffer",
                                &ShopUiView::OfferParent)
    {}
};

// Queues an offer's popup while it is on sale.
void OpenWhileOnSale(Contexts& contexts, int iapId)
{
    GameEntity* offer = ContextsExtensions::GetEntityWithIapId(contexts.game, iapId);
    // A missing product or an offer off sale is passed over silently, so callers check only their
    // own conditions.
    if (offer != nullptr && !offer->isHidden())
        OfferExtensions::OpenOfferPopup(contexts, *offer);
}

// The two products whose popups the systems below open by themselves. Other daily and event offers
// are still timed and hidden by type.
constexpr int DailyPopupIapId = 100;
constexpr int EventPopupIapId = 200;

// Coming back to a restaurant of the chain shows the daily offer while it is on sale.
class DailyOfferPopupOnRestaurantEnterSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit DailyOfferPopupOnRestaurantEnterSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // An entry marked as a reset shows no popup.
        return e.hasEnterRestaurant() && !e.isReset() &&
               GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Normal);
    }
    void Execute(std::span<GameEntity* const>) override { OpenWhileOnSale(_contexts, DailyPopupIapId); }

    Contexts& _contexts;
};

bool SecondStationAbove(GameContext& game, int level)
{
    // Station indices start at 0, so 1 is the second station. A station that does not exist or has
    // no level yet counts as not above.
    const GameEntity* station = ContextsExtensions::GetEntityWithStationIdx(game, 1);
    return station != nullptr && station->hasLevel() && station->level().Value > level;
}

// Entering the event restaurant with its second station past level 3 shows the small event offer.
class EventOfferPopupOnRestaurantEnterSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventOfferPopupOnRestaurantEnterSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        return e.hasEnterRestaurant() && GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Event);
    }
    void Execute(std::span<GameEntity* const>) override
    {
        // Level 3 fails and level 4 passes, so this takes over on later entries from the system
        // below, which reacts to the moment level 4 is reached.
        if (SecondStationAbove(_contexts.game, 3))
            OpenWhileOnSale(_contexts, EventPopupIapId);
    }

    Contexts& _contexts;
};

// The event restaurant's second station reaching level 4 shows the small event offer.
class EventOfferPopupOnStationLevelSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit EventOfferPopupOnStationLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Level().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override
    {
        // The test is for exactly 4, so that upgrades to 5, 6 and beyond do not open the popup
        // again each time.
        return e.hasLevel() && e.hasStationIdx() && e.stationIdx().Value == 1 && e.level().Value == 4 &&
               GameModeContextExtensions::IsGameMode(_contexts.game, GameMode::Event);
    }
    void Execute(std::span<GameEntity* const>) override { OpenWhileOnSale(_contexts, EventPopupIapId); }

    Contexts& _contexts;
};

} // namespace

// The loop goes on after the first match, since stopping there would let a second record for the
// same product go unnoticed. The result refers to the config's own record.
const OfferConfig& OfferExtensions::GetOfferConfig(GameContext& context, int iapId)
{
    const OfferConfig* found = nullptr;
    for (const OfferConfig& config : context.shopConfig().Value->OfferConfigs())
        if (config.IapId == iapId)
        {
            if (found != nullptr)
                throw std::runtime_error("two offers sell product " + std::to_string(iapId));
            found = &config;
        }
    if (found == nullptr)
        throw std::out_of_range("no offer sells product " + std::to_string(iapId));
    return *found;
}

void DailyOfferExtensions::UpdateDailyOffers(GameContext& context)
{
    // The end of the day is needed twice: in local time to tell which day it is, and in universal
    // time as the offer's end date.
    const DateTime endOfDay = TimeExtensions::GetEndOfDayLocal();
    const DateTime endOfDayUtc = DateTimeProvider::ToUniversalTime(endOfDay);
    const auto& savegame = *context.gameSavegame().Value;
    // Whole-number division drops the time of day: two and a half days' worth of ticks gives day
    // 2, as does any other time on that day. The end of the day stands for today in the comparison
    // below, so it has to lie within the day and not on the midnight after it.
    const auto day = [](DateTime local) { return local.Ticks / Dates::TicksPerDay; };
    const bool boughtToday = day(savegame.ShopSavegame->LastDailyOfferPurchaseDate) == day(endOfDay);
    // Restaurant id 1 is not enough and 2 is. Without a restaurant savegame the player counts as
    // not far enough.
    const bool farEnough = savegame.RestaurantSavegame && savegame.RestaurantSavegame->RestaurantId > 1;
    // The group can be walked directly because the loop changes only the Hidden flag, the end date
    // and the countdown flag, none of which decides membership.
    for (GameEntity& offer :
         context.GetGroup(GameMatcher::AllOf(GameMatcher::Offer(), GameMatcher::OfferType(), GameMatcher::IapId())))
    {
        if (offer.offerType().Value != OfferType::Daily)
            continue;
        if (!boughtToday && farEnough)
        {
            // Taking Hidden away also triggers OfferBubbleSystem, which gives the offer a bubble
            // if it has none.
            offer.isHidden(false);
            offer.ReplaceEndDate(endOfDayUtc);
            offer.isShowRemainingSeconds(true);
        }
        else
            offer.isHidden(true);
    }
}

OfferFeature::OfferFeature(Contexts& contexts) : ecs::Feature("OfferFeature")
{
    // Comes first because the view and bubble systems look for the Offer flag it sets.
    Add<OfferInitializeSystem>(contexts);
    Add<SetupOfferViewsSystem>(contexts);
    Add<OfferBubbleSystem>(contexts);
}

NormalOfferFeature::NormalOfferFeature(Contexts& contexts) : ecs::Feature("NormalOfferFeature")
{
    Add<NormalOfferInitializeSystem>(contexts);
    Add<NormalOfferPurchaseSystem>(contexts);
}

PermanentMultiplierOfferFeature::PermanentMultiplierOfferFeature(Contexts& contexts)
    : ecs::Feature("PermanentMultiplierOfferFeature")
{
    // Sets the flag that the view system after it matches on.
    Add<SetupPermanentMultiplierOfferSystem>(contexts);
    Add<SetupPermanentMultiplierOfferViewSystem>(contexts);
    Add<PermanentMultiplierOfferRewardSystem>(contexts);
}

DailyOfferFeature::DailyOfferFeature(Contexts& contexts) : ecs::Feature("DailyOfferFeature")
{
    Add<DailyOfferInitializeSystem>(contexts);
    Add<DailyOfferTimerEndsSystem>(contexts);
    Add<DailyOfferPurchaseSystem>(contexts);
    Add<DailyOfferUpdateSystem>(contexts);
    // Placed after the systems that set Hidden, because OpenWhileOnSale decides by that flag.
    Add<DailyOfferPopupOnRestaurantEnterSystem>(contexts);
}

EventOfferFeature::EventOfferFeature(Contexts& contexts) : ecs::Feature("EventOfferFeature")
{
    Add<EventOfferInitializeSystem>(contexts);
    Add<EventOfferUpdateSystem>(contexts);
    Add<EventOfferPurchaseSystem>(contexts);
    // Both popup systems follow the ones that hide and show the offers, so they read the state
    // after those changes.
    Add<EventOfferPopupOnRestaurantEnterSystem>(contexts);
    Add<EventOfferPopupOnStationLevelSystem>(contexts);
}

} // namespace brindle
