#pragma once

#include "engine/scene/Template.h"
#include "model/AssetRef.h"
#include "model/config/LazyRef.h"
#include "model/config/RestaurantConfig.h"

#include <vector>

namespace brindle
{

class AudioClip;

// One kind of weekly event: its restaurant and the overlay that flies the player there and back.
class EventConfig
{
public:
    LazyRef<RestaurantConfig> Restaurant;
    Template OverlayView;
    // The tunes of the event's restaurant; the event type picks one, as a restaurant id picks a normal tune.
    std::vector<AssetRef<AudioClip>> MusicTracks;
};

} // namespace brindle
