#pragma once

#include "model/DateTime.h"
#include "model/savegame/RecordFields.h"

namespace brindle
{

// The gems the player owns; cash belongs to each restaurant's record.
struct CurrencySavegame
{
    double GemAmount = 0.0;

    static constexpr auto Fields() { return std::tuple{Field("GemAmount", &CurrencySavegame::GemAmount)}; }
};

// The ad tickets the player owns.
struct AdTicketSavegame
{
    // Kept in the file; nothing reads it.
    bool TutorialCompleted = false;
    int Amount = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("TutorialCompleted", &AdTicketSavegame::TutorialCompleted),
                          Field("Amount", &AdTicketSavegame::Amount)};
    }
};

// When the sales boost of a rewarded ad ends, in UTC; in the past when none runs.
struct AdBoostSavegame
{
    DateTime EndDateUtc = ZeroDate;

    static constexpr auto Fields() { return std::tuple{Field("EndDateUtc", &AdBoostSavegame::EndDateUtc)}; }
};

// Whether the restaurant upgrades' tutorial has been started once.
struct RestaurantUpgradesSavegame
{
    bool IsTutorialComplete = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("IsTutorialComplete", &RestaurantUpgradesSavegame::IsTutorialComplete)};
    }
};

} // namespace brindle
