#pragma once

#include <string>

namespace brindle
{

// One step of progress in the normal chain: a restaurant unlocked, a station unlocked or maxed.
struct ProgressEventData
{
    int RestaurantId = 0;
    int StationId = 0;
    bool IsUnlock = false;
    bool IsMax = false;
    // "yyyy-MM-dd-HH-mm".
    std::string CurrentDate;
    std::string InstallDate;
    std::string CurrentVersion;
    std::string InstallVersion;
    std::string ArtifactProgress;
};

// An event badge claimed.
struct EventRestaurantProgressData
{
    int BadgeID = 0;
    std::string ArtifactProgress;
};

} // namespace brindle
