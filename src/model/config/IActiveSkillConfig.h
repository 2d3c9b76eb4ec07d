#pragma once

namespace brindle
{

// The active skills' icons, durations, cooldowns and multipliers.
class IActiveSkillConfig
{
public:
    virtual ~IActiveSkillConfig() = default;
};

} // namespace brindle
