#pragma once

#include "framework/views/EntityView.h"

namespace brindle
{

class RestaurantLayoutConfig;
struct SceneryConfig;

// The root of a restaurant's scenery. CityAnchor is where the city's decoration will stand; in development builds it
// is marked with a cyan ball.
class DecorationView final : public GameEntityView
{
public:
    Vector2Int CityAnchor{};

private:
    void Setup() override {}
    void OnUpdate() override;
};

// What the restaurant stands on, built from its floor plan when the restaurant is entered: a lawn, a pavement where
// guests walk and a street beyond it, a patterned floor for each area (the kitchen cooler than the dining room), low
// walls round the back and sides that never hide a worker, the sign, plants, lamps and trees. The restaurant's own
// scenery, if it names one, repaints these and adds its landmarks and street life.
class RestaurantSceneryView final : public GameEntityView
{
public:
    void Build(const RestaurantLayoutConfig& layout, const SceneryConfig* scenery = nullptr);

private:
    void Setup() override;
    void Cleanup() override;
};

} // namespace brindle
