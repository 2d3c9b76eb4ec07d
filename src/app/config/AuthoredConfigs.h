/*
 * Declares the classes that hold a loaded configuration in private fields and hand it out through
 * the const getters of an interface. Other code can therefore depend on the interface alone, while
 * the loading side uses AssetName and the constructor. The constructor fills the fields from a
 * ConfigReader and there are no setters, so a getter gives the same value each time. Strings,
 * lists, colours, structs and asset handles are returned by reference into the object and must not
 * be used after it is destroyed; numbers, the enum and the Vector2 are returned by value.
 */
#pragma once

#include "app/config/ConfigReader.h"
#include "app/config/EquipmentConfigs.h"
#include "model/config/IActiveSkillConfig.h"
#include "model/config/IAdBoostConfig.h"
#include "model/config/IAudioConfig.h"
#include "model/config/ICarConfig.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/ICustomerConfig.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/IEventBadgeConfig.h"
#include "model/config/IEventFeatureConfig.h"
#include "model/config/IIdleConfig.h"
#include "model/config/IMainCanvasConfig.h"
#include "model/config/IRemoteConfig.h"
#include "model/config/IRestaurantIconConfig.h"
#include "model/config/IRestaurantRewardsConfig.h"
#include "model/config/IRewardedGiftConfig.h"
#include "model/config/IServiceConfig.h"
#include "model/config/IShopConfig.h"
#include "model/config/IStationConfig.h"
#include "model/config/IWorldConfig.h"

#include <string_view>

namespace brindle
{

// The authored configuration assets behind the I<Name>Config interfaces, one a file under assets/config/, read
// through ConfigReader. AssetName is the name they are loaded by.

class AuthoredCurrencyConfig final : public ICurrencyConfig
{
public:
    // Static and constexpr, so the name can be asked for before a config object exists. It belongs
    // to the asset and has no Authored prefix: renaming the class must leave this text as it is.
    static constexpr std::string_view AssetName = "CurrencyConfig";
    // Being explicit, the constructor keeps a ConfigReader from turning into a config by implicit
    // conversion. The reader is used during construction and no field holds on to it. The same
    // goes for the classes below.
    explicit AuthoredCurrencyConfig(ConfigReader& reader);

    const AssetRef<Sprite>& EventCoin() const override { return _eventCoin; }
    const AssetRef<Sprite>& RegularCoin() const override { return _regularCoin; }
    const AssetRef<Sprite>& PremiumCoin() const override { return _premiumCoin; }
    const AssetRef<Sprite>& AdTicket() const override { return _adTicket; }

private:
    AssetRef<Sprite> _eventCoin;
    AssetRef<Sprite> _regularCoin;
    AssetRef<Sprite> _premiumCoin;
    AssetRef<Sprite> _adTicket;
};

// The vectors hold LazyRef entries that point to city and event configs, not the data of those
// configs. They are kept in the order in which the reader returns them; nothing here sorts or
// filters them.
class AuthoredWorldConfig final : public IWorldConfig
{
public:
    static constexpr std::string_view AssetName = "WorldConfig";
    explicit AuthoredWorldConfig(ConfigReader& reader);

    const std::vector<LazyRef<CityConfig>>& Cities() const override { return _cities; }
    const std::vector<LazyRef<EventConfig>>& Events() const override { return _events; }

private:
    std::vector<LazyRef<CityConfig>> _cities;
    std::vector<LazyRef<EventConfig>> _events;
};

// Holds records that pair a StationCountMax with a number of SmallChests. The list is kept as
// read: it is not sorted by StationCountMax, and no method picks an entry, so code that wants the
// record for a given station count has to search for it and decide what to do when none fits.
class AuthoredRestaurantRewardsConfig final : public IRestaurantRewardsConfig
{
public:
    static constexpr std::string_view AssetName = "RestaurantRewardsConfig";
    explicit AuthoredRestaurantRewardsConfig(ConfigReader& reader);

    const std::vector<RestaurantRewardsData>& Rewards() const override { return _rewards; }

private:
    std::vector<RestaurantRewardsData> _rewards;
};

// Settings for ads and for a notification channel. The ad unit ids are kept apart for Android and
// iOS, three for each, and no getter chooses by platform, so the caller has to ask for the right
// one. This class does not check the strings for being empty.
class AuthoredServiceConfig final : public IServiceConfig
{
public:
    static constexpr std::string_view AssetName = "ServiceConfig";
    explicit AuthoredServiceConfig(ConfigReader& reader);

