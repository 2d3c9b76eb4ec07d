#pragma once

// Everything that the fields of the component table name. Every source file includes this through the entity
// headers, so the classes that components hold by pointer or handle are only declared here; the small values that
// they hold by value are defined in full.

#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Template.h"
#include "model/DateTime.h"
#include "model/EntityRefs.h"
#include "model/Hash.h"
#include "model/StatId.h"
#include "model/TileSet.h"
#include "model/config/equipment/InviteCharacter.h"
#include "model/layout/StationSlotData.h"
#include "model/paths/EvalPoint.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace brindle
{

// Engine objects.
class SceneObject; // a node of the scene; components that want a transform hold its object
class Camera;      // a camera of the scene
class Material;    // a render material
class Sprite;      // a picture for the interface
class AudioClip;   // a loaded sound
class AudioSource; // a behaviour that plays sounds

// Views and the application's frame.
class EntityViewOld; // the older kind of view, linked to one Game entity
class ViewPool;      // a pool of scene objects made from one view template
class AppSystems;    // the application's root feature list
class Barrier;       // a feature into which other features insert their systems while they are built
class Dispatcher;    // runs work that other threads hand to the main thread

// Entities: links between them are the references of model/EntityRefs.h, and views hold theirs retained.
class GameEntity;

// Configuration assets, loaded once and never changed.
class IActiveSkillConfig;       // the active skills' icons, durations, cooldowns and multipliers
class IAdBoostConfig;           // the rewarded-ad boost
class IAudioConfig;             // the game's sound effects and music
class ICarConfig;               // the looks of the cars that bring customers
class ICurrencyConfig;          // the currencies' icons
class ICustomerConfig;          // the looks of customers
class IEquipmentChestConfig;    // the equipment chests and their contents
class IEquipmentConfig;         // the equipment items, their levels, boosts and salvage, and character invites
class IEventBadgeConfig;        // the icons and colours of the event badge tiers
class IEventFeatureConfig;      // when weekly events unlock, and their notification
class IIdleConfig;              // earnings while the game is closed, and their notifications
class IMainCanvasConfig;        // the reference resolution of the interface
class IRemoteConfig;            // the values of the remote configuration
class IRestaurantIconConfig;    // the icons of the restaurant upgrades
class IRestaurantRewardsConfig; // the chests granted for restaurant progress
class IRewardedGiftConfig;      // the timing and gifts of the visitor who comes for an ad
class IServiceConfig;           // the ad units, banner and notification channel of the outside services
class IShopConfig;              // the shop's packs, boosts, chests and offers
class IStationConfig;           // the stations' tier colours and stars
class IWorldConfig;             // the cities, their restaurants and the weekly events
struct RestaurantConfig;        // one restaurant: its dishes, upgrades and layout
class TransportConfig;          // one kind of transport that brings customers
class WorkerConfig;             // the workers of one area
class IBalancing;               // the economy formulas of one kind of restaurant
class IPath;                    // a path that things move along, shared and never changed
class IIapMetadata;             // what the store says about one product

// Services and other shared objects that change.
class IAdService;                 // rewarded videos, interstitials and banners
class IIapService;                // in-app purchases
class IInternetConnectionService; // the internet check
class IPushNotificationService;   // local notifications
class ITracker;                   // analytics and attribution events
class IEventTimeProvider;         // the schedule of weekly events (model/IEventTimeProvider.h)
namespace Pathfinder
{
class Grid; // the path-finding grid over an area's walkable tiles
}
class DirectedGraph; // a directed graph over integer vertices, for routes between sub-areas

// Savegame records, shared with the savegame and changed in place (model/savegame/).
struct Savegame;              // the root record of the savegame file
struct BrindlecourtSavegame;  // the game's record inside it
struct IapSavegame;           // the bought in-app products
struct InstallSavegame;       // when and with which version the game was installed
struct EquipmentItemSavegame; // one owned equipment item

// An item that opening a chest made.
struct EquipmentChestContent
{
    GameEntityRef EquipmentItemRef;
};

// The active skills, each of which helps the stations for a while.
enum class ActiveSkillType : int
{
    StationSuperSpeed = 0,
    StationOrderBoost = 1,
    StationCostReduction = 2,
};

// The kinds of interstitial ad.
enum class AdType : int
{
    LevelCompleteInterstitial = 0,
};

// Why the application is paused.
enum class AppPauseType : int
{
    User = 0,
    Ad = 1,
    Shop = 2,
};

// The slots of the character's equipment.
enum class AttachmentCategory : int
{
    Body = 0,
    Head = 1,
    Hand = 2,
};

// The currencies. Only cash and gems have accounts.
enum class CurrencyType : int
{
    Cash = 0,
    Gems = 1,
    SkillPoint = 2,
};

// Which restaurant is being played: one of the chain or the weekly event's.
enum class GameMode : int
{
    Normal = 0,
    Event = 1,
};

// The kinds of vibration.
enum class HapticFeedback : int
{
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The kinds of shop offer.
enum class OfferType : int
{
    Normal = 0,
    Daily = 1,
    StarterPackage = 2,
    Event = 3,
};

// What the rewarded-ad buttons show.
enum class RewardedAdState : int
{
    NoInternet = 0,
    Ready = 1,
    NoAdReady = 2,
    MaxWatched = 3,
};

// How a rewarded video ended.
enum class RewardedResult : int
{
    FrameworkNotInitialized = 0,
    CantLoadAd = 1,
    AdCancelled = 2,
    Success = 3,
};

// The sections of the shop.
enum class ShopEntry : int
{
    GemPacks = 0,
    InstantCash = 1,
    Offers = 2,
    Chests = 3,
    AdTicket = 4,
    Boost = 5,
};

// The kinds of task in a worker's queue.
enum class TaskType : std::uint8_t
{
    Deliver = 0,
    Resting = 1,
    RetryDeliver = 2,
    PickupItem = 3,
    Move = 4,
    Walk = 5,
    RailRide = 6,
    AttendCustomer = 7,
    ItemDrop = 8,
    Harvest = 9,
    Cook = 10,
    Wait = 11,
};

// One event badge that the player has unlocked.
struct BadgeData
{
    int IconId = 0;
    int BadgeTier = 0;
};

// One extra stat boost of an equipment item, from the item catalogue.
struct EquipmentItemBoost
{
    StatType BoostType = StatType::SaleMultiplier;
    double Value = 0.0;
    // Counts for the whole restaurant; otherwise only for the player's own worker.
    bool IsGlobal = false;
};

// Empties one field of a component that goes back to its pool. A container is cleared in place, keeping the
// memory it had, so that a component taken and given back in a quiet frame (a worker's task queue emptied) makes
// nothing new; everything else takes its default value.
template <typename T>
void ClearForSpare(T& field)
{
    if constexpr (requires { field.clear(); })
        field.clear();
    else
        field = T{};
}

} // namespace brindle
