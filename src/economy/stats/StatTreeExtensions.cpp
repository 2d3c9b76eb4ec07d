/*
 * Makes, finds and names the nodes of the stat trees. The layers given for a stat type decide the
 * shape of its tree: entering a restaurant builds the root with its area and skill nodes, while
 * station and worker nodes are hung in later through AddChildNode, once those entities exist.
 * Nodes are found by the full StatId of type, layer and index, not by walking the tree. The
 * factors themselves are computed elsewhere; here nodes only start out neutral and have their
 * totals read. The rest turns ids and types into log names and bonus texts.
 */
#include "economy/stats/StatTreeExtensions.h"

#include "generated/Contexts.h"
#include "model/GameConsole.h"
#include "model/RestaurantExtensions.h"
#include "model/UniqueIndices.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace brindle
{

namespace
{

// The list of types, the name table and the range checks below all lean on this count, so a new
// stat type must raise it and add its name.
constexpr int StatTypeCount = 26;

// Filled by casting 0 to 25, which needs the enum's values to run from zero without gaps.
const std::array<StatType, StatTypeCount> AllStatTypes = [] {
    std::array<StatType, StatTypeCount> types{};
    for (int i = 0; i < StatTypeCount; ++i)
        types[std::size_t(i)] = StatType(i);
    return types;
}();

// BuildStatTree makes skill nodes for these three alone; a skill left out here would have no node
// for its duration or cooldown.
constexpr std::array<ActiveSkillType, 3> AllActiveSkills = {
    ActiveSkillType::StationSuperSpeed, ActiveSkillType::StationOrderBoost, ActiveSkillType::StationCostReduction};

} // namespace

std::span<const StatType> StatTreeExtensions::StatTypes()
{
    return AllStatTypes;
}

// The order is root first. Station and worker layers come with an area layer, because their nodes
// hang below an area's node.
std::vector<StatLayerType> StatTreeExtensions::GetLayers(StatType type)
{
    using L = StatLayerType;
    switch (type)
    {
    case StatType::StationCookingSpeedMultiplier:
    case StatType::OrderBoost:
    case StatType::ItemProfit:
    case StatType::CostReduction: return {L::Restaurant, L::Area, L::Station};
    case StatType::PerfectDishChanceMultiplier:
    case StatType::WorkerWalkingSpeedMultiplier:
    case StatType::InstantCookChanceMultiplier:
    case StatType::WorkerCookingSpeedMultiplier:
    case StatType::WorkerItemProfit: return {L::Restaurant, L::Area, L::Worker};
    case StatType::SkillDuration:
    case StatType::SkillCooldown: return {L::Restaurant, L::Skill};
    // Valid types not named above have a root and nothing else. A value outside 0 to 25 throws, so
    // it can't pass for one of them.
    default:
        if (int(type) < 0 || int(type) >= StatTypeCount)
            throw std::out_of_range("type");
        return {L::Restaurant};
    }
}

bool StatTreeExtensions::HasLayer(StatType type, StatLayerType layer)
{
    const auto layers = GetLayers(type);
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// The node starts with both factors at 1, which changes nothing until the multipliers are
// calculated. It isn't linked to a parent here: the caller must add it to the parent's child refs,
// or the walk from the root will never reach it.
GameEntity& StatTreeExtensions::CreateStatNode(GameContext& context, StatType type, StatLayerType layer, int layerIdx)
{
    GameEntity& node = RestaurantExtensions::CreateRestaurantEntity(context);
    node.AddStatId(StatId{type, layer, layerIdx});
    node.isStatNode(true);
    node.AddTotalMultiplier(1.0);
    node.AddLocalMultiplier(1.0);
    node.AddChildRefs(std::vector<GameEntityRef>{});
    return node;
}

GameEntity* StatTreeExtensions::GetStatNode(GameContext& context, StatType type, StatLayerType layer, int layerIdx)
{
    return GetStatNode(context, StatId{type, layer, layerIdx});
}

// Gives null when no node has this exact id, for instance a layer that the type's tree lacks;
// callers must check.
GameEntity* StatTreeExtensions::GetStatNode(GameContext& context, const StatId& id)
{
    return GameContextExtensions::GetUniqueStatNode(context, id);
}

double StatTreeExtensions::GetTotalMultiplier(GameContext& context, StatType type, StatLayerType layer, int layerIdx)
{
    return GetTotalMultiplier(context, StatId{type, layer, layerIdx});
}

double StatTreeExtensions::GetTotalMultiplier(GameContext& context, const StatId& id)
{
    if (GameEntity* node = GetStatNode(context, id))
        return node->totalMultiplier().Value;
    // A missing node is logged and answered with the neutral 1, so a caller that multiplies by the
    // result keeps its base value.
    GameConsole::LogError("No stat node found for: " + StatIdExtensions::ToString(id));
    return 1.0;
}

void StatTreeExtensions::AddChildNode(GameContext& context, StatType type, StatLayerType parentLayer, int parentIdx,
                                      StatLayerType layer, int layerIdx)
{
    GameEntity* parent = GetStatNode(context, type, parentLayer, parentIdx);
    // Checked before the child is made, so a failure leaves no node behind without a parent.
    if (!parent)
        throw std::runtime_error("No stat node for " +
                                 StatIdExtensions::ToString(StatId{type, parentLayer, parentIdx}));
    GameEntity& child = CreateStatNode(context, type, layer, layerIdx);
    parent->childRefs().Value.push_back(child);
}

// Station and worker layers are left out, as their nodes follow when those entities get their
// index. With two areas, StationCookingSpeedMultiplier starts with three nodes (root and two
// areas), and SkillDuration with four (root and three skills).
void StatTreeExtensions::BuildStatTree(GameContext& context)
{
    // The areas are made from the floor plan earlier in the frame of entry, in its order.
    std::vector<int> areas;
    for (GameEntity& area : context.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::AreaIdx())))
        areas.push_back(area.areaIdx().Value);

    for (StatType type : StatTypes())
    {
        // Index 0 is the fixed index of the root; the calculation and other lookups ask for the
        // restaurant layer with it.
        GameEntity& root = CreateStatNode(context, type, StatLayerType::Restaurant, 0);
        if (HasLayer(type, StatLayerType::Area))
            for (int area : areas)
                root.childRefs().Value.push_back(CreateStatNode(context, type, StatLayerType::Area, area));
        if (HasLayer(type, StatLayerType::Skill))
            for (ActiveSkillType skill : AllActiveSkills)
                root.childRefs().Value.push_back(CreateStatNode(context, type, StatLayerType::Skill, int(skill)));
    }
}

