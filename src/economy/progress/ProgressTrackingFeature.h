#pragma once

#include "ecs/Systems.h"
#include "engine/tween/Tween.h"
#include "framework/debug/CheatContainer.h"
#include "model/DateTime.h"
#include "model/services/TrackingData.h"

#include <string>

namespace brindle
{

class Contexts;
class GameContext;

// Reports the chain's milestones to analytics: a restaurant unlocked, a station bought, a station raised to its
// last level. Events report nothing.
class ProgressTrackingFeature final : public ecs::Feature
{
public:
    // The version of the running game, which every report carries.
    ProgressTrackingFeature(Contexts& contexts, std::string gameVersion);
};

namespace ProgressTrackingExtensions
{
ProgressEventData CreateProgressEventData(Contexts& contexts, const std::string& gameVersion);
// yyyy-MM-dd-HH-mm.
std::string FormatDate(DateTime date);
} // namespace ProgressTrackingExtensions

// The restaurant page of the debug options: jump to a restaurant of this city or another, or max out the live one.
class RestaurantCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr const char* KCategoryName = "Restaurant";

    explicit RestaurantCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    int RestaurantId() const;
    // Jumps to this index of the live city, wrapped by the city's size.
    void RestaurantId(int value);
    int CityId() const { return _cityId; }
    // Jumps this many cities on from the live restaurant.
    void CityId(int value);
    void MaxRestaurant();

private:
    int _restaurantId = 0;
    int _cityId = 0;
};

namespace RestaurantCheatExtensions
{
inline constexpr int CityBaseID = 1000;

// Leaves the live restaurant and enters the target 0.3 s later. Ignored while a jump is pending; a target that the
// world does not have is refused before anything changes.
void CheatEnterRestaurant(Contexts& contexts, int id);
// Every station to its last level, every gift opened, every upgrade bought, and the gems such a climb would earn.
void CheatMaxRestaurant(GameContext& game);
} // namespace RestaurantCheatExtensions

} // namespace brindle
