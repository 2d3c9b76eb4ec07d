#pragma once

#include "model/savegame/RecordFields.h"
#include "model/savegame/RestaurantSavegame.h"

#include <memory>
#include <vector>

namespace brindle
{

// The weekly event being played: its id, the rewards won, its restaurant and the event offers bought.
struct EventSavegame
{
    int EventID = 0;
    std::vector<int> CollectedRewards;
    std::shared_ptr<brindle::RestaurantSavegame> RestaurantSavegame;
    std::vector<int> PurchasedEventOfferIapIds;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EventID", &EventSavegame::EventID),
                          Field("CollectedRewards", &EventSavegame::CollectedRewards),
                          Field("RestaurantSavegame", &EventSavegame::RestaurantSavegame),
                          Field("PurchasedEventOfferIapIds", &EventSavegame::PurchasedEventOfferIapIds)};
    }
};

// The best badge tier of one event taken part in; -1 for none yet.
struct EventCompletionData
{
    int EventId = 0;
    int BadgeTier = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EventId", &EventCompletionData::EventId),
                          Field("BadgeTier", &EventCompletionData::BadgeTier)};
    }
};

// One entry for every event the player took part in.
struct EventCompletionSavegame
{
    std::vector<std::shared_ptr<EventCompletionData>> EventCompletion;

    static constexpr auto Fields()
    {
        return std::tuple{Field("EventCompletion", &EventCompletionSavegame::EventCompletion)};
    }
};

} // namespace brindle