const char* StatIdExtensions::Name(StatType type)
{
    // Indexed by the enum's value, so the order must match the enum: value 19 gives "OrderBoost".
    // Too few entries would still compile and leave null pointers at the end.
    static constexpr std::array<const char*, StatTypeCount> names = {
        "SaleMultiplier",
        "TipChanceMultiplier",
        "TipValueMultiplier",
        "StationCookingSpeedMultiplier",
        "CustomerWalkingSpeedMultiplier",
        "AttendingTimeMultiplier",
        "PerfectDishChanceMultiplier",
        "PerfectDishValueMultiplier",
        "AdBoostDurationMultiplier",
        "AdBoostMultiplierMultiplier",
        "IdleDurationMultiplier",
        "IdleValueMultiplier",
        "StartingCash",
        "InvestorGemChanceMultiplier",
        "InvestorGemValueMultiplier",
        "InvestorCashValueMultiplier",
        "TipAutoCollectDuration",
        "WorkerWalkingSpeedMultiplier",
        "InstantCookChanceMultiplier",
        "OrderBoost",
        "ItemProfit",
        "CostReduction",
        "SkillDuration",
        "SkillCooldown",
        "WorkerCookingSpeedMultiplier",
        "WorkerItemProfit",
    };
    const int i = int(type);
    return i >= 0 && i < StatTypeCount ? names[std::size_t(i)] : "?";
}

const char* StatIdExtensions::Name(StatLayerType layer)
{
    switch (layer)
    {
    case StatLayerType::Restaurant: return "Restaurant";
    case StatLayerType::Area: return "Area";
    case StatLayerType::Station: return "Station";
    case StatLayerType::Worker: return "Worker";
    case StatLayerType::Skill: return "Skill";
    }
    // Reached only by a number cast to the enum that matches no layer.
    return "?";
}

