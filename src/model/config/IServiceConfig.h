#pragma once

#include "engine/math/Color.h"

#include <string>

namespace brindle
{

// Where the banner ad sits.
enum class BannerPosition : int
{
    Top = 0,
    Bottom = 1,
};

// The ad units, banner and notification channel of the outside services.
class IServiceConfig
{
public:
    virtual ~IServiceConfig() = default;

    // Ads
    virtual const std::string& MediationSdkKey() const = 0;
    virtual const Color& BannerColor() const = 0;
    virtual brindle::BannerPosition BannerPosition() const = 0;

    // Ad Units Android
    virtual const std::string& AndroidAdUnitRewarded() const = 0;
    virtual const std::string& AndroidAdUnitInterstitial() const = 0;
    virtual const std::string& AndroidAdUnitBanner() const = 0;

    // Ad Units iOS
    virtual const std::string& iOSAdUnitRewarded() const = 0;
    virtual const std::string& iOSAdUnitInterstitial() const = 0;
    virtual const std::string& iOSAdUnitBanner() const = 0;

    // Push Notifications
    virtual const std::string& ChannelID() const = 0;
    virtual const std::string& ChannelName() const = 0;
    virtual const std::string& ChannelDescription() const = 0;
};

} // namespace brindle
