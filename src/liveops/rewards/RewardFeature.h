#pragma once

#include "ecs/Systems.h"
#include "model/config/RewardsConfig.h"

#include <functional>

namespace brindle
{

class Contexts;
class GameContext;
class GameEntity;

// Makes one chest of a type, locked; the characters' chest maker, handed in by the application.
using ChestMaker = std::function<GameEntity&(GameContext&, int chestType)>;

// Grants gems, ad tickets, chests and badges from reward entities that are claimed, also as the contents of a
// successful purchase, all in the frame of the claim.
class RewardFeature final : public ecs::Feature
{
public:
    RewardFeature(Contexts& contexts, ChestMaker makeChest);
};

namespace RewardExtensions
{
// One reward entity per record, chests first, then gems, then ad tickets, ordered by SortingOrder on the holder's
// Rewards; records of equal order keep that order.
void CreateRewards(GameContext& context, GameEntity& holder, const RewardsConfig& config);
} // namespace RewardExtensions

} // namespace brindle
