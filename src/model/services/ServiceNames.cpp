/*
 * Maps each rewarded ad outcome to a string literal, so the returned view stays valid.
 */
#include "model/services/IAdService.h"

namespace brindle
{

std::string_view RewardedResultName(RewardedResult result)
{
    switch (result)
    {
    case RewardedResult::FrameworkNotInitialized: return "FrameworkNotInitialized";
    case RewardedResult::CantLoadAd: return "CantLoadAd";
    case RewardedResult::AdCancelled: return "AdCancelled";
    case RewardedResult::Success: return "Success";
    }
    // Reached only by a value outside the cases above.
    return "Unknown";
}

} // namespace brindle
