#pragma once

namespace brindle
{

// The timing and gifts of the visitor who comes for an ad.
class IRewardedGiftConfig
{
public:
    virtual ~IRewardedGiftConfig() = default;

    virtual int SecondsToFirstSpawn() const = 0;
    virtual int SecondsBetweenSpawn() const = 0;
    virtual int SecondsToDeSpawn() const = 0;
    virtual int IdleCashSeconds() const = 0;
    virtual int Gems() const = 0;
};

} // namespace brindle
