#pragma once

#include <vector>

namespace brindle
{

// What every authored reward has: where it sorts among its holder's rewards.
struct RewardConfig
{
    int SortingOrder = 0;
    // Authored for a larger card; nothing reads it.
    bool BigReward = false;
};

struct GemRewardConfig : RewardConfig
{
    int Amount = 0;
};

struct AdTicketRewardConfig : RewardConfig
{
    int Amount = 0;
};

struct ChestRewardConfig : RewardConfig
{
    int ChestType = 0;
    int ChestCount = 0;
};

// The rewards of one offer, granted together.
struct RewardsConfig
{
    std::vector<GemRewardConfig> GemRewards;
    std::vector<AdTicketRewardConfig> AdTicketRewards;
    std::vector<ChestRewardConfig> ChestReward;
};

} // namespace brindle
