#pragma once

#include <map>
#include <string>

namespace brindle
{

class SettingsStore;

// The values that remote configuration may change. This build declares none of its own: fetching and activating
// still run, so that a later build can add values without changing the start-up.
class RemoteConfigData
{
public:
    // The settings key under which the activated values are cached.
    static constexpr const char* RemoteConfigCacheKey = "ZQ.RemoteConfig.Cache";

    // Authored: keep the local defaults and cache nothing that was fetched.
    bool ForceLocalDefaults = false;

    // A new, empty map: no value has a default, since none is declared.
    std::map<std::string, std::string> GetDefaults() const { return {}; }
    // Caches the activated values (an empty object) unless the local defaults are forced.
    void ActivateFetchedValues(SettingsStore& settings) const;
    std::string ToString() const { return "RemoteConfigData\n"; }
};

} // namespace brindle
