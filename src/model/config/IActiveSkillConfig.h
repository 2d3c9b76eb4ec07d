#pragma once

#include "engine/math/Color.h"
#include "model/AssetRef.h"
#include "model/ComponentTypes.h"

#include <string>
#include <vector>

namespace brindle
{

class Sprite;

// One configured active skill: how long it runs, how long it cools down, how strong it is, and how it looks.
struct ActiveSkillData
{
    ActiveSkillType Type = ActiveSkillType::StationSuperSpeed;
    AssetRef<Sprite> EffectIcon;
    AssetRef<Sprite> ActiveBackgroundIcon;
    AssetRef<Sprite> DisabledBackgroundIcon;
    Color TextColor;
    double BaseDuration = 0.0;
    double BaseCooldown = 0.0;
    double Multiplier = 1.0;
    // With "{0}" for the formatted multiplier.
    std::string Description;
};

// The active skills' icons, durations, cooldowns and multipliers.
class IActiveSkillConfig
{
public:
    virtual ~IActiveSkillConfig() = default;

    // One entry per kind, in the order the skills are made.
    virtual const std::vector<ActiveSkillData>& ActiveSkills() const = 0;
};

} // namespace brindle
