#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// A visitor who comes to the restaurant now and then, and leaves a gift of cash or gems for watching an ad (or
// spending an ad ticket). Everything it makes belongs to the restaurant visit.
class RewardedGiftFeature final : public ecs::Feature
{
public:
    explicit RewardedGiftFeature(Contexts& contexts);
};

namespace RewardedGiftExtensions
{
// Without a bonus, three visitors in ten bring gems.
inline constexpr float GemSpawnBaseChance = 0.3f;
// The template of the gift's popup.
inline constexpr const char* PopupTemplate = "RewardedGiftPopup";
inline constexpr const char* CharacterTemplate = "RewardedGiftCharacterView";
} // namespace RewardedGiftExtensions

} // namespace brindle
