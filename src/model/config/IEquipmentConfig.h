#pragma once

namespace brindle
{

// The equipment items, their levels, boosts and salvage, and character invites.
class IEquipmentConfig
{
public:
    virtual ~IEquipmentConfig() = default;

    virtual float DefaultCharacterPreviewAngle() const = 0;
    virtual float SalvageMultiplier() const = 0;
};

} // namespace brindle