const char* StatIdExtensions::Name(ActiveSkillType type)
{
    switch (type)
    {
    case ActiveSkillType::StationSuperSpeed: return "StationSuperSpeed";
    case ActiveSkillType::StationOrderBoost: return "StationOrderBoost";
    case ActiveSkillType::StationCostReduction: return "StationCostReduction";
    }
    return "?";
}

// The restaurant's index is dropped, since each type has a single root. Only that form names the
// stat type; the others give just layer and index, so nodes of different trees can share a text.
std::string StatIdExtensions::ToString(const StatId& id)
{
    if (id.LayerType == StatLayerType::Restaurant)
        return std::string("R. ") + Name(id.StatType);
    if (id.LayerType == StatLayerType::Worker)
    {
        // The id holds only an index, so the worker is looked up to tell the player and invited
        // characters apart. An ordinary worker, or an index with no entity, falls through to the
        // plain form, such as "Worker-3".
        auto& game = Contexts::sharedInstance().game;
        if (GameEntity* worker = ContextsExtensions::GetEntityWithWorkerIdx(game, id.LayerIdx))
        {
            if (worker->isPlayerCharacter())
                return fmt::format("Player (Idx-{})", id.LayerIdx);
            if (worker->hasInviteCharacter())
                return fmt::format("Invited (Idx-{})", id.LayerIdx);
        }
    }
    if (id.LayerType == StatLayerType::Skill)
        return fmt::format("{}-{}", Name(id.LayerType), Name(ActiveSkillType(id.LayerIdx)));
    return fmt::format("{}-{}", Name(id.LayerType), id.LayerIdx);
}

// The global text speaks of the whole restaurant and the local one of a single worker:
// WorkerWalkingSpeedMultiplier gives "All workers walk +{0} faster" or "Walk +{0} faster".
std::string StatTypeExtensions::GetGameName(StatType type, bool global)
{
    return global ? GetGlobalName(type) : GetLocalName(type);
}

std::string StatTypeExtensions::GetGlobalName(StatType type)
{
    switch (type)
    {
    case StatType::SaleMultiplier: return "All income +{0}\n";
    case StatType::TipChanceMultiplier: return "+{0} chance for customers to leave a tip";
    case StatType::StationCookingSpeedMultiplier: return "Dishes are made {0} faster";
    case StatType::CustomerWalkingSpeedMultiplier: return "Customers walk +{0} faster";
    case StatType::AttendingTimeMultiplier: return "Customers order +{0} faster";
    case StatType::PerfectDishChanceMultiplier: return "All workers +{0} chance to make perfect food";
    case StatType::AdBoostMultiplierMultiplier: return "Ad boost is worth +{0} more";
    case StatType::WorkerWalkingSpeedMultiplier: return "All workers walk +{0} faster";
    case StatType::InstantCookChanceMultiplier: return "All workers +{0} chance to make food instantly";
    case StatType::WorkerCookingSpeedMultiplier: return "All workers make food +{0} faster";
    default:
        if (int(type) < 0 || int(type) >= StatTypeCount - 1)
            throw std::out_of_range("type");
        return {};
    }
}

// The five types with a text are those whose trees have a worker layer. Other valid types, such as
// SaleMultiplier, give an empty string, so callers must expect one.
std::string StatTypeExtensions::GetLocalName(StatType type)
{
    switch (type)
    {
    case StatType::PerfectDishChanceMultiplier: return "+{0} chance to make perfect food";
    case StatType::WorkerWalkingSpeedMultiplier: return "Walk +{0} faster";
    case StatType::InstantCookChanceMultiplier: return "+{0} chance to prepare food instantly";
    case StatType::WorkerCookingSpeedMultiplier: return "Food is made +{0} faster";
    case StatType::WorkerItemProfit: return "Income +{0}";
    default:
        if (int(type) < 0 || int(type) >= StatTypeCount)
            throw std::out_of_range("type");
        return {};
    }
}

bool GameEntityExtensions::IsStatNodeOfType(const GameEntity& entity, StatType type)
{
    // The node flag is tested as well as the id, because the sources of bonuses carry a StatId
    // too.
    return entity.isStatNode() && entity.hasStatId() && entity.statId().Value.StatType == type;
}

bool GameContextExtensions::IsActiveSkill(const GameEntity& entity, ActiveSkillType type)
{
    // An entity without the component gives false; its value is read only after that check.
    return entity.hasActiveSkill() && entity.activeSkill().Value == type;
}

} // namespace brindle
