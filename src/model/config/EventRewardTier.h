#pragma once

#include "model/SN.h"

namespace brindle
{

// Equipment chests of one type as a prize; none while the count is 0.
struct ChestRewardData
{
    int ChestType = 0;
    int ChestCount = 0;
};

// The prize of a reward tier: gems, a badge tier and chests, each when present.
struct EventReward
{
    SN<int> GemCount;
    SN<int> BadgeId;
    ChestRewardData ChestReward;
};

// One goal of an event restaurant and its prize. Of the two whole-restaurant goals only the presence counts.
struct EventRewardTier
{
    SN<int> StationId;
    SN<int> StationLevel;
    SN<bool> UnlockAllStations;
    SN<bool> MaxAllStations;
    brindle::EventReward Reward;
};

} // namespace brindle