    const std::string& MediationSdkKey() const override { return _mediationSdkKey; }
    const Color& BannerColor() const override { return _bannerColor; }
    // The enum and the getter share a name, and within the class the bare name means the getter.
    // The type is therefore written with its namespace, here, at the field and in the constructor.
    brindle::BannerPosition BannerPosition() const override { return _bannerPosition; }
    const std::string& AndroidAdUnitRewarded() const override { return _androidAdUnitRewarded; }
    const std::string& AndroidAdUnitInterstitial() const override { return _androidAdUnitInterstitial; }
    const std::string& AndroidAdUnitBanner() const override { return _androidAdUnitBanner; }
    const std::string& iOSAdUnitRewarded() const override { return _iOSAdUnitRewarded; }
    const std::string& iOSAdUnitInterstitial() const override { return _iOSAdUnitInterstitial; }
    const std::string& iOSAdUnitBanner() const override { return _iOSAdUnitBanner; }
    const std::string& ChannelID() const override { return _channelID; }
    const std::string& ChannelName() const override { return _channelName; }
    const std::string& ChannelDescription() const override { return _channelDescription; }

private:
    std::string _mediationSdkKey;
    Color _bannerColor;
    brindle::BannerPosition _bannerPosition;
    std::string _androidAdUnitRewarded;
    std::string _androidAdUnitInterstitial;
    std::string _androidAdUnitBanner;
    std::string _iOSAdUnitRewarded;
    std::string _iOSAdUnitInterstitial;
    std::string _iOSAdUnitBanner;
    std::string _channelID;
    std::string _channelName;
    std::string _channelDescription;
};

// Keeps the icons, colours and text colours of the badge tiers as three separate vectors, not as
// one vector of records. Adding a tier means adding to three lists in the asset. Nothing here ties
// their sizes together, so an index that is valid in one of them has to be checked against the
// others before it is used there.
class AuthoredEventBadgeConfig final : public IEventBadgeConfig
{
public:
    static constexpr std::string_view AssetName = "EventBadgeConfig";
    explicit AuthoredEventBadgeConfig(ConfigReader& reader);

    const std::vector<AssetRef<Sprite>>& BadgeTierIcons() const override { return _badgeTierIcons; }
    const std::vector<Color>& BadgeTierColors() const override { return _badgeTierColors; }
    const std::vector<Color>& BadgeTierTextColors() const override { return _badgeTierTextColors; }

private:
    std::vector<AssetRef<Sprite>> _badgeTierIcons;
    std::vector<Color> _badgeTierColors;
    std::vector<Color> _badgeTierTextColors;
};

// Holds one value-initialised RemoteConfigData, since the constructor reads no key into it. Adding
// a remote value takes a field in that struct and a read ahead of the Finish call in
// ReadRemoteConfigData.
class AuthoredRemoteConfig final : public IRemoteConfig
{
public:
    static constexpr std::string_view AssetName = "RemoteConfig";
    explicit AuthoredRemoteConfig(ConfigReader& reader);

    // Qualified for the same reason as the banner position: the getter has the name of the type.
    const brindle::RemoteConfigData& RemoteConfigData() const override { return _remoteConfigData; }

private:
    brindle::RemoteConfigData _remoteConfigData;
};

// Fourteen icons with a getter each and no lookup by kind, so the choice between, say, CarIcon and
// HorseIcon is made by the caller.
class AuthoredRestaurantIconConfig final : public IRestaurantIconConfig
{
public:
    static constexpr std::string_view AssetName = "RestaurantIconConfig";
    explicit AuthoredRestaurantIconConfig(ConfigReader& reader);

