/*
 * Overwrites one settings key with an empty JSON object, or leaves its earlier content untouched
 * when local defaults are forced.
 */
#include "model/config/RemoteConfigData.h"

#include "engine/io/SettingsStore.h"

namespace brindle
{

void RemoteConfigData::ActivateFetchedValues(SettingsStore& settings) const
{
    if (ForceLocalDefaults)
        return;
    settings.SetString(RemoteConfigCacheKey, "{}");
}

} // namespace brindle
