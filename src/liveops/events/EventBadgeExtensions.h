#pragma once

#include "engine/math/Color.h"
#include "model/AssetRef.h"

#include <string>
#include <vector>

namespace brindle
{

class GameContext;
class Sprite;
struct EventAssets;

// The looks of event weeks and of the badge tiers.
namespace EventBadgeExtensions
{
const std::vector<EventAssets>& GetCurrentAssetsList(GameContext& context, int eventId);
int GetEventCount(GameContext& context, int eventId);
// The week's name, icon and colour: each event type moves on to its next look once per turn of the types.
const EventAssets& GetEventAssets(GameContext& context, int eventId);
const EventAssets& GetCurrentEventAssets(GameContext& context);

const AssetRef<Sprite>& GetBadgeTierIcon(GameContext& context, int tier);
const Color& GetBadgeTierColor(GameContext& context, int tier);
const Color& GetBadgeTierTextColor(GameContext& context, int tier);
// "Bronze", "Silver" or "Gold" in the tier's colour; std::out_of_range for any other tier.
std::string GetBadgeText(GameContext& context, int tier);
// The running event's best tier's icon, Bronze's without one. Null before the first badge of the event.
const AssetRef<Sprite>* GetCurrentBadgeIcon(GameContext& context);
} // namespace EventBadgeExtensions

} // namespace brindle
