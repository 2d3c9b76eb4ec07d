#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Builds the stat trees when a restaurant is entered, and gives each new station its nodes.
class StatTreeFeature final : public ecs::Feature
{
public:
    explicit StatTreeFeature(Contexts& contexts);
};

// Recomputes the multipliers of every stat type whose sources or nodes changed.
class StatsCalculateFeature final : public ecs::Feature
{
public:
    explicit StatsCalculateFeature(Contexts& contexts);
};

// Gives each new worker its nodes under its area; part of the workers' feature.
std::unique_ptr<ecs::ISystem> MakeAddWorkerNodesSystem(Contexts& contexts);

} // namespace brindle
