#pragma once

#include "model/config/RemoteConfigData.h"

namespace brindle
{

// The values of the remote configuration.
class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    virtual const brindle::RemoteConfigData& RemoteConfigData() const = 0;
};

} // namespace brindle