    const AssetRef<Sprite>& CookSpeedIcon() const override { return _cookSpeedIcon; }
    const AssetRef<Sprite>& SellPriceIcon() const override { return _sellPriceIcon; }
    const AssetRef<Sprite>& CarIcon() const override { return _carIcon; }
    const AssetRef<Sprite>& CustomerIcon() const override { return _customerIcon; }
    const AssetRef<Sprite>& TableIcon() const override { return _tableIcon; }
    const AssetRef<Sprite>& AllProfitIcon() const override { return _allProfitIcon; }
    const AssetRef<Sprite>& WalkSpeedIcon() const override { return _walkSpeedIcon; }
    const AssetRef<Sprite>& SpaceShipIcon() const override { return _spaceShipIcon; }
    const AssetRef<Sprite>& HorseIcon() const override { return _horseIcon; }
    const AssetRef<Sprite>& SailShipIcon() const override { return _sailShipIcon; }
    const AssetRef<Sprite>& MineCartIcon() const override { return _mineCartIcon; }
    const AssetRef<Sprite>& PickaxeIcon() const override { return _pickaxeIcon; }
    const AssetRef<Sprite>& AreaUnlockIcon() const override { return _areaUnlockIcon; }
    const AssetRef<Sprite>& ElevatorIcon() const override { return _elevatorIcon; }

private:
    AssetRef<Sprite> _cookSpeedIcon;
    AssetRef<Sprite> _sellPriceIcon;
    AssetRef<Sprite> _carIcon;
    AssetRef<Sprite> _customerIcon;
    AssetRef<Sprite> _tableIcon;
    AssetRef<Sprite> _allProfitIcon;
    AssetRef<Sprite> _walkSpeedIcon;
    AssetRef<Sprite> _spaceShipIcon;
    AssetRef<Sprite> _horseIcon;
    AssetRef<Sprite> _sailShipIcon;
    AssetRef<Sprite> _mineCartIcon;
    AssetRef<Sprite> _pickaxeIcon;
    AssetRef<Sprite> _areaUnlockIcon;
    AssetRef<Sprite> _elevatorIcon;
};

// Hands out its seven lists together in one struct. A constructed object has at least one entry in
// the lists of heads, hair, hair colours, skin colours, clothing colours and bodies, because the
// constructor throws otherwise. Code that picks from those needs no check for an empty list, but
// code that picks from HatIds does.
class AuthoredCustomerConfig final : public ICustomerConfig
{
public:
    static constexpr std::string_view AssetName = "CustomerConfig";
    explicit AuthoredCustomerConfig(ConfigReader& reader);

    const CustomerConfigData& Data() const override { return _data; }

private:
    CustomerConfigData _data;
};

// Stores twenty-three single clips and one list of music tracks; playing them is left to the
// callers. The list's length is not checked here, so compare an index with its size before taking
// a track.
class AuthoredAudioConfig final : public IAudioConfig
{
public:
    static constexpr std::string_view AssetName = "AudioConfig";
    explicit AuthoredAudioConfig(ConfigReader& reader);

    const AssetRef<AudioClip>& OpenRestaurantSfx() const override { return _openRestaurantSfx; }
    const AssetRef<AudioClip>& OpenRestaurantBalloonSfx() const override { return _openRestaurantBalloonSfx; }
    const AssetRef<AudioClip>& OpenRestaurantApplauseSfx() const override { return _openRestaurantApplauseSfx; }
    const std::vector<AssetRef<AudioClip>>& MusicTracks() const override { return _musicTracks; }
    const AssetRef<AudioClip>& CreateOrderSfx() const override { return _createOrderSfx; }
    const AssetRef<AudioClip>& CoinFlySfx() const override { return _coinFlySfx; }
    const AssetRef<AudioClip>& SaleSfx() const override { return _saleSfx; }
    const AssetRef<AudioClip>& ButtonDownSfx() const override { return _buttonDownSfx; }
    const AssetRef<AudioClip>& ButtonUpSfx() const override { return _buttonUpSfx; }
    const AssetRef<AudioClip>& ButtonDeniedSfx() const override { return _buttonDeniedSfx; }
    const AssetRef<AudioClip>& StationPopupSfx() const override { return _stationPopupSfx; }
    const AssetRef<AudioClip>& StationTierSfx() const override { return _stationTierSfx; }
    const AssetRef<AudioClip>& PerfectItemSfx() const override { return _perfectItemSfx; }
    const AssetRef<AudioClip>& InstantItemSfx() const override { return _instantItemSfx; }
    const AssetRef<AudioClip>& GlobalUpgradeBuySfx() const override { return _globalUpgradeBuySfx; }
    const AssetRef<AudioClip>& OpenGiftSfx() const override { return _openGiftSfx; }
    const AssetRef<AudioClip>& ChestSpawnSfx() const override { return _chestSpawnSfx; }
    const AssetRef<AudioClip>& ChestDropSfx() const override { return _chestDropSfx; }
    const AssetRef<AudioClip>& ChestTapSfx() const override { return _chestTapSfx; }
    const AssetRef<AudioClip>& ChestOpenSfx() const override { return _chestOpenSfx; }
    const AssetRef<AudioClip>& CardFlipSfx() const override { return _cardFlipSfx; }
    const AssetRef<AudioClip>& CardRevealSfx() const override { return _cardRevealSfx; }
    const AssetRef<AudioClip>& ActiveSkillSfx() const override { return _activeSkillSfx; }
    const AssetRef<AudioClip>& RewardedGiftSpawnSfx() const override { return _rewardedGiftSpawnSfx; }

private:
    // The order of these fields decides the order in which the constructor reads the clips. A
    // field that is moved or added should have the same place in the initialiser list, as
    // compilers can warn when the two differ.
    AssetRef<AudioClip> _openRestaurantSfx;
    AssetRef<AudioClip> _openRestaurantBalloonSfx;
    AssetRef<AudioClip> _openRestaurantApplauseSfx;
    std::vector<AssetRef<AudioClip>> _musicTracks;
    AssetRef<AudioClip> _createOrderSfx;
    AssetRef<AudioClip> _coinFlySfx;
    AssetRef<AudioClip> _saleSfx;
    AssetRef<AudioClip> _buttonDownSfx;
    AssetRef<AudioClip> _buttonUpSfx;
    AssetRef<AudioClip> _buttonDeniedSfx;
    AssetRef<AudioClip> _stationPopupSfx;
    AssetRef<AudioClip> _stationTierSfx;
    AssetRef<AudioClip> _perfectItemSfx;
    AssetRef<AudioClip> _instantItemSfx;
    AssetRef<AudioClip> _globalUpgradeBuySfx;
    AssetRef<AudioClip> _openGiftSfx;
    AssetRef<AudioClip> _chestSpawnSfx;
    AssetRef<AudioClip> _chestDropSfx;
    AssetRef<AudioClip> _chestTapSfx;
    AssetRef<AudioClip> _chestOpenSfx;
    AssetRef<AudioClip> _cardFlipSfx;
    AssetRef<AudioClip> _cardRevealSfx;
    AssetRef<AudioClip> _activeSkillSfx;
    AssetRef<AudioClip> _rewardedGiftSpawnSfx;
};

// A constructed object has at most six gem packs and at most two boosts. The instant cash packs,
// chest packs and offers have no upper limit here, and the constructor sets no lower limit for the
// lists, so callers should be ready for an empty one.
class AuthoredShopConfig final : public IShopConfig
{
public:
    static constexpr std::string_view AssetName = "ShopConfig";
    explicit AuthoredShopConfig(ConfigReader& reader);

