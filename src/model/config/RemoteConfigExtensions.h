#pragma once

#include "generated/GameContext.h"
#include "model/config/IRemoteConfig.h"

namespace brindle::GameContextExtensions
{

// The values of the loaded remote configuration; the RemoteConfig unique must be present.
inline const RemoteConfigData& remoteConfigData(GameContext& context)
{
    return context.remoteConfig().Value->RemoteConfigData();
}

} // namespace brindle::GameContextExtensions
