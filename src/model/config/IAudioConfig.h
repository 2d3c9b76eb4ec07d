/*
 * Declares one getter per sound cue plus a list of music tracks, so that code playing audio
 * depends on this interface and not on where the clips are configured. The getters are const and
 * hand out references to clip references, not loaded clips, so an implementation has to keep the
 * objects it returns stored.
 */
#pragma once

#include "model/AssetRef.h"

#include <vector>

namespace brindle
{

// Declaring the name is enough here, because the getters only return references to
// AssetRef<AudioClip>; code that uses the clip itself needs its full definition.
class AudioClip; // a loaded sound

// The game's sound effects and music.
class IAudioConfig
{
public:
    virtual ~IAudioConfig() = default;

    // Restaurant
    virtual const AssetRef<AudioClip>& OpenRestaurantSfx() const = 0;
    virtual const AssetRef<AudioClip>& OpenRestaurantBalloonSfx() const = 0;
    virtual const AssetRef<AudioClip>& OpenRestaurantApplauseSfx() const = 0;
    // The one getter that returns a list. The signature allows an empty vector, so check its size
    // before indexing or taking a remainder by it.
    virtual const std::vector<AssetRef<AudioClip>>& MusicTracks() const = 0;

    // Order
    virtual const AssetRef<AudioClip>& CreateOrderSfx() const = 0;

    // Coins
    virtual const AssetRef<AudioClip>& CoinFlySfx() const = 0;
    virtual const AssetRef<AudioClip>& SaleSfx() const = 0;

    // Ui
    virtual const AssetRef<AudioClip>& ButtonDownSfx() const = 0;
    virtual const AssetRef<AudioClip>& ButtonUpSfx() const = 0;
    // A tap on a button that cannot be used now.
    virtual const AssetRef<AudioClip>& ButtonDeniedSfx() const = 0;

    // Stations
    virtual const AssetRef<AudioClip>& StationPopupSfx() const = 0;
    virtual const AssetRef<AudioClip>& StationTierSfx() const = 0;
    virtual const AssetRef<AudioClip>& PerfectItemSfx() const = 0;
    virtual const AssetRef<AudioClip>& InstantItemSfx() const = 0;

    // Upgrades
    virtual const AssetRef<AudioClip>& GlobalUpgradeBuySfx() const = 0;
    virtual const AssetRef<AudioClip>& OpenGiftSfx() const = 0;

    // Chests
    virtual const AssetRef<AudioClip>& ChestSpawnSfx() const = 0;
    virtual const AssetRef<AudioClip>& ChestDropSfx() const = 0;
    virtual const AssetRef<AudioClip>& ChestTapSfx() const = 0;
    virtual const AssetRef<AudioClip>& ChestOpenSfx() const = 0;
    virtual const AssetRef<AudioClip>& CardFlipSfx() const = 0;
    virtual const AssetRef<AudioClip>& CardRevealSfx() const = 0;

    // Active Skills
    virtual const AssetRef<AudioClip>& ActiveSkillSfx() const = 0;

    // Rewarded Gift
    virtual const AssetRef<AudioClip>& RewardedGiftSpawnSfx() const = 0;
};

} // namespace brindle