    int AdTicketPackTutorialAmount() const override { return _adTicketPackTutorialAmount; }
    int StarterPackageIapId() const override { return _starterPackageIapId; }
    // The position in this list has a meaning: pack 0 is sold as product 0 and pack 5 as product
    // 5. Reordering the packs in the asset changes what a product gives.
    const std::vector<GemPackData>& GemPacks() const override { return _gemPacks; }
    const std::vector<InstantCashPackData>& InstantCashPacks() const override { return _instantCashPacks; }
    const std::vector<BoostData>& Boosts() const override { return _boosts; }
    const std::vector<ChestPackData>& ChestPacks() const override { return _chestPacks; }
    // An offer carries its IapId and its rewards within the record, so this class gives no meaning
    // to its place in the list.
    const std::vector<OfferConfig>& OfferConfigs() const override { return _offerConfigs; }

private:
    int _adTicketPackTutorialAmount;
    int _starterPackageIapId;
    std::vector<GemPackData> _gemPacks;
    std::vector<InstantCashPackData> _instantCashPacks;
    std::vector<BoostData> _boosts;
    std::vector<ChestPackData> _chestPacks;
    std::vector<OfferConfig> _offerConfigs;
};

// The skills are a plain vector and not a map, so finding one means going through the list and
// comparing Type. Such a search has to allow for a type that is not there, since the class does
// not require an entry for each enumerator.
class AuthoredActiveSkillConfig final : public IActiveSkillConfig
{
public:
    static constexpr std::string_view AssetName = "ActiveSkillConfig";
    explicit AuthoredActiveSkillConfig(ConfigReader& reader);

    const std::vector<ActiveSkillData>& ActiveSkills() const override { return _activeSkills; }

private:
    std::vector<ActiveSkillData> _activeSkills;
};

// MaxStarCount and the number of TierColors come from separate keys and need not agree. Check an
// index into the colours against the size of that vector, not against the star count.
class AuthoredStationConfig final : public IStationConfig
{
public:
    static constexpr std::string_view AssetName = "StationConfig";
    explicit AuthoredStationConfig(ConfigReader& reader);

    const std::vector<Color>& TierColors() const override { return _tierColors; }
    int MaxStarCount() const override { return _maxStarCount; }

private:
    std::vector<Color> _tierColors;
    int _maxStarCount;
};

// Holds models where most of the other asset lists here hold sprites, and does not choose among
// them. An empty list is not rejected by the constructor, so code that picks a car with a
// remainder has to test the size first, as a remainder by zero is undefined in C++.
class AuthoredCarConfig final : public ICarConfig
{
public:
    static constexpr std::string_view AssetName = "CarConfig";
    explicit AuthoredCarConfig(ConfigReader& reader);

