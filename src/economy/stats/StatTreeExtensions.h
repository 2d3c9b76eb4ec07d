#pragma once

#include "model/ComponentTypes.h"

#include <span>
#include <string>
#include <vector>

namespace brindle
{

class GameContext;

// The stat trees of the live restaurant: one per stat type, a root for the whole restaurant and, by type, nodes per
// area, station, worker or active skill below it. A node's total is its own factor times its parent's total.
namespace StatTreeExtensions
{
// Every stat type, in the order of their values.
std::span<const StatType> StatTypes();
// The layers of the type's tree, root first.
std::vector<StatLayerType> GetLayers(StatType type);
bool HasLayer(StatType type, StatLayerType layer);

GameEntity& CreateStatNode(GameContext& context, StatType type, StatLayerType layer, int layerIdx);
GameEntity* GetStatNode(GameContext& context, StatType type, StatLayerType layer, int layerIdx);
GameEntity* GetStatNode(GameContext& context, const StatId& id);
// The one way to read a bonus: 1, with an error in the log, where the tree has no such node.
double GetTotalMultiplier(GameContext& context, StatType type, StatLayerType layer, int layerIdx);
double GetTotalMultiplier(GameContext& context, const StatId& id);
// The roots of every type, with a node per area (the areas in the order they were made) and per active skill.
void BuildStatTree(GameContext& context);
// Hangs a new node of this layer under the parent node, which must exist.
void AddChildNode(GameContext& context, StatType type, StatLayerType parentLayer, int parentIdx, StatLayerType layer,
                  int layerIdx);
} // namespace StatTreeExtensions

namespace StatIdExtensions
{
// "R. SaleMultiplier", "Area-2", "Skill-StationSuperSpeed", "Player (Idx-0)".
std::string ToString(const StatId& id);
const char* Name(StatType type);
const char* Name(StatLayerType layer);
const char* Name(ActiveSkillType type);
} // namespace StatIdExtensions

// The texts of bonuses in the equipment screens, with {0} for the formatted amount.
namespace StatTypeExtensions
{
std::string GetGameName(StatType type, bool global);
std::string GetGlobalName(StatType type);
std::string GetLocalName(StatType type);
} // namespace StatTypeExtensions

namespace GameEntityExtensions
{
bool IsStatNodeOfType(const GameEntity& entity, StatType type);
} // namespace GameEntityExtensions

namespace GameContextExtensions
{
// Whether the entity is the active skill of this type.
bool IsActiveSkill(const GameEntity& entity, ActiveSkillType type);
} // namespace GameContextExtensions

} // namespace brindle
