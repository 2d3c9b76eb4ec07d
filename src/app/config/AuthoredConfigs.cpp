/*
 * Turns the authored assets into config objects: each constructor takes a ConfigReader and pulls
 * its keys straight into the members. Single values, assets and lists are read by key, while lists
 * of records go through a small function or lambda that builds one record from a reader of its
 * own. The shop and customer constructors go on to check what they read and throw
 * std::runtime_error, in which case no config object comes into being. The key strings are the
 * contract with the assets, so a key changed here has to change in the asset too.
 */
#include "app/config/AuthoredConfigs.h"

#include <stdexcept>

namespace brindle
{
namespace
{

// Builds one entry of the Rewards list from the reader that Records hands in. The keys are read in
// the order written, since a braced initialiser runs from left to right, and designated fields
// have to follow the order in which the struct declares them.
RestaurantRewardsData ReadRestaurantRewards(ConfigReader& reader)
{
    return {.StationCountMax = reader.Int("StationCountMax"), .SmallChests = reader.Int("SmallChests")};
}

// The remote values come with their own object, empty while the build declares none.
RemoteConfigData ReadRemoteConfigData(ConfigReader reader)
{
    // Taking the reader by value lets the result of Object be passed straight in, where the record
    // functions get a reference. No key is read before Finish, and the empty braces return
    // value-initialised data.
    reader.Finish();
    return {};
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order of this list.
// The two are kept the same here and in the constructors below, so the keys are read from top to
// bottom as written.
AuthoredCurrencyConfig::AuthoredCurrencyConfig(ConfigReader& reader)
    : _eventCoin(reader.Asset<Sprite>("EventCoin")),
      _regularCoin(reader.Asset<Sprite>("RegularCoin")),
      _premiumCoin(reader.Asset<Sprite>("PremiumCoin")),
      _adTicket(reader.Asset<Sprite>("AdTicket"))
{}

// Both lists hold references to other configs, so no field of a city or an event is read at this
// point.
AuthoredWorldConfig::AuthoredWorldConfig(ConfigReader& reader)
    : _cities(reader.Refs<CityConfig>("Cities")), _events(reader.Refs<EventConfig>("Events"))
{}

AuthoredRestaurantRewardsConfig::AuthoredRestaurantRewardsConfig(ConfigReader& reader)
    : _rewards(reader.Records<RestaurantRewardsData>("Rewards", ReadRestaurantRewards))
{}

// Choice turns the text into the number beside it and the cast makes that number the enum:
// "Bottom" gives 1. The two numbers are written out by hand, so they have to be kept in step with
// the enumerators of BannerPosition.
AuthoredServiceConfig::AuthoredServiceConfig(ConfigReader& reader)
    : _mediationSdkKey(reader.String("MediationSdkKey")),
      _bannerColor(reader.Colour("BannerColor")),
      _bannerPosition(brindle::BannerPosition(reader.Choice("BannerPosition", {{"Top", 0}, {"Bottom", 1}}))),
      _androidAdUnitRewarded(reader.String("AndroidAdUnitRewarded")),
      _androidAdUnitInterstitial(reader.String("AndroidAdUnitInterstitial")),
      _androidAdUnitBanner(reader.String("AndroidAdUnitBanner")),
      _iOSAdUnitRewarded(reader.String("iOSAdUnitRewarded")),
      _iOSAdUnitInterstitial(reader.String("iOSAdUnitInterstitial")),
      _iOSAdUnitBanner(reader.String("iOSAdUnitBanner")),
      _channelID(reader.String("ChannelID")),
      _channelName(reader.String("ChannelName")),
      _channelDescription(reader.String("ChannelDescription"))
{}

AuthoredEventBadgeConfig::AuthoredEventBadgeConfig(ConfigReader& reader)
    : _badgeTierIcons(reader.Assets<Sprite>("BadgeTierIcons")),
      _badgeTierColors(reader.Colours("BadgeTierColors")),
      _badgeTierTextColors(reader.Colours("BadgeTierTextColors"))
{}

// Object gives a reader for the nested object, and the helper finishes that one itself. The outer
// reader stays with the caller.
AuthoredRemoteConfig::AuthoredRemoteConfig(ConfigReader& reader)
    : _remoteConfigData(ReadRemoteConfigData(reader.Object("RemoteConfigData")))
{}

// A key is the field's name without the underscore and with a capital first letter, so _carIcon is
// read from "CarIcon". A new icon needs its key here and a field and a getter in the header.
AuthoredRestaurantIconConfig::AuthoredRestaurantIconConfig(ConfigReader& reader)
    : _cookSpeedIcon(reader.Asset<Sprite>("CookSpeedIcon")),
      _sellPriceIcon(reader.Asset<Sprite>("SellPriceIcon")),
      _carIcon(reader.Asset<Sprite>("CarIcon")),
      _customerIcon(reader.Asset<Sprite>("CustomerIcon")),
      _tableIcon(reader.Asset<Sprite>("TableIcon")),
      _allProfitIcon(reader.Asset<Sprite>("AllProfitIcon")),
      _walkSpeedIcon(reader.Asset<Sprite>("WalkSpeedIcon")),
      _spaceShipIcon(reader.Asset<Sprite>("SpaceShipIcon")),
      _horseIcon(reader.Asset<Sprite>("HorseIcon")),
      _sailShipIcon(reader.Asset<Sprite>("SailShipIcon")),
      _mineCartIcon(reader.Asset<Sprite>("MineCartIcon")),
      _pickaxeIcon(reader.Asset<Sprite>("PickaxeIcon")),
      _areaUnlockIcon(reader.Asset<Sprite>("AreaUnlockIcon")),
      _elevatorIcon(reader.Asset<Sprite>("ElevatorIcon"))
{}

// MusicTracks is the one list among the clips and is read with Assets; the sound effects are
// single clips read with Asset.
AuthoredAudioConfig::AuthoredAudioConfig(ConfigReader& reader)
    : _openRestaurantSfx(reader.Asset<AudioClip>("OpenRestaurantSfx")),
      _openRestaurantBalloonSfx(reader.Asset<AudioClip>("OpenRestaurantBalloonSfx")),
      _openRestaurantApplauseSfx(reader.Asset<AudioClip>("OpenRestaurantApplauseSfx")),
      _musicTracks(reader.Assets<AudioClip>("MusicTracks")),
      _createOrderSfx(reader.Asset<AudioClip>("CreateOrderSfx")),
      _coinFlySfx(reader.Asset<AudioClip>("CoinFlySfx")),
      _saleSfx(reader.Asset<AudioClip>("SaleSfx")),
      _buttonDownSfx(reader.Asset<AudioClip>("ButtonDownSfx")),
      _buttonUpSfx(reader.Asset<AudioClip>("ButtonUpSfx")),
      _buttonDeniedSfx(reader.Asset<AudioClip>("ButtonDeniedSfx")),
      _stationPopupSfx(reader.Asset<AudioClip>("StationPopupSfx")),
      _stationTierSfx(reader.Asset<AudioClip>("StationTierSfx")),
      _perfectItemSfx(reader.Asset<AudioClip>("PerfectItemSfx")),
      _instantItemSfx(reader.Asset<AudioClip>("InstantItemSfx")),
      _globalUpgradeBuySfx(reader.Asset<AudioClip>("GlobalUpgradeBuySfx")),
      _openGiftSfx(reader.Asset<AudioClip>("OpenGiftSfx")),
      _chestSpawnSfx(reader.Asset<AudioClip>("ChestSpawnSfx")),
      _chestDropSfx(reader.Asset<AudioClip>("ChestDropSfx")),
      _chestTapSfx(reader.Asset<AudioClip>("ChestTapSfx")),
      _chestOpenSfx(reader.Asset<AudioClip>("ChestOpenSfx")),
      _cardFlipSfx(reader.Asset<AudioClip>("CardFlipSfx")),
      _cardRevealSfx(reader.Asset<AudioClip>("CardRevealSfx")),
      _activeSkillSfx(reader.Asset<AudioClip>("ActiveSkillSfx")),
      _rewardedGiftSpawnSfx(reader.Asset<AudioClip>("RewardedGiftSpawnSfx"))
{}

namespace
{

// Reads one offer in two steps: first its flat fields, then the nested Rewards object, whose three
// lists fill config.Rewards. The nested reader is opened here and therefore finished here, after
// the last list, while the offer's own reader belongs to the caller.
OfferConfig ReadOffer(ConfigReader& offer)
{
    // Choice is given the enumerators' own numbers and the cast turns the result back into the
    // enum. The asset holds names such as "Daily", so it keeps its meaning when the enumerators
    // are renumbered.
    OfferConfig config{.Name = offer.String("Name"),
                       .IapId = offer.Int("IapId"),
                       .Badge = offer.String("Badge"),
                       .HasBubble = offer.Bool("HasBubble"),
                       .DecorationImage = offer.Asset<Sprite>("DecorationImage"),
                       .BackgroundColor = offer.Colour("BackgroundColor"),
                       .OfferType =
                           OfferType(offer.Choice("OfferType", {{"Normal", int(OfferType::Normal)},
                                                                {"Daily", int(OfferType::Daily)},
                                                                {"StarterPackage", int(OfferType::StarterPackage)},
                                                                {"Event", int(OfferType::Event)}}))};
    ConfigReader rewards = offer.Object("Rewards");
    // Reads the two keys that the three kinds of reward share. Its result comes first in the
    // braces of the records below, so these keys are read ahead of the amount.
    const auto order = [](ConfigReader& reward) {
        return RewardConfig{.SortingOrder = reward.Int("SortingOrder"), .BigReward = reward.Bool("BigReward")};
    };
    // An entry with SortingOrder 2, BigReward true and Amount 50 becomes {{2, true}, 50}.
    config.Rewards.GemRewards = rewards.Records<GemRewardConfig>("GemRewards", [&](ConfigReader& reward) {
        return GemRewardConfig{order(reward), reward.Int("Amount")};
    });
    config.Rewards.AdTicketRewards =
        rewards.Records<AdTicketRewardConfig>("AdTicketRewards", [&](ConfigReader& reward) {
            return AdTicketRewardConfig{order(reward), reward.Int("Amount")};
        });
    // A list like the other two, though its key is in the singular. A chest entry has a type and a
    // count in place of Amount, and the type is kept as a plain int, not mapped from a name.
    config.Rewards.ChestReward = rewards.Records<ChestRewardConfig>("ChestReward", [&](ConfigReader& reward) {
        return ChestRewardConfig{order(reward), reward.Int("ChestType"), reward.Int("ChestCount")};
    });
    rewards.Finish();
    return config;
}

} // namespace

// The lists are complete before the body checks their sizes, so a failure while reading an entry
// comes ahead of a size error. Six gem packs pass and a seventh throws, two boosts pass and a
// third throws, and an empty list passes both checks. Some keys differ from the getters:
// "GemPackData" fills GemPacks and "BoostData" fills Boosts.
AuthoredShopConfig::AuthoredShopConfig(ConfigReader& reader)
    : _adTicketPackTutorialAmount(reader.Int("AdTicketPackTutorialAmount")),
      _starterPackageIapId(reader.Int("StarterPackageIapId")),
      _gemPacks(reader.Records<GemPackData>("GemPackData",
                                            [](ConfigReader& pack) {
                                                return GemPackData{.Icon = pack.Asset<Sprite>("Icon"),
                                                                   .Amount = pack.Int("Amount")};
                                            })),
      _instantCashPacks(reader.Records<InstantCashPackData>("InstantCashPackData",
                                                            [](ConfigReader& pack) {
                                                                // The price in gems is a double here and in the
                                                                // chest packs, but an int in the boosts.
                                                                return InstantCashPackData{
                                                                    .Icon = pack.Asset<Sprite>("Icon"),
                                                                    .Seconds = pack.Int("Seconds"),
                                                                    .GemPrice = pack.Double("GemPrice")};
                                                            })),
      _boosts(reader.Records<BoostData>("BoostData",
                                        [](ConfigReader& boost) {
                                            return BoostData{.Icon = boost.Asset<Sprite>("Icon"),
                                                             .DurationInSeconds = boost.Int("DurationInSeconds"),
                                                             .GemPrice = boost.Int("GemPrice"),
                                                             .Multiplier = boost.Double("Multiplier")};
                                        })),
      _chestPacks(reader.Records<ChestPackData>("ChestPackData",
                                                [](ConfigReader& pack) {
                                                    // A chest pack carries an Id of its own, whereas a
                                                    // gem pack is tied to its product by its place in
                                                    // the list.
                                                    return ChestPackData{.Id = pack.Int("Id"),
                                                                         .GemPrice = pack.Double("GemPrice"),
                                                                         .Icon = pack.Asset<Sprite>("Icon"),
                                                                         .Name = pack.String("Name")};
                                                })),
      _offerConfigs(reader.Records<OfferConfig>("OfferConfigs", ReadOffer))
{
    // Gem pack i is sold as product i, and there are six gem products.
    if (_gemPacks.size() > 6)
        throw std::runtime_error(reader.Where("GemPackData") + ": more packs than gem products");
    // Only the small and the big boost have a sink name.
    if (_boosts.size() > 2)
        throw std::runtime_error(reader.Where("BoostData") + ": at most a small and a big boost");
}

AuthoredCustomerConfig::AuthoredCustomerConfig(ConfigReader& reader)
    : _data{.HeadIds = reader.Strings("HeadIds"),
            .HatIds = reader.Strings("HatIds"),
            .HairColors = reader.Colours("HairColors"),
            .HairIds = reader.Strings("HairIds"),
            .SkinColors = reader.Colours("SkinColors"),
            .ClothingColors = reader.Colours("ClothingColors"),
            .BodyIds = reader.Strings("BodyIds")}
{
    // Throws at the first list that is empty, so with HeadIds and BodyIds both empty the message
    // names HeadIds alone.
    const auto require = [](bool filled, const char* key) {
        if (!filled)
            throw std::runtime_error(std::string("CustomerConfig: ") + key + " is empty");
    };
    // HatIds is the one list of the seven that is not checked here: a config without hats gets
    // through, while the other six need at least one entry.
    require(!_data.HeadIds.empty(), "HeadIds");
    require(!_data.HairColors.empty(), "HairColors");
    require(!_data.HairIds.empty(), "HairIds");
    require(!_data.SkinColors.empty(), "SkinColors");
    require(!_data.ClothingColors.empty(), "ClothingColors");
    require(!_data.BodyIds.empty(), "BodyIds");
}

AuthoredStationConfig::AuthoredStationConfig(ConfigReader& reader)
    : _tierColors(reader.Colours("TierColors")), _maxStarCount(reader.Int("MaxStarCount"))
{}

AuthoredCarConfig::AuthoredCarConfig(ConfigReader& reader) : _carMeshes(reader.Assets<Model>("CarMeshes")) {}

// The five numbers are stored as they are read, with no range check in this constructor.
AuthoredRewardedGiftConfig::AuthoredRewardedGiftConfig(ConfigReader& reader)
    : _secondsToFirstSpawn(reader.Int("SecondsToFirstSpawn")),
      _secondsBetweenSpawn(reader.Int("SecondsBetweenSpawn")),
      _secondsToDeSpawn(reader.Int("SecondsToDeSpawn")),
      _idleCashSeconds(reader.Int("IdleCashSeconds")),
      _gems(reader.Int("Gems"))
{}

AuthoredEventFeatureConfig::AuthoredEventFeatureConfig(ConfigReader& reader)
    : _unlockLevel(reader.Int("UnlockLevel")),
      _pushNoteTitle(reader.String("PushNoteTitle")),
      _pushNoteText(reader.String("PushNoteText"))
{}

// As with the offers, Type is written as a name and mapped to the enumerator's number, which the
// cast turns back into the enum. A new skill type needs a line in this table before an asset can
// name it. Entries are not compared with each other here, so two of them may carry the same Type.
AuthoredActiveSkillConfig::AuthoredActiveSkillConfig(ConfigReader& reader)
    : _activeSkills(reader.Records<ActiveSkillData>("ActiveSkills", [](ConfigReader& skill) {
          return ActiveSkillData{
              .Type = ActiveSkillType(
                  skill.Choice("Type", {{"StationSuperSpeed", int(ActiveSkillType::StationSuperSpeed)},
                                        {"StationOrderBoost", int(ActiveSkillType::StationOrderBoost)},
                                        {"StationCostReduction", int(ActiveSkillType::StationCostReduction)}})),
              .EffectIcon = skill.Asset<Sprite>("EffectIcon"),
              .ActiveBackgroundIcon = skill.Asset<Sprite>("ActiveBackgroundIcon"),
              .DisabledBackgroundIcon = skill.Asset<Sprite>("DisabledBackgroundIcon"),
              .TextColor = skill.Colour("TextColor"),
              .BaseDuration = skill.Double("BaseDuration"),
              .BaseCooldown = skill.Double("BaseCooldown"),
              .Multiplier = skill.Double("Multiplier"),
              .Description = skill.String("Description"),
          };
      }))
{}

// The multiplier is read as a float and the durations as doubles, matching the fields and getters,
// so nothing is narrowed on the way.
AuthoredAdBoostConfig::AuthoredAdBoostConfig(ConfigReader& reader)
    : _multiplier(reader.Float("Multiplier")),
      _boostDuration(reader.Double("BoostDuration")),
      _maxBoostDuration(reader.Double("MaxBoostDuration"))
{}

// The two durations and the two multipliers are read independently: neither of a pair is derived
// from the other or compared with it.
AuthoredIdleConfig::AuthoredIdleConfig(ConfigReader& reader)
    : _minIdleDuration(reader.Int("MinIdleDuration")),
      _maxIdleDuration(reader.Int("MaxIdleDuration")),
      _idleMultiplier(reader.Float("IdleMultiplier")),
      _idleRewardedMultiplier(reader.Float("IdleRewardedMultiplier")),
      _pushNotificationMessages(reader.Strings("PushNotificationMessages")),
      _pushNotificationCooldown(reader.Int("PushNotificationCooldown"))
{}

// Both components come from a single key as one Vector2.
AuthoredMainCanvasConfig::AuthoredMainCanvasConfig(ConfigReader& reader)
    : _referenceResolution(reader.Vector("ReferenceResolution"))
{}

} // namespace brindle