    const std::vector<AssetRef<Model>>& CarMeshes() const override { return _carMeshes; }

private:
    std::vector<AssetRef<Model>> _carMeshes;
};

// The delay before the first spawn is a value of its own, apart from the gap between spawns, so
// changing one leaves the other as it was. The class only stores the numbers: it runs no timer and
// works out no cash amount from IdleCashSeconds.
class AuthoredRewardedGiftConfig final : public IRewardedGiftConfig
{
public:
    static constexpr std::string_view AssetName = "RewardedGiftConfig";
    explicit AuthoredRewardedGiftConfig(ConfigReader& reader);

    int SecondsToFirstSpawn() const override { return _secondsToFirstSpawn; }
    int SecondsBetweenSpawn() const override { return _secondsBetweenSpawn; }
    int SecondsToDeSpawn() const override { return _secondsToDeSpawn; }
    int IdleCashSeconds() const override { return _idleCashSeconds; }
    int Gems() const override { return _gems; }

private:
    int _secondsToFirstSpawn;
    int _secondsBetweenSpawn;
    int _secondsToDeSpawn;
    int _idleCashSeconds;
    int _gems;
};

// Holds an unlock level and the two texts of a push note. The level is not compared with anything
// here, and the texts are returned as read, without formatting or translation.
class AuthoredEventFeatureConfig final : public IEventFeatureConfig
{
public:
    static constexpr std::string_view AssetName = "EventFeatureConfig";
    explicit AuthoredEventFeatureConfig(ConfigReader& reader);

    int UnlockLevel() const override { return _unlockLevel; }
    const std::string& PushNoteTitle() const override { return _pushNoteTitle; }
    const std::string& PushNoteText() const override { return _pushNoteText; }

private:
    int _unlockLevel;
    std::string _pushNoteTitle;
    std::string _pushNoteText;
};

// The getters are independent of each other, and MaxBoostDuration does not limit what
// BoostDuration returns. With 600 and 500 in the asset they return 600 and 500, so applying the
// maximum is up to the caller.
class AuthoredAdBoostConfig final : public IAdBoostConfig
{
public:
    static constexpr std::string_view AssetName = "AdBoostConfig";
    explicit AuthoredAdBoostConfig(ConfigReader& reader);

    float Multiplier() const override { return _multiplier; }
    double BoostDuration() const override { return _boostDuration; }
    double MaxBoostDuration() const override { return _maxBoostDuration; }

private:
    float _multiplier;
    double _boostDuration;
    double _maxBoostDuration;
};

// Stores the limits, multipliers and notification settings for idle time without applying them.
// IdleRewardedMultiplier is returned as it stands and is not combined with IdleMultiplier: values
// of 0.5 and 2 come back as 0.5 and 2, not as a product of 1.
class AuthoredIdleConfig final : public IIdleConfig
{
public:
    static constexpr std::string_view AssetName = "IdleConfig";
    explicit AuthoredIdleConfig(ConfigReader& reader);

    int MinIdleDuration() const override { return _minIdleDuration; }
    int MaxIdleDuration() const override { return _maxIdleDuration; }
    float IdleMultiplier() const override { return _idleMultiplier; }
    float IdleRewardedMultiplier() const override { return _idleRewardedMultiplier; }
    // The constructor does not ask for a message to be present, so check for an empty list before
    // picking one.
    const std::vector<std::string>& PushNotificationMessages() const override { return _pushNotificationMessages; }
    int PushNotificationCooldown() const override { return _pushNotificationCooldown; }

private:
    int _minIdleDuration;
    int _maxIdleDuration;
    float _idleMultiplier;
    float _idleRewardedMultiplier;
    std::vector<std::string> _pushNotificationMessages;
    int _pushNotificationCooldown;
};

// Holds a single Vector2 and returns it as a copy, which stays valid after the config is gone,
// unlike the references that other getters give out.
class AuthoredMainCanvasConfig final : public IMainCanvasConfig
{
public:
    static constexpr std::string_view AssetName = "MainCanvasConfig";
    explicit AuthoredMainCanvasConfig(ConfigReader& reader);

    Vector2 ReferenceResolution() const override { return _referenceResolution; }

private:
    Vector2 _referenceResolution;
};

} // namespace brindle
