#pragma once

#include "model/DateTime.h"
#include "model/savegame/RecordFields.h"

#include <memory>
#include <vector>

namespace brindle
{

// The shop's tutorial, the permanent boost and the last daily offer.
struct ShopSavegame
{
    bool InstantCashTutorialCompleted = false;
    bool PermanentMultiplierBought = false;
    // A reading of the local clock; the zero date when never bought.
    DateTime LastDailyOfferPurchaseDate = ZeroDate;

    static constexpr auto Fields()
    {
        return std::tuple{Field("InstantCashTutorialCompleted", &ShopSavegame::InstantCashTutorialCompleted),
                          Field("PermanentMultiplierBought", &ShopSavegame::PermanentMultiplierBought),
                          Field("LastDailyOfferPurchaseDate", &ShopSavegame::LastDailyOfferPurchaseDate)};
    }
};

// The last run of one shop boost.
struct BoostSavegame
{
    int Id = 0;
    DateTime EndDateUtc = ZeroDate;
    bool IsActive = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("Id", &BoostSavegame::Id), Field("EndDateUtc", &BoostSavegame::EndDateUtc),
                          Field("IsActive", &BoostSavegame::IsActive)};
    }
};

// At most one entry for each boost id.
struct BoostsSavegame
{
    std::vector<std::shared_ptr<BoostSavegame>> Boosts;

    static constexpr auto Fields() { return std::tuple{Field("Boosts", &BoostsSavegame::Boosts)}; }
};

} // namespace brindle
