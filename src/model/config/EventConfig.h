#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "model/AssetRef.h"
#include "model/config/EventRewardTier.h"
#include "model/config/LazyRef.h"
#include "model/config/RestaurantConfig.h"

#include <string>
#include <vector>

namespace brindle
{

class AudioClip; // a loaded sound
class Sprite;    // a picture for the interface

// The look of one event week.
struct EventAssets
{
    AssetRef<Sprite> Icon;
    std::string Name;
    brindle::Color Color;
};

// One kind of weekly event: its restaurant, its goals and prizes, its weekly looks, the overlay that flies the player
// there and back, and its tunes.
class EventConfig
{
public:
    LazyRef<RestaurantConfig> Restaurant;
    std::vector<EventRewardTier> RewardTiers;
    std::vector<brindle::EventAssets> EventAssets;
    Template OverlayView;
    // The tunes of the event's restaurant; the event type picks one, as a restaurant id picks a normal tune.
    std::vector<AssetRef<AudioClip>> MusicTracks;
};

} // namespace brindle
